#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQuickTest/quicktest.h>
#include <memory>

#include <core/languageservice.h>
#include <core/windowlayout.h>
#include <holidays/holiday.h>
#include <holidays/holidaysetservice.h>

#include "extraprogramfixture.h"
#include "maincontroller.h"
#include "projectcontentcontroller.h"
#include "switchtimesviewcontroller.h"
#include "tarvinoapp.h"

// The program's window at its default size, 1024 x 795, in every language: the texts of the
// switch table, of the date table and of the application settings are whole and in sight (or in
// a row that scrolls them into sight), and so is the pop-up that applies a holiday set.

namespace {

const char* const Languages[] = {"cs", "da", "de", "el", "en", "es", "fi", "fr", "he",
                                 "it", "nb", "nl", "pl", "pt", "ru", "sk", "sv", "tr"};

QRectF sceneRect(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// What of the item's width its text needs beyond it: elided, or running past its edge.
bool isCut(const QQuickItem* text)
{
    if (text->property("truncated").toBool())
        return true;
    const bool wraps = text->property("wrapMode").toInt() != 0;
    return !wraps && text->property("contentWidth").toReal() > text->width() + 1;
}

// A day chip of the switch table keeps its name this far off each of its edges, so that names
// do not run into each other.
const qreal ChipMargin = 5;

bool crowdsItsNeighbours(const QQuickItem* chip)
{
    const auto* name = chip->property("contentItem").value<QQuickItem*>();
    return name && name->property("contentWidth").toReal() + 2 * ChipMargin > chip->width() + 0.5;
}

// Whether the rectangle shows through every clipping item above `item` and the window; an item
// that scrolls only hides it along the way it scrolls.
bool inSight(const QQuickItem* item, const QRectF& bounds)
{
    QRectF shown(QPointF(0, 0), item->window()->size());
    bool scrollsAcross = false;
    bool scrollsDown = false;
    for (const QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
        if (above->inherits("QQuickFlickable")) {
            scrollsAcross |= above->property("contentWidth").toReal() > above->width() + 0.5;
            scrollsDown |= above->property("contentHeight").toReal() > above->height() + 0.5;
        }
        if (above->clip())
            shown &= sceneRect(above);
    }
    const QRectF area = shown.adjusted(-0.5, -0.5, 0.5, 0.5);
    const bool across = scrollsAcross || (bounds.left() >= area.left() && bounds.right() <= area.right());
    const bool down = scrollsDown || (bounds.top() >= area.top() && bounds.bottom() <= area.bottom());
    return across && down;
}

// The texts below `root` that are cut or out of sight.
void collectCut(const QQuickItem* root, QStringList& cut)
{
    if (!root->isVisible() || root->opacity() <= 0 || root->width() <= 0 || root->height() <= 0)
        return;
    if (root->inherits("QQuickText") && !root->property("text").toString().isEmpty()) {
        if (isCut(root) || !inSight(root, sceneRect(root)))
            cut.append(root->property("text").toString());
    }
    const QString name = root->objectName();
    if ((name.startsWith(QLatin1String("startDay_")) || name.startsWith(QLatin1String("endDay_")))
        && crowdsItsNeighbours(root))
        cut.append(root->property("text").toString());
    for (const QQuickItem* child : root->childItems())
        collectCut(child, cut);
}

} // namespace

class TestViewTextFit : public ExtraProgramFixture {
    Q_OBJECT

    QQuickWindow* window() const { return item(QStringLiteral("viewStack"))->window(); }

    QStringList cutTexts(const QString& name) const { return cutTexts(item(name)); }
    static QStringList cutTexts(QQuickItem* root)
    {
        if (QQuickTest::qIsPolishScheduled(root->window()))
            QQuickTest::qWaitForPolish(root->window());
        QStringList cut;
        collectCut(root, cut);
        return cut;
    }

    // The date ranges made by openProject().
    static constexpr int DateRows = 6;

    // A project in the program view with a row of each kind in the switch table and in the date
    // table of the first extra program; the feasts' rows run from Good Friday to the day before
    // Easter Sunday and over the days around the Chinese New Year.
    bool openProject() const
    {
        if (!main().createProject(model(QStringLiteral("Tarvino Rix3 Weekly 2")), QStringLiteral("Textbreite"))
            || !main().openCurrentProject())
            return false;
        const QDateTime eight(QDate(2000, 1, 1), QTime(8, 0), Qt::UTC);
        const QDateTime nine(QDate(2000, 1, 1), QTime(9, 0), Qt::UTC);
        SwitchTimesViewController* switches = main().projectContent()->switchTimesViewController();
        for (int type = 0; type < 3; ++type)
            switches->createFromTable(type, 1, 0xFE, 1, eight, nine, nine, nine);
        const QDateTime today = wall(QDate::currentDate());
        const QDateTime tomorrow = wall(QDate::currentDate().addDays(1));
        for (int type : {0, 1, 3, 4})
            create(type, today, tomorrow);
        create(2, today, tomorrow, -2, -1);
        create(5, today, tomorrow, -20, 20);
        return openView(QStringLiteral("ProjectContentView"), QStringLiteral("programGrid"));
    }

    // One language at a time, by its place in the list: choosing it by its code would pass
    // through the languages before it.
    void languages() const
    {
        QTest::addColumn<int>("language");
        const QStringList names = harness->app().languageService()->languages();
        QCOMPARE(names.size(), 18);
        for (int index = 0; index < names.size(); ++index)
            QTest::newRow(qPrintable(names[index])) << index;
    }

    // A set of the user's with a holiday on a weekday after a date, which the set's pop-up asks
    // the last year of.
    static bool addWeekdaySet()
    {
        holidays::HolidaySetService& service = holidays::HolidaySetService::instance();
        return service.addCustomHolidaySet(QStringLiteral("Brückentage"))
               && service.addHoliday(service.currentIndex(true),
                                     holidays::Holiday(QStringLiteral("Brückentag"), 1, 4, 1, 5, 2008, 0, 1, 0, 0, 0, 0).data(), true);
    }

private slots:
    void initTestCase()
    {
        ViewHarness::Options options;
        options.windowSize = QSize(1024, 912);
        harness = std::make_unique<ViewHarness>(options);
        QVERIFY(harness->loadMain());
        // The default window below the native menu bar.
        core::WindowLayout::instance()->setWindowSize(QSize(1024, 912 - window()->height() + 795));
        QVERIFY(ViewHarness::waitFor([this] { return window()->size() == QSize(1024, 795); }));
        QVERIFY(addWeekdaySet());
        QVERIFY(openProject());
    }
    void cleanupTestCase()
    {
        harness.reset();
    }
    void cleanup()
    {
        for (QQuickWindow* dialog : harness->dialogs())
            dialog->close();
    }

    void textsAreWhole_data() { languages(); }
    void textsAreWhole()
    {
        QFETCH(int, language);
        harness->app().languageService()->setCurrentLanguage(language);
        QVERIFY(chooseProgram(0));
        QVERIFY(ViewHarness::waitFor([this] { return item(QStringLiteral("switchRow_2")) != nullptr; }));
        QStringList cut = cutTexts(QStringLiteral("switchTable"));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));


        harness->evaluate(QStringLiteral("ZorvikUtils.window.openWindowDialog(ViewLoader.viewUrl(View.GlobalSettingsView), {})"));
        QVERIFY(ViewHarness::waitFor([this] { return item(QStringLiteral("languageChoice")) != nullptr; }));
        cut = cutTexts(QStringLiteral("settingsRows"));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));
    }

    // The date table's header and rows, and the holiday set's pop-up from its footer: its title
    // and the row of the last year lie in the window.
    void dateTableTextsAreWhole_data() { languages(); }
    void dateTableTextsAreWhole()
    {
        QFETCH(int, language);
        harness->app().languageService()->setCurrentLanguage(language);
        QVERIFY(chooseProgram(1));
        // The table makes its rows as they come into sight: each is scrolled there in turn.
        QQuickItem* table = nullptr;
        QVERIFY(ViewHarness::waitFor([&] { return (table = item(QStringLiteral("dateTable"))) != nullptr; }));
        QStringList cut;
        for (int row = 0; row < DateRows; ++row) {
            // At the bottom (ListView.End), clear of the header that stays in view.
            QVERIFY(QMetaObject::invokeMethod(table, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 2)));
            const QString name = QStringLiteral("dateRow_%1").arg(row);
            QVERIFY2(ViewHarness::waitFor([&] { return item(name) != nullptr; }), qPrintable(name));
            cut += cutTexts(name);
        }
        cut += cutTexts(QStringLiteral("dateTableHeader"));
        cut.removeDuplicates();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));

        QVERIFY(QMetaObject::invokeMethod(item(QStringLiteral("dateTableFooter")), "openHolidaySets"));
        const QObject* popup = harness->waitForPopup(QStringLiteral("holidayApplyPopup"));
        QVERIFY(popup);
        QVERIFY(ViewHarness::waitFor([this] { return item(QStringLiteral("applyUntilYear")) != nullptr; }));
        const QRectF shown(QPointF(0, 0), window()->size());
        QVERIFY(shown.contains(sceneRect(item(QStringLiteral("popupTitle")))));
        QVERIFY(shown.contains(sceneRect(item(QStringLiteral("applyUntilYear"))->parentItem())));
        cut = cutTexts(popup->property("contentItem").value<QQuickItem*>());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));
        const QPointer<const QObject> shownPopup(popup);
        QVERIFY(harness->click(item(QStringLiteral("applyCancel"))));
        QVERIFY(ViewHarness::waitFor([shownPopup] { return !shownPopup || !shownPopup->property("visible").toBool(); }));
    }
};

QTEST_MAIN(TestViewTextFit)
#include "tst_view_textfit.moc"
