#include "dialogclosewatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace core {

namespace {

// The top-level window of a widget or window; null for anything else.
QWindow* topLevelWindow(QObject* object)
{
    if (object->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(object);
        return widget->isWindow() ? widget->windowHandle() : nullptr;
    }
    if (object->isWindowType()) {
        auto* window = static_cast<QWindow*>(object);
        return window->isTopLevel() ? window : nullptr;
    }
    return nullptr;
}

// Menus, tool tips and the like leave the keys where they were.
bool isDialogWindow(const QWindow* window)
{
    return window && (window->type() == Qt::Window || window->type() == Qt::Dialog);
}

} // namespace

DialogCloseWatch::DialogCloseWatch(QObject* parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
}

bool DialogCloseWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Hide)
        return false;
    if (isDialogWindow(topLevelWindow(watched)))
        emit closed();
    return false;
}

} // namespace core
