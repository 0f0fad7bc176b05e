#include "desktopuser.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQuickTest/quicktest.h>
#include <memory>

#include <core/customqmainwindow.h>
#include <core/windowlayout.h>

namespace {

QAction* actionOf(const QList<QAction*>& actions, const QString& text)
{
    for (QAction* action : actions) {
        if (action->text() == text || QString(action->text()).remove(u'&') == text)
            return action;
    }
    return nullptr;
}

// Where the point of the item lies in its window, once the window has laid out what changed.
QPoint windowPoint(const QQuickItem* item, QPointF point)
{
    if (QQuickTest::qIsPolishScheduled(item->window()))
        QQuickTest::qWaitForPolish(item->window());
    return item->mapToScene(point).toPoint();
}

QPointF middle(const QQuickItem* item)
{
    return {item->width() / 2, item->height() / 2};
}

} // namespace

DesktopUser::DesktopUser() = default;

bool DesktopUser::start()
{
    return m_input.isOpen() && m_journey.open() && QTest::qWaitForWindowActive(m_journey.window())
           && m_journey.waitForPopup(QStringLiteral("termsPopup")) && click(QStringLiteral("acceptTermsBox"))
           && click(QStringLiteral("acceptTermsButton")) && m_journey.popupsClosed(QStringLiteral("termsPopup"));
}

bool DesktopUser::click(const QString& nameOrText, Qt::MouseButton button)
{
    QQuickItem* control = m_journey.find(nameOrText);
    return control && clickOn(control, middle(control), button);
}

bool DesktopUser::clickAt(QQuickItem* control, QPointF point, Qt::MouseButton button)
{
    return control && clickOn(control, point, button);
}

bool DesktopUser::clickOn(QQuickItem* control, QPointF point, Qt::MouseButton button)
{
    if (!ViewHarness::waitFor([control] { return control->isEnabled(); }))
        return false;
    return m_input.click(screenPoint(control, point), button);
}

QPoint DesktopUser::screenPoint(const QQuickItem* item, QPointF point) const
{
    const QPoint inWindow = windowPoint(item, point);
    return m_input.onScreen(item->window(), inWindow);
}

bool DesktopUser::drag(QQuickItem* control, QPointF from, QPointF to)
{
    if (!control || !m_input.moveTo(screenPoint(control, from)) || !m_input.press())
        return false;
    for (int step = 1; step <= 4; ++step) {
        if (!m_input.moveTo(screenPoint(control, from + (to - from) * step / 4)))
            return false;
    }
    return m_input.release();
}

bool DesktopUser::choose(const QString& box, const QString& row)
{
    QQuickItem* combo = m_journey.find(box);
    const int index = m_journey.rows(box).indexOf(row);
    if (!combo || index < 0 || !clickOn(combo, middle(combo), Qt::LeftButton))
        return false;
    auto* popup = combo->property("popup").value<QObject*>();
    if (!popup || !ViewHarness::waitFor([popup] { return popup->property("opened").toBool(); }))
        return false;
    // The row is clicked where the open list shows it, as the user sees it.
    auto* list = popup->property("contentItem").value<QQuickItem*>();
    QQuickItem* entry = nullptr;
    const bool shown = list && ViewHarness::waitFor([&] {
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, entry), Q_ARG(int, index));
        return entry && entry->isVisible() && list->contains(list->mapFromItem(entry, middle(entry)));
    });
    return shown && ViewHarness::waitForFrame(list->window()) && clickOn(entry, middle(entry), Qt::LeftButton)
           && ViewHarness::waitFor([popup] { return !popup->property("visible").toBool(); })
           && combo->property("currentIndex").toInt() == index;
}

bool DesktopUser::menu(const QString& title, const QString& entry)
{
    QMenuBar* bar = core::WindowLayout::instance()->mainWindow()->menuBar();
    QAction* titleAction = actionOf(bar->actions(), title);
    QMenu* opened = titleAction ? titleAction->menu() : nullptr;
    if (!opened || !m_input.click(widgetPoint(bar, bar->actionGeometry(titleAction).center()))
        || !ViewHarness::waitFor([opened] { return opened->isVisible(); })
        || !QTest::qWaitForWindowExposed(opened->windowHandle()))
        return false;
    QAction* entryAction = actionOf(opened->actions(), entry);
    if (!entryAction || !entryAction->isEnabled())
        return false;
    return m_input.click(widgetPoint(opened, opened->actionGeometry(entryAction).center()))
           && ViewHarness::waitFor([opened] { return !opened->isVisible(); });
}

QPoint DesktopUser::widgetPoint(const QWidget* widget, QPoint point) const
{
    const QWidget* window = widget->window();
    return m_input.onScreen(window->windowHandle(), widget->mapTo(window, point));
}

bool DesktopUser::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    return m_input.key(key, modifiers);
}

bool DesktopUser::type(const QString& text)
{
    return m_input.type(text);
}

bool DesktopUser::saveInto(const QString& path)
{
    const auto typed = std::make_shared<bool>(false);
    m_journey.answerDialog([this, path, typed](QDialog* dialog) {
        // The window manager makes the dialog active, and its name field takes the keys.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        *typed = name && QTest::qWaitForWindowActive(dialog) && ViewHarness::waitFor([name] { return name->hasFocus(); })
                && m_input.key(Qt::Key_A, Qt::ControlModifier) && m_input.type(path + u'\n');
        if (!*typed)
            dialog->reject();
    });
    return click(QStringLiteral("saveProjectButton")) && ViewHarness::waitFor([this] {
               return m_journey.dialogsAnswered() == 1 && !QApplication::activeModalWidget();
           }) && *typed;
}
