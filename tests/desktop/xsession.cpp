#include "xsession.h"

#include <QDeadlineTimer>

#include <X11/Xlib.h>
#include <csignal>
#include <poll.h>
#include <sys/prctl.h>

namespace {

// The server and the window manager end with the test, also when it crashes.
void endWithParent()
{
    prctl(PR_SET_PDEATHSIG, SIGTERM);
}

} // namespace

XSession::XSession()
{
    m_ready = startServer() && startWindowManager();
}

XSession::~XSession()
{
    stop(m_windowManager);
    stop(m_server);
}

bool XSession::startServer()
{
    // Xvfb picks a free display itself and writes its number once it takes connections.
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server.setChildProcessModifier(endWithParent);
    m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                            QStringLiteral("0"), QStringLiteral("1600x1000x24"),
                                            QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
    if (!m_server.waitForStarted() || !m_server.waitForReadyRead(20000)) {
        m_error = QStringLiteral("Xvfb did not start: ") + m_server.errorString();
        return false;
    }
    m_display = QLatin1Char(':') + QString::fromLatin1(m_server.readLine().trimmed());
    qputenv("DISPLAY", m_display.toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}

// Ready once openbox announces itself on the root window: from then on it manages every
// window that is mapped.
bool XSession::startWindowManager()
{
    Display* connection = XOpenDisplay(m_display.toLocal8Bit().constData());
    if (!connection) {
        m_error = QStringLiteral("No connection to ") + m_display;
        return false;
    }
    const Window root = DefaultRootWindow(connection);
    const Atom announcement = XInternAtom(connection, "_NET_SUPPORTING_WM_CHECK", False);
    // Listening before openbox starts, so that its announcement cannot pass unheard.
    XSelectInput(connection, root, PropertyChangeMask);
    XSync(connection, False);

    m_windowManager.setProcessChannelMode(QProcess::ForwardedChannels);
    m_windowManager.setChildProcessModifier(endWithParent);
    m_windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    const bool started = m_windowManager.waitForStarted();
    bool announced = false;
    const QDeadlineTimer deadline(20000);
    // Openbox that ended early will never announce itself.
    while (started && !announced && !deadline.hasExpired() && !m_windowManager.waitForFinished(0)) {
        if (XPending(connection) == 0) {
            pollfd readable{ConnectionNumber(connection), POLLIN, 0};
            poll(&readable, 1, 100);
            continue;
        }
        XEvent event;
        XNextEvent(connection, &event);
        announced = event.type == PropertyNotify && event.xproperty.atom == announcement;
    }
    XCloseDisplay(connection);
    if (!announced)
        m_error = QStringLiteral("openbox did not take over the screen: ") + m_windowManager.errorString();
    return announced;
}

void XSession::stop(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
}
