#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQuickTest/quicktest.h>
#include <memory>

#include <core/windowlayout.h>

#include "maincontroller.h"
#include "projectcontentcontroller.h"
#include "viewfixture.h"

// The main views in the phone's layout, a window of 405 x 761: every control lies inside the
// window, or inside the row that scrolls it into sight, and inside the card that holds it.

namespace {

bool isControl(const QQuickItem* item)
{
    return item->inherits("QQuickAbstractButton") || item->inherits("QQuickComboBox")
           || item->inherits("QQuickSpinBox") || item->inherits("QQuickTextInput") || item->inherits("QQuickSlider")
           || (item->activeFocusOnTab() && !item->inherits("QQuickFlickable"));
}

QRectF sceneRect(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Whether `inner` lies inside `outer`, give or take the half pixel of a rounded position.
bool inside(const QRectF& inner, const QRectF& outer)
{
    return outer.adjusted(-0.5, -0.5, 0.5, 0.5).contains(inner);
}

bool within(qreal from, qreal to, qreal start, qreal end)
{
    return from >= start - 0.5 && to <= end + 0.5;
}

// A card of a settings page: a TitledSection, or a type built on it.
bool isCard(const QQuickItem* item)
{
    for (const QMetaObject* type = item->metaObject(); type; type = type->superClass()) {
        if (QLatin1String(type->className()).startsWith(QLatin1String("TitledSection")))
            return true;
    }
    return false;
}

} // namespace

class TestViewPhoneLayout : public ViewFixture {
    Q_OBJECT

    // The native main window's size that gives the view a phone's window.
    QSize phoneWindow;

    // The controls below `root` that lie outside the window or their card. A control of a page
    // or row that scrolls may lie outside along the way it scrolls, not across it.
    static void collectMisplaced(QQuickItem* root, const QQuickItem* scroller, const QQuickItem* card,
                                 QStringList& misplaced)
    {
        if (!root->isVisible() || root->width() <= 0 || root->height() <= 0)
            return;
        if (root->inherits("QQuickFlickable"))
            scroller = root;
        if (isCard(root))
            card = root;
        if (!isControl(root)) {
            for (QQuickItem* child : root->childItems())
                collectMisplaced(child, scroller, card, misplaced);
            return;
        }
        const QRectF bounds = sceneRect(root);
        const QRectF window(QPointF(0, 0), root->window()->size());
        bool shown = inside(bounds, window);
        if (scroller) {
            const QRectF area = sceneRect(scroller) & window;
            shown = scroller->property("contentWidth").toReal() > scroller->width() + 0.5
                        ? within(bounds.top(), bounds.bottom(), area.top(), area.bottom())
                        : within(bounds.left(), bounds.right(), area.left(), area.right());
        }
        if (!shown || (card && !inside(bounds, sceneRect(card))))
            misplaced.append(describe(root));
    }

    QQuickWindow* window() const { return item(QStringLiteral("viewStack"))->window(); }

    // Positioners and layouts place their items when the window polishes.
    void laidOut() const
    {
        if (QQuickTest::qIsPolishScheduled(window()))
            QQuickTest::qWaitForPolish(window());
    }

    QStringList misplaced() const
    {
        laidOut();
        QStringList found;
        collectMisplaced(window()->contentItem(), nullptr, nullptr, found);
        return found;
    }

private slots:
    void initTestCase()
    {
        harness = std::make_unique<ViewHarness>();
        QVERIFY(harness->loadMain());
        harness->setPhoneLayout(true);
        // The phone's window of 405 x 761 below the native menu bar.
        phoneWindow = QSize(405, 878 - window()->height() + 761);
        core::WindowLayout::instance()->setWindowSize(phoneWindow);
        QVERIFY(ViewHarness::waitFor([this] { return window()->size() == QSize(405, 761); }));
        for (const QString& name : {QStringLiteral("Bürogebäude Nord mit einem langen Namen"), QStringLiteral("Halle 7")})
            QVERIFY(main().createProject(model(QStringLiteral("Tarvino Rix3 Weekly 2")), name));
        main().closeProject();
    }
    void cleanupTestCase()
    {
        harness->setPhoneLayout(false);
        harness.reset();
    }
    void cleanup()
    {
        harness->evaluate(QStringLiteral("ViewLoader.stack.clear()"));
        main().closeProject();
    }

    void viewsKeepTheirControlsInside_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("ot2");
        QTest::addColumn<int>("tab");
        QTest::newRow("home") << "HomeScreenView" << "projectList" << 0 << 0;
        QTest::newRow("creation") << "ProjectCreationView" << "projectNameField" << 0 << 0;
        QTest::newRow("settings") << "GlobalSettingsView" << "languageChoice" << 0 << 0;
        QTest::newRow("weekly program") << "ProjectContentView" << "programList" << 102 << 0;
        QTest::newRow("weekly device settings") << "ProjectContentView" << "dateTimeSettings" << 102 << 1;
        QTest::newRow("astro") << "ProjectContentView" << "astroSettingsView" << 111 << 0;
        QTest::newRow("astro device settings") << "ProjectContentView" << "dateTimeSettings" << 111 << 2;
        QTest::newRow("twilight light") << "ProjectContentView" << "lightView" << 141 << 2;
        QTest::newRow("twilight device settings") << "ProjectContentView" << "dateTimeSettings" << 141 << 1;
    }
    void viewsKeepTheirControlsInside()
    {
        QFETCH(QString, view);
        QFETCH(QString, shown);
        QFETCH(int, ot2);
        QFETCH(int, tab);
        if (ot2 > 0) {
            QVERIFY(main().createProject(ot2, QStringLiteral("Handy")));
            QVERIFY(openView(view, QStringLiteral("projectTabs")));
            item(QStringLiteral("projectTabs"))->setProperty("currentIndex", tab);
        } else {
            QVERIFY(openView(view, shown));
        }
        QVERIFY(ViewHarness::waitFor([this, &shown] { return item(shown) != nullptr; }));
        QVERIFY(settled());
        const QStringList found = misplaced();
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("Outside: ") + found.join(QStringLiteral(", "))));
    }

    // The stored projects' bar keeps room for its title; the buttons that do not fit beside it
    // scroll, the line at the bar's foot telling so, and Tab scrolls each into sight.
    void storedProjectsBarScrollsWhatDoesNotFit()
    {
        QVERIFY(openView(QStringLiteral("HomeScreenView"), QStringLiteral("projectList")));
        laidOut();
        QQuickItem* logo = item(QStringLiteral("homeLogo"));
        QVERIFY(logo);
        QVERIFY(logo->width() >= 80);
        QQuickItem* scroller = item(QStringLiteral("toolbarLeftScroller"));
        QVERIFY(scroller);
        QVERIFY(scroller->property("contentWidth").toReal() > scroller->width());
        QQuickItem* indicator = item(QStringLiteral("toolbarScrollIndicator"));
        QVERIFY(indicator);
        QVERIFY(indicator->property("size").toReal() < 1);
        QQuickItem* last = item(QStringLiteral("exportModeButton"));
        QVERIFY(last);
        const QRectF shown = sceneRect(scroller);
        QVERIFY(!inside(sceneRect(last), shown));
        item(QStringLiteral("newProjectButton"))->forceActiveFocus(Qt::TabFocusReason);
        for (int step = 0; step < 5; ++step)
            QTest::keyClick(window(), Qt::Key_Tab);
        QVERIFY(last->hasActiveFocus());
        QVERIFY(ViewHarness::waitFor([&] { return inside(sceneRect(last), shown); }));
    }

    // The phone shows the settings as a page of its own; the desktop's dialog is never narrower
    // than its minimum, however narrow the main window.
    void applicationSettingsFitTheWindow()
    {
        QVERIFY(openView(QStringLiteral("HomeScreenView"), QStringLiteral("toolBarMenuButton")));
        QVERIFY(clickOn(QStringLiteral("toolBarMenuButton")));
        QVERIFY(ViewHarness::waitFor([this] { return harness->findPopup(QStringLiteral("toolBarMenu")); }));
        QVERIFY(clickOn(QStringLiteral("menuSettings")));
        QVERIFY(showsPage(8));
        QVERIFY(harness->dialogs().isEmpty());
        QVERIFY(item(QStringLiteral("backButton")));

        harness->setPhoneLayout(false);
        core::WindowLayout::instance()->setWindowSize(QSize(600, 800));
        QVERIFY(harness->triggerMenuAction(QStringLiteral("App-Einstellungen...")));
        QVERIFY(ViewHarness::waitFor([this] { return harness->dialogs().size() == 1; }));
        QQuickWindow* dialog = harness->dialogs().constFirst();
        QCOMPARE(dialog->minimumWidth(), 350);
        QVERIFY(dialog->width() >= dialog->minimumWidth());
        dialog->close();
        QVERIFY(ViewHarness::waitFor([this] { return harness->dialogs().isEmpty(); }));
        harness->setPhoneLayout(true);
        core::WindowLayout::instance()->setWindowSize(phoneWindow);
    }
};

QTEST_MAIN(TestViewPhoneLayout)
#include "tst_view_phonelayout.moc"
