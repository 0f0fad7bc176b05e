#include "windowlayout.h"

#include "corelogging.h"
#include "customqmainwindow.h"
#include "dialogclosewatch.h"
#include "extensioniconstyle.h"
#include "menu.h"

#include <QApplication>
#include <QJSEngine>
#include <QMenuBar>
#include <QQmlListReference>
#include <QQuickWindow>
#include <QStyle>

namespace core {

namespace {

// Before the first widget: the menu bar asks the style for its extension icon when it is made.
void useExtensionIconStyle()
{
    if (!qobject_cast<ExtensionIconStyle*>(QApplication::style()))
        QApplication::setStyle(new ExtensionIconStyle(QApplication::style()->name()));
}

// The window's "menus" property, declared in QML as a list property or as a JS array.
QList<QObject*> menuEntries(QObject* window)
{
    QList<QObject*> entries;
    const QQmlListReference list(window, "menus");
    if (list.isValid()) {
        for (qsizetype i = 0; i < list.count(); ++i)
            entries.append(list.at(i));
        return entries;
    }
    QVariant value = window->property("menus");
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        value = value.value<QJSValue>().toVariant();
    const QVariantList items = value.toList();
    for (const QVariant& item : items)
        entries.append(item.value<QObject*>());
    return entries;
}

// The central container must not hold the window wider or taller than the size it is given.
QSize containerMinimum(QSize windowSize)
{
    return QSize(windowSize.width(), qMax(0, windowSize.height() - WindowLayout::ReservedHeight));
}

} // namespace

WindowLayout::~WindowLayout()
{
    delete m_mainWindow;
    if (m_instance == this)
        m_instance = nullptr;
}

WindowLayout* WindowLayout::instance()
{
    if (!m_instance)
        m_instance = new WindowLayout;
    return m_instance;
}

WindowLayout* WindowLayout::create(QQmlEngine* /*engine*/, QJSEngine* /*scriptEngine*/)
{
    WindowLayout* layout = instance();
    QJSEngine::setObjectOwnership(layout, QJSEngine::CppOwnership);
    return layout;
}

void WindowLayout::setupLayout(QWindow* applicationWindow, const QJSValue& closingCallback)
{
    if (!applicationWindow)
        return;
    if (m_mainWindow) {
        qCWarning(coreAppLog) << "The main window is set up already";
        return;
    }
    applicationWindow->setFlags(Qt::FramelessWindowHint);
    useExtensionIconStyle();
    QWidget* container = QWidget::createWindowContainer(applicationWindow);
    container->setMinimumSize(containerMinimum(applicationWindow->size()));
    // The main window hands its keyboard focus to its only focusable widget whenever it becomes
    // active, and the container passes it on to the QML window. Without this the keys went to
    // the native window, which has no use for them, until a click in the view.
    container->setFocusPolicy(Qt::StrongFocus);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &WindowLayout::keepKeysInView);
    // Queued: the window system hands the focus on only once the dialog is gone.
    connect(new DialogCloseWatch(this), &DialogCloseWatch::closed, this, &WindowLayout::handBackKeys,
            Qt::QueuedConnection);

    m_mainWindow = new CustomQMainWindow(closingCallback);
    for (QObject* entry : menuEntries(applicationWindow)) {
        if (auto* menu = qobject_cast<Menu*>(entry))
            menu->addToMenuBar(m_mainWindow->menuBar());
    }
    m_mainWindow->setCentralWidget(container);
    m_container = container;
    m_mainWindow->menuBar()->installEventFilter(this);
    container->installEventFilter(this);
    applicationWindow->installEventFilter(this);
    m_mainWindow->setWindowTitle(applicationWindow->title());
    m_mainWindow->show();
    m_nativeWindow = m_mainWindow->windowHandle();
    m_nativeWindow->installEventFilter(this);
    m_applicationWindow = applicationWindow;
    activate();
}

// The menus' shortcuts fire only while Qt counts the main window as active; the QML window,
// which holds the keyboard focus, is not a top-level window of its own and does not make it so.
// Without this, a key pressed in a view after the start or after a dialog closed reached the
// view, but no shortcut.
void WindowLayout::activate()
{
    if (!m_mainWindow || !m_applicationWindow)
        return;
    m_mainWindow->activateWindow();
    m_applicationWindow->requestActivate();
}

// Whether the native window, as the focus window, hands the keys straight on to the QML window:
// it does unless the user walks the menu bar, which keeps them.
bool WindowLayout::passesKeysOn(const QWindow* focusWindow) const
{
    if (!m_mainWindow || !m_applicationWindow || focusWindow != m_mainWindow->windowHandle())
        return false;
    const QWidget* holder = m_mainWindow->focusWidget();
    return !holder || holder == m_mainWindow->centralWidget();
}

// The native window can also become the focus window after the QML window did, as when the
// window system activates it late; it is active already, so the container hears of nothing.
void WindowLayout::keepKeysInView(QWindow* focusWindow)
{
    if (passesKeysOn(focusWindow)) {
        m_applicationWindow->requestActivate();
        return;
    }
    std::vector<std::unique_ptr<QEvent>> held;
    held.swap(m_heldKeys);
    if (!m_applicationWindow || focusWindow != m_applicationWindow)
        return;
    for (const std::unique_ptr<QEvent>& key : held)
        QCoreApplication::sendEvent(m_applicationWindow, key.get());
}

// The keys go to the dialog still open under the closed one, else to the main window.
void WindowLayout::handBackKeys()
{
    if (!m_mainWindow || !m_mainWindow->isVisible())
        return;
    if (QWindow* modal = QGuiApplication::modalWindow())
        modal->requestActivate();
    else
        activate();
}

// The menu bar takes the keys while the user walks its menus and, when he leaves them (an entry
// chosen, Escape), gives them to the widget that had them before. While the QML window has the
// keys no widget has them, and the menu bar would keep them: the letters typed for the view would
// open menus. So the container takes the widget focus as the user enters the menu bar, quietly
// (its own focus handling would pass the focus on), and leaving the menu bar hands the keys
// through it back to the QML window, before the entry chosen runs and opens a window of its own.
bool WindowLayout::eventFilter(QObject* watched, QEvent* event)
{
    // The main window may be on its way out: only the watched objects are looked at.
    if (watched == m_container)
        return event->type() == QEvent::FocusIn && m_focusingQuietly;
    if (watched == m_nativeWindow)
        return (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && forwardKey(event);
    // A window manager activates the native window at each click into the view, and the keys
    // come straight back: the view must not see them leave, or an open combo box list would
    // close under the click that chooses from it, which then falls through to what lies below.
    if (watched == m_applicationWindow)
        return event->type() == QEvent::FocusOut && passesKeysOn(QGuiApplication::focusWindow());
    const bool entering = event->type() == QEvent::Shortcut || event->type() == QEvent::MouseButtonPress;
    if (entering && m_container && QGuiApplication::focusWindow() == m_applicationWindow) {
        m_focusingQuietly = true;
        m_container->setFocus(Qt::MenuBarFocusReason);
        m_focusingQuietly = false;
    }
    return false;
}

// Keys the window system sends to the native window before it has handed the focus on to the
// QML window, as when the user types right after a dialog closed, would be lost: they wait
// until the QML window has the focus again, and its focus item with it. Shortcuts have been
// matched before they get here.
bool WindowLayout::forwardKey(QEvent* event)
{
    if (!passesKeysOn(QGuiApplication::focusWindow()))
        return false;
    m_heldKeys.push_back(std::unique_ptr<QEvent>(event->clone()));
    m_applicationWindow->requestActivate();
    return true;
}

// Before the dialog shows: it opens centred over the main window, whatever the window system
// makes of a dialog's place.
void WindowLayout::registerDialog(QQuickWindow* window)
{
    if (!window || !m_mainWindow || !m_mainWindow->windowHandle())
        return;
    if (QWindow* owner = window->transientParent())
        connect(owner, &QObject::destroyed, window, &QWindow::close);
    else
        window->setTransientParent(m_mainWindow->windowHandle());
    QRect placed(QPoint(), window->size());
    placed.moveCenter(m_mainWindow->geometry().center());
    window->setPosition(placed.topLeft());
}

void WindowLayout::alert()
{
    if (m_mainWindow)
        QApplication::alert(m_mainWindow, 5000);
}

void WindowLayout::setWindowSize(QSize size)
{
    if (!m_mainWindow)
        return;
    if (QWidget* container = m_mainWindow->centralWidget())
        container->setMinimumSize(containerMinimum(size));
    m_mainWindow->setMinimumSize(size);
    m_mainWindow->resize(size);
}

CustomQMainWindow* WindowLayout::mainWindow() const
{
    return m_mainWindow;
}

} // namespace core
