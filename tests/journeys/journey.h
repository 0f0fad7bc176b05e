#pragma once

#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

#include "viewharness.h"

class QDialog;
class QQuickItem;
class QQuickWindow;

// A user at the program's main window. Every step is a click, a drag, a key or a menu action
// on what the window shows on top: the open pop-up, else the newest dialog window, else the
// view on top of the stack with its tool-bar buttons, once the stack's transition has ended.
// Controls are found by their objectName or their visible text; a step fails when the control
// does not show within a few seconds or takes no input.
//
//     Journey user;
//     QVERIFY(user.start());                          // the first start: the terms accepted
//     QVERIFY(user.click("TARVINO astro"));
//     QVERIFY(user.type("projectNameField", "Garten"));
//     QVERIFY(user.click("Projekt erstellen"));
//     QVERIFY(user.waitForView(View::ProjectContentView));
//
// A journey reads the program's state and storage only to check where it arrived
// (ProjectStore reads the stored projects).
class Journey {
public:
    // The first start of the program: the terms are asked for.
    Journey();
    ~Journey();

    ViewHarness& harness() const { return *m_harness; }

    // Opens the main window and accepts the terms as the user does.
    bool start();
    // Opens the main window only: the terms wait for the user.
    bool open();
    QQuickWindow* window() const { return m_window; }

    // Makes a project through the new-project form (from the project view by "Neues Projekt"):
    // the device type and channel buttons, the model's tile, the name; the project view opens.
    bool createProject(const QString& family, int channels, const QString& model, const QString& name) const;
    // Opens the stored project of this name from "Gespeicherte Projekte".
    bool openStored(const QString& name) const;

    // "Speichern" in the project view, the file dialog answered with `path` (a project opened
    // from the store asks where its file goes); the file's name becomes the project's.
    bool saveInto(const QString& path);

    // Chooses a program of the program view by its name: its button, or its row in the list
    // where the model has too many programs for buttons.
    bool chooseProgram(const QString& name) const;

    // The point of the program view's week grid at the middle of the row and at the minute of
    // the day, with the whole day shown (the first zoom step).
    QPointF gridPoint(int row, int minute) const;
    // Chooses the grid's mode (its button's text) and drags from one point to another.
    bool drawInGrid(const QString& mode, int fromRow, int fromMinute, int toRow, int toMinute) const;

    // The view on top of the stack once its transition is over; null while it moves.
    QQuickItem* view() const;
    int viewKind() const;
    // A sanitizer build beside other tests on a loaded machine can take ten seconds to open a
    // project's view.
    bool waitForView(int kind, int timeout = 30000) const;

    // The control of this objectName or visible text on the surface on top, once it shows
    // (scrolled into sight where it lies in a scrolled page); null after `timeout` ms.
    // "sunsetOffset_0|offsetField" names a control inside another.
    QQuickItem* find(const QString& nameOrText, int timeout = 5000) const;
    // Whether such a control shows now, without waiting.
    bool shows(const QString& nameOrText) const;
    // Waits until no such control shows.
    bool gone(const QString& nameOrText, int timeout = 5000) const;
    // The control's visible text: its own, or what its parts show.
    QString text(const QString& nameOrText) const;

    // Clicks the control once it shows and takes input; with a point, there in its coordinates.
    bool click(const QString& nameOrText, Qt::MouseButton button = Qt::LeftButton) const;
    bool click(QQuickItem* control, Qt::MouseButton button = Qt::LeftButton) const;
    bool clickAt(QQuickItem* control, QPointF point) const;
    // Presses at `from`, moves and releases at `to`, in the control's coordinates.
    bool drag(QQuickItem* control, QPointF from, QPointF to) const;
    // Five presses within half a second each, as service staff do.
    bool pressRepeatedly(const QString& nameOrText, int times) const;

    // Opens the combo box and clicks the row of this text; its list has closed on return.
    bool choose(const QString& box, const QString& row) const;
    // The texts of the combo box's rows.
    QStringList rows(const QString& box) const;
    // Clicks into the field, selects what it holds and types `text` over it.
    bool type(const QString& field, const QString& text) const;
    // Clicks into a masked field (a time, a date), goes to its start and types the digits.
    bool typeOver(const QString& field, const QString& digits) const;
    // A key on the focused window.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;
    void keys(const QString& text) const;

    // Triggers the menu bar's entry of this text ("&Öffnen" or "Öffnen").
    bool menu(const QString& text) const;

    // The open pop-up of this objectName (any open one with an empty name), once it opened.
    QObject* waitForPopup(const QString& objectName = {}, int timeout = 5000) const;
    // Waits until no pop-up of this objectName (none at all with an empty name) is open.
    bool popupsClosed(const QString& objectName = {}, int timeout = 5000) const;
    // The newest dialog window once it shows, and closing it as its title bar would.
    QQuickWindow* waitForDialog(int count = 1, int timeout = 10000) const;
    bool closeDialog() const;
    int dialogCount() const;

    // The next modal dialog of widgets (file and print dialogs run their own loop) is answered
    // by `answer` once it shows; any other fails the journey and is refused.
    void answerDialog(const std::function<void(QDialog*)>& answer);
    // Answers the next file dialog with the path in its name field (an empty path cancels it).
    void answerFileDialog(const QString& path);
    // The number of dialogs answered since the last answer was given.
    int dialogsAnswered() const { return m_dialogsAnswered; }

private:
    // The pop-ups that show in the main window and the dialogs, opening and closing ones too.
    QList<QObject*> popups() const;
    QList<QQuickItem*> surface() const;
    QQuickWindow* topWindow() const;
    QQuickItem* topPopupItem(QQuickWindow* window) const;
    QQuickItem* search(const QString& nameOrText) const;
    bool reveal(QQuickItem* control) const;

    std::unique_ptr<ViewHarness> m_harness;
    QQuickWindow* m_window = nullptr;
    QQuickItem* m_stack = nullptr;
    QTimer m_dialogWatch;
    std::function<void(QDialog*)> m_dialogAnswer;
    int m_dialogsAnswered = 0;
    int m_dialogLoopLevel = 0;
    QPointer<QDialog> m_answeredDialog;
};
