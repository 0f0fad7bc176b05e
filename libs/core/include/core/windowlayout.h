#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QQuickWindow>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <vector>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace core {

class CustomQMainWindow;

// Puts the QML application window, frameless, into a native main window with the menu bar
// declared in QML, ties dialog windows to that main window, and gives the keys back to it
// whenever a dialog window closes.
class WindowLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    ~WindowLayout() override;

    inline static WindowLayout* m_instance = nullptr;

    // Created on first use; C++ owns it, so no QML engine ever deletes it.
    static WindowLayout* instance();
    static WindowLayout* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    Q_INVOKABLE void setupLayout(QWindow* applicationWindow, const QJSValue& closingCallback);
    // Ties a dialog window, before it shows, to the main window and centres it over it.
    Q_INVOKABLE void registerDialog(QQuickWindow* window);
    Q_INVOKABLE void alert();
    Q_INVOKABLE void setWindowSize(QSize size);

    CustomQMainWindow* mainWindow() const;

    // The container keeps this much of the window height for the native menu and frame.
    static constexpr int ReservedHeight = 139;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WindowLayout() = default;
    void activate();
    bool passesKeysOn(const QWindow* focusWindow) const;
    void keepKeysInView(QWindow* focusWindow);
    void handBackKeys();
    bool forwardKey(QEvent* event);

    QPointer<CustomQMainWindow> m_mainWindow;
    QPointer<QWindow> m_applicationWindow;
    // The widget holding the QML window; the menu bar gives the keys back to it.
    QPointer<QWidget> m_container;
    // The main window's native window, compared only: it may be on its way out.
    QPointer<QObject> m_nativeWindow;
    // Keys that reached the native window, for the QML window once it has the focus.
    std::vector<std::unique_ptr<QEvent>> m_heldKeys;
    bool m_focusingQuietly = false;
};

} // namespace core
