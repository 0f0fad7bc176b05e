#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

#include <core/customqmainwindow.h>
#include <core/windowlayout.h>

#include "maincontroller.h"
#include "projectcontentcontroller.h"
#include "switchtimesviewcontroller.h"
#include "viewfixture.h"

// The program driven by the keyboard alone, in its main window: Tab reaches every control that a
// mouse can use and each shows that it has the focus; a pop-up opened before the window became
// active takes the keys.

namespace {

// The controls a mouse can use below `root`: the buttons, choices and fields of Qt Quick
// Controls, and the items whose mouse area shows the pointing hand.
QList<QQuickItem*> mouseControls(QQuickItem* root)
{
    if (!root->isVisible() || !root->isEnabled())
        return {};
    if (root->inherits("QQuickAbstractButton") || root->inherits("QQuickComboBox") || root->inherits("QQuickSpinBox")
        || (root->inherits("QQuickTextInput") && !root->property("readOnly").toBool()))
        return {root}; // a control holds no other control
    if (root->inherits("QQuickMouseArea") && root->property("cursorShape").toInt() == Qt::PointingHandCursor)
        return {root->parentItem()};
    QList<QQuickItem*> controls;
    for (QQuickItem* child : root->childItems()) {
        for (QQuickItem* control : mouseControls(child)) {
            if (!controls.contains(control))
                controls.append(control);
        }
    }
    return controls;
}

// The part of the window around the item where its focus shows.
QRect around(const QQuickItem* item)
{
    const QRect bounds = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
    return bounds.adjusted(-6, -6, 6, 6) & QRect(QPoint(0, 0), item->window()->size());
}

} // namespace

class TestViewKeyboard : public ViewFixture {
    Q_OBJECT

    // The items Tab gives the focus to, from `first` on, until the focus comes back to it. Each
    // must look different with the focus than without it: `unmarked` collects those that do not.
    static QList<QQuickItem*> walkTabChain(QQuickItem* first, QStringList& unmarked)
    {
        QQuickWindow* window = first->window();
        // Holds the focus while the window is photographed without it; draws nothing.
        QQuickItem sink(window->contentItem());
        QList<QQuickItem*> chain;
        // Given by the keyboard, even where a click gave it before.
        sink.forceActiveFocus();
        first->forceActiveFocus(Qt::TabFocusReason);
        QQuickItem* current = focusedItem();
        while (current && !chain.contains(current) && chain.size() < 300) {
            chain.append(current);
            ViewHarness::waitForFrame(window);
            const QImage focused = window->grabWindow();
            sink.forceActiveFocus();
            ViewHarness::waitForFrame(window);
            const QImage plain = window->grabWindow();
            const QRect area = around(current);
            if (focused.copy(area) == plain.copy(area))
                unmarked.append(describe(current));
            current->forceActiveFocus(Qt::TabFocusReason);
            QTest::keyClick(window, Qt::Key_Tab);
            current = focusedItem();
        }
        return chain;
    }

    // A project of the model with a switch time of each kind the model has, in the project view.
    bool openProgram(const QString& device)
    {
        if (!main().createProject(model(device), QStringLiteral("Tastatur")))
            return false;
        harness->evaluate(QStringLiteral("ViewLoader.stack.clear()"));
        harness->evaluate(QStringLiteral("ViewLoader.openView(View.ProjectContentView, {}, true)"));
        if (!ViewHarness::waitFor([this] { return item(QStringLiteral("programGrid")) != nullptr; }) || !settled())
            return false;
        SwitchTimesViewController* switches = main().projectContent()->switchTimesViewController();
        const QDateTime eight(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC);
        for (int type : {0, 1, 2})
            switches->createFromTable(type, 1, 128, 1, eight, eight.addSecs(3600), eight.addSecs(60), eight.addSecs(60));
        return ViewHarness::waitFor([this] { return item(QStringLiteral("stateSwitch_1")) != nullptr; });
    }

private slots:
    void initTestCase()
    {
        harness = std::make_unique<ViewHarness>();
        QVERIFY(harness->loadMain());
    }
    void cleanupTestCase() { harness.reset(); }
    void cleanup()
    {
        for (QQuickWindow* dialog : harness->dialogs())
            dialog->close();
        // A dialog hands the focus back to the main window once it is gone.
        QQuickWindow* window = item(QStringLiteral("viewStack"))->window();
        QVERIFY(ViewHarness::waitFor([window] { return QGuiApplication::focusWindow() == window; }));
        harness->evaluate(QStringLiteral("ViewLoader.stack.clear()"));
        main().closeProject();
    }

    void tabReachesEveryControlAndShowsItsFocus_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("first");
        QTest::newRow("creation form") << "creation" << "projectNameField";
        QTest::newRow("program table") << "program" << "typeBox_0";
        QTest::newRow("device settings") << "settings" << "tab_1";
        QTest::newRow("application settings") << "application" << "languageChoice";
    }
    void tabReachesEveryControlAndShowsItsFocus()
    {
        QFETCH(QString, page);
        QFETCH(QString, first);
        if (page == QLatin1String("creation")) {
            QVERIFY(openView(QStringLiteral("ProjectCreationView"), first));
        } else if (page == QLatin1String("application")) {
            QVERIFY(harness->triggerMenuAction(QStringLiteral("App-Einstellungen...")));
            QVERIFY(ViewHarness::waitFor([this, &first] { return item(first) != nullptr; }));
        } else {
            QVERIFY(openProgram(QStringLiteral("Tarvino Rix3 Weekly 2")));
            if (page == QLatin1String("settings")) {
                QVERIFY(clickOn(first));
                QVERIFY(ViewHarness::waitFor([this] { return item(QStringLiteral("dateTimeSettings")) != nullptr; }));
            }
        }
        QQuickItem* start = item(first);
        QVERIFY(start);
        QStringList unmarked;
        const QList<QQuickItem*> chain = walkTabChain(start, unmarked);
        QStringList missing;
        for (QQuickItem* control : mouseControls(start->window()->contentItem())) {
            if (!chain.contains(control))
                missing.append(describe(control));
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("Not reached by Tab: ") + missing.join(QStringLiteral(", "))));
        QVERIFY2(unmarked.isEmpty(), qPrintable(QStringLiteral("No visible focus: ") + unmarked.join(QStringLiteral(", "))));
    }

    // A pop-up opened while another window is active, as the terms are at the first start
    // without a window manager: once the main window becomes active, the keys reach the pop-up.
    void popUpOpenedBeforeTheWindowIsActiveTakesTheKeys()
    {
        QVERIFY(openView(QStringLiteral("ProjectCreationView"), QStringLiteral("projectNameField")));
        QQuickWindow* window = item(QStringLiteral("projectNameField"))->window();
        QWindow other;
        other.resize(100, 100);
        other.show();
        other.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        harness->evaluate(QStringLiteral("PopUpManager.openPopup('TermsAndConditionsPopup')"));
        QVERIFY(ViewHarness::waitFor([this] { return harness->findPopup(QStringLiteral("termsPopup")); }));
        // Destroyed once it closes.
        QPointer<QObject> popup = harness->findPopup(QStringLiteral("termsPopup"));

        core::WindowLayout::instance()->mainWindow()->activateWindow();
        QVERIFY(ViewHarness::waitFor([window] { return QGuiApplication::focusWindow() == window; }));
        QVERIFY(popup->property("activeFocus").toBool());
        const QStringList chain{QStringLiteral("termsLink"), QStringLiteral("privacyLink"), QStringLiteral("acceptTermsBox")};
        for (const QString& name : chain) {
            QTest::keyClick(window, Qt::Key_Tab);
            QCOMPARE(focusedItem()->objectName(), name);
        }
        QTest::keyClick(window, Qt::Key_Space);
        QVERIFY(item(QStringLiteral("acceptTermsBox"))->property("checked").toBool());
        QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(focusedItem()->objectName(), QStringLiteral("acceptTermsButton"));
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(ViewHarness::waitFor([&popup] { return !popup || !popup->property("visible").toBool(); }));
    }
};

QTEST_MAIN(TestViewKeyboard)
#include "tst_view_keyboard.moc"
