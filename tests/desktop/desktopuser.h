#pragma once

#include <QPointF>
#include <QString>

#include "journey.h"
#include "xtestinput.h"

class QQuickItem;
class QWidget;

// A user at the program's window on a desktop: the journey finds the controls on what shows on
// top and waits for views, pop-ups and dialog windows; every click, drag and key goes through
// the X server to the point of the screen where the control shows, as a mouse and keyboard
// send it. A step fails when its control does not show or its events do not arrive.
//
//     DesktopUser user;
//     QVERIFY(user.start());
//     QVERIFY(user.menu("Einstellungen", "App-Einstellungen..."));
//     QVERIFY(user.choose("firstDayChoice", "Sonntag"));
class DesktopUser {
public:
    DesktopUser();

    Journey& journey() { return m_journey; }
    const Journey& journey() const { return m_journey; }
    XTestInput& input() { return m_input; }

    // Opens the main window, waits until the window manager has made it active, and accepts
    // the terms.
    bool start();
    // Clicks the control once it shows and takes input; with a point, there in its coordinates.
    bool click(const QString& nameOrText, Qt::MouseButton button = Qt::LeftButton);
    bool clickAt(QQuickItem* control, QPointF point, Qt::MouseButton button = Qt::LeftButton);
    // Presses at `from`, moves there in steps and releases at `to`, in the control's coordinates.
    bool drag(QQuickItem* control, QPointF from, QPointF to);
    // Opens the combo box by a click and clicks the row of this text in its list; true once the
    // list has closed with the row chosen.
    bool choose(const QString& box, const QString& row);
    // Clicks the title of the menu bar, then the entry of its menu ("&Bearbeiten", "Einfügen").
    bool menu(const QString& title, const QString& entry);
    // Keys on whatever has the keyboard focus.
    bool key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    bool type(const QString& text);

    // "Speichern" clicked, and the file dialog answered by typing the path into its name field.
    bool saveInto(const QString& path);

private:
    QPoint screenPoint(const QQuickItem* item, QPointF point) const;
    QPoint widgetPoint(const QWidget* widget, QPoint point) const;
    bool clickOn(QQuickItem* control, QPointF point, Qt::MouseButton button);

    Journey m_journey;
    XTestInput m_input;
};
