#include "journey.h"

#include <QCoreApplication>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QThread>
#include <QtQuickTest/quicktest.h>
#include <algorithm>

#include "view.h"

namespace {

// Opacity and clipping as the user sees them: the control's middle lies in the window and in
// every clipping item around it, and nothing on its way up is transparent.
bool isShown(const QQuickItem* item)
{
    if (!item || !item->isVisible() || !item->window() || item->width() <= 0 || item->height() <= 0)
        return false;
    const QPointF middle = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    if (!QRectF(QPointF(0, 0), item->window()->size()).contains(middle))
        return false;
    for (const QQuickItem* up = item; up; up = up->parentItem()) {
        if (up->opacity() <= 0.01)
            return false;
        if (up != item && up->clip() && !up->contains(up->mapFromScene(middle)))
            return false;
    }
    return true;
}

bool matches(const QQuickItem* item, const QString& nameOrText)
{
    if (item->objectName() == nameOrText)
        return true;
    const QVariant text = item->property("text");
    return text.isValid() && text.toString() == nameOrText;
}

void collect(QQuickItem* root, const QString& nameOrText, QList<QQuickItem*>* found)
{
    if (!root || !root->isVisible())
        return;
    if (matches(root, nameOrText))
        found->append(root);
    for (QQuickItem* child : root->childItems())
        collect(child, nameOrText, found);
}

// The item's text, or for a control without one the texts its parts show.
QString shownText(const QQuickItem* item)
{
    if (!item)
        return {};
    const QVariant text = item->property("text");
    if (text.isValid())
        return text.toString();
    QStringList parts;
    for (const QQuickItem* child : item->childItems()) {
        const QString part = child->isVisible() && child->opacity() > 0.01 ? shownText(child) : QString();
        if (!part.isEmpty())
            parts << part;
    }
    return parts.join(u' ');
}

QQuickItem* scrollingParent(QQuickItem* item)
{
    for (QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
        if (up->inherits("QQuickFlickable"))
            return up;
    }
    return nullptr;
}

// How far the middle of a control of this size lies beyond a view of this length, and the
// control's size more: that far the page scrolls to show it whole; 0 for a middle inside.
double beyond(double middle, double length, double size)
{
    return middle > length ? middle - length + size : middle < 0 ? middle - size : 0;
}

// The page's scroll bar of this orientation; null without one.
QQuickItem* scrollBar(const QQuickItem* page, Qt::Orientation orientation)
{
    for (QQuickItem* bar : page->childItems()) {
        if (bar->inherits("QQuickScrollBar") && bar->property("orientation").toInt() == orientation)
            return bar;
    }
    return nullptr;
}

// Pressed at `from`, moved slowly to `to` and held before the release, so that a page does not
// glide on.
void slowDrag(QQuickWindow* window, QPoint from, QPoint to)
{
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    for (int move = 1; move <= 8; ++move) {
        QTest::mouseMove(window, from + (to - from) * move / 8);
        QTest::qWait(15);
    }
    QTest::qWait(150);
    QTest::mouseRelease(window, Qt::LeftButton, {}, to);
}

// The page dragged up or down by `distance`, at most 80 % of its height at a time, by its left
// edge where no control takes the press. A list's header that stays in view takes no drags.
void dragDown(QQuickItem* page, double distance)
{
    double top = 0;
    const auto* header = page->property("headerItem").value<QQuickItem*>();
    if (header && header->isVisible() && page->property("headerPositioning").toInt() != 0)
        top = std::min(header->height(), page->height());
    const double height = page->height() - top;
    const double step = qBound(-height * 0.8, distance, height * 0.8);
    const QPointF middle(4, top + height / 2);
    slowDrag(page->window(), page->mapToScene(middle + QPointF(0, step / 2)).toPoint(),
             page->mapToScene(middle - QPointF(0, step / 2)).toPoint());
}

// The page moved across by `distance` with the handle of its scroll bar: the rows below may
// hold fields that keep a press.
void dragAcross(QQuickItem* page, QQuickItem* bar, double distance)
{
    const double room = bar->property("availableWidth").toDouble();
    const double handle = bar->property("leftPadding").toDouble()
                          + (bar->property("position").toDouble() + bar->property("size").toDouble() / 2) * room;
    const QPointF middle(handle, bar->height() / 2);
    const QPointF shift(distance / page->property("contentWidth").toDouble() * room, 0);
    slowDrag(page->window(), bar->mapToScene(middle).toPoint(), bar->mapToScene(middle + shift).toPoint());
}

} // namespace

Journey::Journey()
{
    ViewHarness::Options options;
    options.termsAccepted = false;
    m_harness = std::make_unique<ViewHarness>(options);
    // A modal dialog of widgets (a file or print dialog) runs a loop of its own, from which the
    // journey gets control back only by answering it: each is answered as the journey said
    // beforehand; one it did not expect is refused and fails the journey.
    m_dialogWatch.setInterval(20);
    QObject::connect(&m_dialogWatch, &QTimer::timeout, [this] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Answered only once the dialog runs its own loop: an answer while it is still being
        // shown would be lost.
        if (!dialog || !dialog->isVisible() || dialog == m_answeredDialog
            || QThread::currentThread()->loopLevel() <= m_dialogLoopLevel)
            return;
        const std::function<void(QDialog*)> answer = std::exchange(m_dialogAnswer, {});
        m_answeredDialog = dialog;
        if (!answer) {
            dialog->reject();
            QTest::qFail(qPrintable(QStringLiteral("A dialog the journey did not expect: ") + dialog->windowTitle()),
                         __FILE__, __LINE__);
            return;
        }
        ++m_dialogsAnswered;
        answer(dialog);
    });
    m_dialogWatch.start();
}

Journey::~Journey() = default;

bool Journey::open()
{
    m_window = m_harness->loadMain();
    if (!m_window)
        return false;
    m_stack = m_window->findChild<QQuickItem*>(QStringLiteral("viewStack"));
    return m_stack && ViewHarness::waitFor([this] { return view() != nullptr; });
}

bool Journey::start()
{
    return open() && waitForPopup(QStringLiteral("termsPopup")) && click(QStringLiteral("acceptTermsBox")) && click(QStringLiteral("acceptTermsButton"))
           && popupsClosed(QStringLiteral("termsPopup"));
}

bool Journey::createProject(const QString& family, int channels, const QString& model, const QString& name) const
{
    if (viewKind() == View::ProjectContentView && !click(QStringLiteral("newProjectButton")))
        return false;
    return waitForView(View::ProjectCreationView) && click(family) && click(QStringLiteral("channels_%1").arg(channels))
           && click(model) && type(QStringLiteral("projectNameField"), name) && click(QStringLiteral("Projekt erstellen"))
           && waitForView(View::ProjectContentView) && text(QStringLiteral("projectTitleName")) == name;
}

bool Journey::openStored(const QString& name) const
{
    if (viewKind() == View::ProjectContentView && !click(QStringLiteral("newProjectButton")))
        return false;
    if (viewKind() != View::HomeScreenView
        && !(waitForView(View::ProjectCreationView) && click(QStringLiteral("Gespeicherte Projekte"))))
        return false;
    return waitForView(View::HomeScreenView) && click(name) && waitForView(View::ProjectContentView)
           && text(QStringLiteral("projectTitleName")) == name;
}

bool Journey::saveInto(const QString& path)
{
    answerFileDialog(path);
    return click(QStringLiteral("saveProjectButton")) && dialogsAnswered() == 1;
}

bool Journey::chooseProgram(const QString& name) const
{
    const QString list = QStringLiteral("extraProgramChooser");
    if (shows(list) && rows(list).contains(name))
        return choose(list, name);
    return click(name);
}

QPointF Journey::gridPoint(int row, int minute) const
{
    const QQuickItem* grid = find(QStringLiteral("switchGrid"));
    if (!grid)
        return {};
    const double rowHeight = grid->height() / grid->property("rows").toInt();
    return {minute / 1440.0 * grid->width() + 1, (row + 0.5) * rowHeight};
}

bool Journey::drawInGrid(const QString& mode, int fromRow, int fromMinute, int toRow, int toMinute) const
{
    return click(mode) && drag(find(QStringLiteral("switchGrid")), gridPoint(fromRow, fromMinute), gridPoint(toRow, toMinute));
}

QQuickItem* Journey::view() const
{
    if (!m_stack || m_stack->property("busy").toBool())
        return nullptr;
    return m_stack->property("currentItem").value<QQuickItem*>();
}

int Journey::viewKind() const
{
    const QQuickItem* current = view();
    return current ? current->property("viewKind").toInt() : -1;
}

bool Journey::waitForView(int kind, int timeout) const
{
    return ViewHarness::waitFor([this, kind] { return viewKind() == kind; }, timeout);
}

QQuickWindow* Journey::topWindow() const
{
    const QList<QQuickWindow*> dialogs = m_harness->dialogs();
    return dialogs.isEmpty() ? m_window : dialogs.constLast();
}

// The item of the newest open pop-up of the window (tool tips aside): pop-ups lie in the
// window's overlay, the newest last unless one stands higher.
QQuickItem* Journey::topPopupItem(QQuickWindow* window) const
{
    QQuickItem* top = nullptr;
    qsizetype topOrder = -1;
    for (QObject* popup : popups()) {
        if (!popup->property("opened").toBool())
            continue;
        auto* item = popup->property("contentItem").value<QQuickItem*>();
        while (item && item->parentItem() && !item->parentItem()->inherits("QQuickOverlay"))
            item = item->parentItem();
        if (!item || !item->parentItem() || item->window() != window)
            continue;
        const qsizetype order = qsizetype(popup->property("z").toReal() * 10000) + item->parentItem()->childItems().indexOf(item);
        if (order > topOrder) {
            top = item;
            topOrder = order;
        }
    }
    return top;
}

QList<QQuickItem*> Journey::surface() const
{
    QQuickWindow* window = topWindow();
    if (!window)
        return {};
    if (QQuickItem* popup = topPopupItem(window))
        return {popup};
    if (window != m_window)
        return {window->contentItem()};
    QQuickItem* current = view();
    if (!current)
        return {};
    // The tool bar shows the buttons of the view on top only.
    return {current, m_window->property("header").value<QQuickItem*>()};
}

QQuickItem* Journey::search(const QString& nameOrText) const
{
    // "row|field": the field inside the row.
    const QStringList parts = nameOrText.split(u'|');
    QList<QQuickItem*> found;
    for (QQuickItem* root : surface())
        collect(root, parts.first(), &found);
    for (const QString& part : parts.mid(1)) {
        QList<QQuickItem*> inside;
        for (const QQuickItem* scope : std::as_const(found)) {
            for (QQuickItem* child : scope->childItems())
                collect(child, part, &inside);
        }
        found = inside;
    }
    const auto shown = std::find_if(found.cbegin(), found.cend(), isShown);
    if (shown != found.cend())
        return *shown;
    // One that lies outside the sight of a scrolled page is scrolled to.
    for (QQuickItem* item : found) {
        if (scrollingParent(item) && reveal(item))
            return item;
    }
    return nullptr;
}

bool Journey::reveal(QQuickItem* control) const
{
    QQuickItem* page = scrollingParent(control);
    if (!page)
        return false;
    // A page just made gets its size at the window's next polish. Dragged before, it had no room
    // to drag in: the press and the release fell on one point, a click on the control at its edge.
    if (QQuickTest::qIsPolishScheduled(page->window()))
        QQuickTest::qWaitForPolish(page->window());
    if (page->height() < control->height())
        return false;
    for (int turn = 0; turn < 12 && !isShown(control); ++turn) {
        const QPointF middle = control->mapToItem(page, QPointF(control->width() / 2, control->height() / 2));
        const double down = beyond(middle.y(), page->height(), control->height());
        // Sideways only where the page is wider than the view: across any other one nothing
        // moves, and the control stays where it is.
        QQuickItem* bar = page->property("contentWidth").toReal() > page->width() + 0.5 ? scrollBar(page, Qt::Horizontal) : nullptr;
        const double across = bar ? beyond(middle.x(), page->width(), control->width()) : 0;
        if (down == 0 && across == 0)
            break;
        if (down != 0)
            dragDown(page, down);
        else
            dragAcross(page, bar, across);
        ViewHarness::waitFor([page] { return !page->property("moving").toBool(); }, 3000);
    }
    return isShown(control);
}

QQuickItem* Journey::find(const QString& nameOrText, int timeout) const
{
    QQuickItem* found = nullptr;
    ViewHarness::waitFor([&] { return (found = search(nameOrText)) != nullptr; }, timeout);
    return found;
}

bool Journey::shows(const QString& nameOrText) const
{
    return search(nameOrText) != nullptr;
}

bool Journey::gone(const QString& nameOrText, int timeout) const
{
    return ViewHarness::waitFor([&] { return !shows(nameOrText); }, timeout);
}

QString Journey::text(const QString& nameOrText) const
{
    return shownText(find(nameOrText));
}

// Found once the events waiting have been handled, and again while it waits to be enabled: a list
// may make its rows anew in the meantime, as it shows on the screen for the user.
bool Journey::click(const QString& nameOrText, Qt::MouseButton button) const
{
    QCoreApplication::processEvents();
    QQuickItem* control = nullptr;
    if (!ViewHarness::waitFor([&] {
            control = find(nameOrText);
            return control && control->isEnabled();
        }))
        return false;
    return m_harness->click(control, button);
}

bool Journey::click(QQuickItem* control, Qt::MouseButton button) const
{
    const QPointer<QQuickItem> alive(control);
    if (!alive || !ViewHarness::waitFor([alive] { return !alive || alive->isEnabled(); }) || !alive)
        return false;
    return m_harness->click(alive, button);
}

bool Journey::clickAt(QQuickItem* control, QPointF point) const
{
    return m_harness->clickAt(control, point);
}

bool Journey::drag(QQuickItem* control, QPointF from, QPointF to) const
{
    return control && ViewHarness::drag(control, from, to);
}

bool Journey::pressRepeatedly(const QString& nameOrText, int times) const
{
    QQuickItem* control = find(nameOrText);
    if (!control)
        return false;
    for (int press = 0; press < times; ++press) {
        if (!m_harness->click(control))
            return false;
        QTest::qWait(50);
    }
    return true;
}

bool Journey::choose(const QString& box, const QString& row) const
{
    QQuickItem* combo = find(box);
    if (!combo)
        return false;
    const int index = rows(box).indexOf(row);
    if (index < 0 || !m_harness->choose(combo, index))
        return false;
    // Its list takes the clicks meant for what lies below it until it has faded out.
    const auto* list = combo->property("popup").value<QObject*>();
    return !list || ViewHarness::waitFor([list] { return !list->property("visible").toBool(); });
}

QStringList Journey::rows(const QString& box) const
{
    return ViewHarness::rowTexts(find(box));
}

bool Journey::type(const QString& field, const QString& text) const
{
    QQuickItem* input = find(field);
    if (!click(input) || !ViewHarness::waitFor([input] { return input->hasActiveFocus(); }))
        return false;
    m_harness->key(Qt::Key_A, Qt::ControlModifier);
    return m_harness->typeText(input, text);
}

bool Journey::typeOver(const QString& field, const QString& digits) const
{
    QQuickItem* input = find(field);
    if (!click(input) || !ViewHarness::waitFor([input] { return input->hasActiveFocus(); }))
        return false;
    m_harness->key(Qt::Key_Home);
    return m_harness->typeText(input, digits);
}

void Journey::key(Qt::Key key, Qt::KeyboardModifiers modifiers) const
{
    m_harness->key(key, modifiers);
}

void Journey::keys(const QString& text) const
{
    if (auto* window = qobject_cast<QQuickWindow*>(QGuiApplication::focusWindow()))
        m_harness->typeText(window->activeFocusItem(), text);
}

bool Journey::menu(const QString& text) const
{
    return m_harness->triggerMenuAction(text);
}

QList<QObject*> Journey::popups() const
{
    QList<QQuickWindow*> windows = m_harness->dialogs();
    if (m_window)
        windows.append(m_window);
    QList<QObject*> shown;
    for (QQuickWindow* window : windows)
        shown += ViewHarness::popupsIn(window);
    return shown;
}

QObject* Journey::waitForPopup(const QString& objectName, int timeout) const
{
    QObject* found = nullptr;
    ViewHarness::waitFor([&] {
        for (QObject* popup : popups()) {
            if (popup->property("opened").toBool() && (objectName.isEmpty() || popup->objectName() == objectName))
                found = popup;
        }
        return found != nullptr;
    }, timeout);
    return found;
}

// A pop-up that still fades out takes the clicks meant for what lies below it.
bool Journey::popupsClosed(const QString& objectName, int timeout) const
{
    return ViewHarness::waitFor([&] {
        const QList<QObject*> shown = popups();
        return std::none_of(shown.cbegin(), shown.cend(), [&](const QObject* popup) {
            return objectName.isEmpty() || popup->objectName() == objectName;
        });
    }, timeout);
}

QQuickWindow* Journey::waitForDialog(int count, int timeout) const
{
    if (!ViewHarness::waitFor([this, count] { return dialogCount() >= count; }, timeout))
        return nullptr;
    QQuickWindow* dialog = m_harness->dialogs().constLast();
    return QTest::qWaitForWindowExposed(dialog) ? dialog : nullptr;
}

bool Journey::closeDialog() const
{
    const int before = dialogCount();
    if (before == 0)
        return false;
    m_harness->dialogs().constLast()->close();
    return ViewHarness::waitFor([this, before] { return dialogCount() < before; });
}

int Journey::dialogCount() const
{
    return int(m_harness->dialogs().size());
}

void Journey::answerDialog(const std::function<void(QDialog*)>& answer)
{
    m_dialogAnswer = answer;
    m_dialogsAnswered = 0;
    m_dialogLoopLevel = QThread::currentThread()->loopLevel();
}

void Journey::answerFileDialog(const QString& path)
{
    answerDialog([path](QDialog* shown) {
        auto* dialog = qobject_cast<QFileDialog*>(shown);
        auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (path.isEmpty() || !name) {
            shown->reject();
            return;
        }
        // The path in its name field, over the name it proposes, as if typed and confirmed.
        // Keys would depend on the dialog's window becoming active, which a window manager
        // decides. selectFile() drops the file the dialog had selected but leaves the field
        // alone once it has the focus.
        dialog->selectFile(path);
        name->setText(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}
