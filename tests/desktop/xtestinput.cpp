#include "xtestinput.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>
#include <qpa/qwindowsysteminterface.h>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <array>
#include <utility>
#include <xcb/xcb.h>

namespace {

unsigned int buttonNumber(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton: return 3;
    case Qt::MiddleButton: return 2;
    default: return 1;
    }
}

// The keys the tests press besides letters and digits.
unsigned long keysymOf(Qt::Key key)
{
    static constexpr std::array<std::pair<Qt::Key, unsigned long>, 11> named{{
        {Qt::Key_Return, XK_Return}, {Qt::Key_Enter, XK_KP_Enter}, {Qt::Key_Escape, XK_Escape},
        {Qt::Key_Tab, XK_Tab}, {Qt::Key_Backspace, XK_BackSpace}, {Qt::Key_Delete, XK_Delete},
        {Qt::Key_Home, XK_Home}, {Qt::Key_End, XK_End}, {Qt::Key_Left, XK_Left}, {Qt::Key_Right, XK_Right},
        {Qt::Key_Space, XK_space},
    }};
    for (const auto& [qtKey, keysym] : named) {
        if (qtKey == key)
            return keysym;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return XK_a + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return XK_0 + (key - Qt::Key_0);
    return NoSymbol;
}

// What the program asked of the X server before (a pointer grab let go as a menu closes, the
// keyboard focus handed to a window) is done before the next event is made: the server takes
// requests from two connections in no set order, and a click made quickly after a menu closed
// could otherwise still go to the menu's grab.
void syncWithProgram()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

constexpr std::array<std::pair<Qt::KeyboardModifier, unsigned long>, 3> ModifierKeys{
    {{Qt::ControlModifier, XK_Control_L}, {Qt::ShiftModifier, XK_Shift_L}, {Qt::AltModifier, XK_Alt_L}}};

} // namespace

XTestInput::XTestInput()
    : m_display(XOpenDisplay(nullptr))
{
    if (!m_display)
        return;
    m_arrivalAtom = XInternAtom(m_display, "TARVINO_TEST_EVENTS_ARRIVED", False);
    m_receiver.create();
    QCoreApplication::instance()->installNativeEventFilter(this);
}

XTestInput::~XTestInput()
{
    if (!m_display)
        return;
    QCoreApplication::instance()->removeNativeEventFilter(this);
    XCloseDisplay(m_display);
}

QPoint XTestInput::onScreen(const QWindow* window, QPoint point) const
{
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(m_display, window->winId(), DefaultRootWindow(m_display), point.x(), point.y(), &x, &y, &child);
    return {x, y};
}

bool XTestInput::moveTo(QPoint position)
{
    syncWithProgram();
    XTestFakeMotionEvent(m_display, -1, position.x(), position.y(), CurrentTime);
    return settle();
}

bool XTestInput::press(Qt::MouseButton button)
{
    syncWithProgram();
    XTestFakeButtonEvent(m_display, buttonNumber(button), True, CurrentTime);
    return buttonIs(button, true) && settle();
}

bool XTestInput::release(Qt::MouseButton button)
{
    syncWithProgram();
    XTestFakeButtonEvent(m_display, buttonNumber(button), False, CurrentTime);
    return buttonIs(button, false) && settle();
}

// The window manager grabs a click into a window it does not focus yet and holds the pointer's
// events back until it has focused the window; the message that settle() sends is not held
// back, and would arrive before them. The next event, made then, went out behind the held ones:
// a release came after the next move, at its place. The server counts the button as down or up
// once it has passed the event on.
bool XTestInput::buttonIs(Qt::MouseButton button, bool down) const
{
    const unsigned int mask = Button1Mask << (buttonNumber(button) - 1);
    return QTest::qWaitFor([&] {
        Window root = 0;
        Window child = 0;
        int rootX = 0;
        int rootY = 0;
        int x = 0;
        int y = 0;
        unsigned int buttons = 0;
        XQueryPointer(m_display, DefaultRootWindow(m_display), &root, &child, &rootX, &rootY, &x, &y, &buttons);
        return ((buttons & mask) != 0) == down;
    }, 10000);
}

bool XTestInput::click(QPoint position, Qt::MouseButton button)
{
    return moveTo(position) && press(button) && release(button);
}

bool XTestInput::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    return keyCode(keysymOf(key), false, modifiers);
}

bool XTestInput::type(const QString& text)
{
    for (const QChar character : text) {
        const unsigned long keysym = character == u'\n' ? XK_Return : character.unicode();
        const KeyCode code = XKeysymToKeycode(m_display, keysym);
        // A character on the key's second level, as "A" or "_", takes Shift.
        if (!keyCode(keysym, XkbKeycodeToKeysym(m_display, code, 0, 0) != keysym, Qt::NoModifier))
            return false;
    }
    return true;
}

bool XTestInput::keyCode(unsigned long keysym, bool shifted, Qt::KeyboardModifiers modifiers)
{
    const KeyCode code = XKeysymToKeycode(m_display, keysym);
    if (code == 0)
        return false;
    if (shifted)
        modifiers |= Qt::ShiftModifier;
    syncWithProgram();
    for (const auto& [modifier, held] : ModifierKeys) {
        if (modifiers & modifier)
            send(XKeysymToKeycode(m_display, held), true);
    }
    send(code, true);
    send(code, false);
    for (const auto& [modifier, held] : ModifierKeys) {
        if (modifiers & modifier)
            send(XKeysymToKeycode(m_display, held), false);
    }
    return settle();
}

void XTestInput::send(unsigned int keycode, bool down)
{
    XTestFakeKeyEvent(m_display, keycode, down ? True : False, CurrentTime);
}

// A message sent to the receiving window after the events travels behind them; once it has
// arrived, the events wait in Qt's queue and are handed to the windows.
bool XTestInput::settle()
{
    XSync(m_display, False);
    XEvent arrival{};
    arrival.xclient.type = ClientMessage;
    arrival.xclient.window = m_receiver.winId();
    arrival.xclient.message_type = m_arrivalAtom;
    arrival.xclient.format = 32;
    arrival.xclient.data.l[0] = ++m_sent;
    XSendEvent(m_display, arrival.xclient.window, False, NoEventMask, &arrival);
    XSync(m_display, False);
    if (!QTest::qWaitFor([this] { return m_arrived == m_sent; }, 10000))
        return false;
    QWindowSystemInterface::flushWindowSystemEvents();
    return true;
}

bool XTestInput::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto* client = static_cast<const xcb_client_message_event_t*>(message);
    if (client->window != m_receiver.winId() || client->type != m_arrivalAtom)
        return false;
    m_arrived = client->data.data32[0];
    return true;
}
