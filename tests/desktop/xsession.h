#pragma once

#include <QProcess>
#include <QString>

// An X server of the test's own, Xvfb on a display number that is free, with openbox managing
// its windows as a user's desktop does. Made before the application, so that the application
// opens its windows there (DISPLAY and the xcb platform are set for it); ended after it.
class XSession {
public:
    XSession();
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // Whether the server runs and the window manager has taken over its screen.
    bool isReady() const { return m_ready; }
    QString display() const { return m_display; }
    // What went wrong when it is not ready.
    QString error() const { return m_error; }

private:
    bool startServer();
    bool startWindowManager();
    static void stop(QProcess& process);

    QProcess m_server;
    QProcess m_windowManager;
    QString m_display;
    QString m_error;
    bool m_ready = false;
};
