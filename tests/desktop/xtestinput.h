#pragma once

#include <QAbstractNativeEventFilter>
#include <QPoint>
#include <QString>
#include <QWindow>
#include <Qt>

using Display = struct _XDisplay;

// The user's mouse and keyboard: events made by the X server itself (XTest), which reach the
// program through the window manager as a real device's do. Positions are on the screen.
// Each call returns once the program has taken its events (false when it did not in time or
// a key is missing), so that what the test looks at next has seen them.
class XTestInput : public QAbstractNativeEventFilter {
public:
    XTestInput();
    ~XTestInput() override;
    XTestInput(const XTestInput&) = delete;
    XTestInput& operator=(const XTestInput&) = delete;

    bool isOpen() const { return m_display != nullptr; }

    // The point of the window on the screen, as the X server places the window now (where the
    // window manager has moved it, which the program may not have heard of yet).
    QPoint onScreen(const QWindow* window, QPoint point) const;

    bool moveTo(QPoint position);
    bool press(Qt::MouseButton button = Qt::LeftButton);
    bool release(Qt::MouseButton button = Qt::LeftButton);
    // Moves there, presses and releases.
    bool click(QPoint position, Qt::MouseButton button = Qt::LeftButton);

    // A key with its modifiers held, as Ctrl+Z (Qt::Key_Z, Qt::ControlModifier).
    bool key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Types the text key by key, with Shift where a character needs it (Latin-1 only).
    bool type(const QString& text);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    bool keyCode(unsigned long keysym, bool shifted, Qt::KeyboardModifiers modifiers);
    void send(unsigned int keycode, bool down);
    bool buttonIs(Qt::MouseButton button, bool down) const;
    bool settle();

    Display* m_display = nullptr;
    // A window of the program's own connection that hears when the events sent before arrived:
    // the server hands them to the program in the order it made them.
    QWindow m_receiver;
    unsigned long m_arrivalAtom = 0;
    long m_sent = 0;
    long m_arrived = 0;
};
