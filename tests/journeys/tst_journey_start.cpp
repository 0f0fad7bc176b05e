#include <QApplication>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <memory>

#include "journey.h"
#include "projectstore.h"
#include "view.h"

// The first start of the program: the terms, then a project of each kind of device made
// through the new-project form; then the application settings as a user changes them.
class JourneyStart : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Journey> user;
    ProjectStore store() const { return {}; }

    // The menu entry as the current language shows it.
    static QString menuText(const char* german) { return QCoreApplication::translate("Menus", german); }

    // Changes the application settings in their window and applies them with "OK".
    void changeSettings(const QString& choice, const QString& row) const
    {
        QVERIFY(user->menu(menuText("&App-Einstellungen...")));
        QVERIFY(user->waitForDialog());
        QVERIFY(user->choose(choice, row));
        QVERIFY(user->click(QStringLiteral("okSettingsButton")));
        QVERIFY(ViewHarness::waitFor([this] { return user->dialogCount() == 0; }));
    }

    // The middle of the item in the window.
    static QPointF middle(QQuickItem* item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    }

    // The tab headers of the open project.
    QStringList tabs() const
    {
        QStringList texts;
        for (int index = 0; QQuickItem* tab = user->find(QStringLiteral("tab_%1").arg(index), 0); ++index)
            texts << ViewHarness::text(tab);
        return texts;
    }

private slots:
    void initTestCase()
    {
        user = std::make_unique<Journey>();
        QVERIFY(user->start());
    }
    void cleanupTestCase() { user.reset(); }

    void firstStartCreatesAProjectOfEachKind_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("ot2");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("expectedTabs");
        const QString program = QStringLiteral("Programm");
        const QString device = QStringLiteral("Einstellungen Gerät");
        QTest::newRow("hebdo") << "TARVINO hebdo" << 2 << "Tarvino Rix3 Weekly 2" << 102 << "Büro"
                               << QStringList{program, device};
        QTest::newRow("astro") << "TARVINO astro" << 1 << "Tarvino Rix3 Astro 1" << 111 << "Garten"
                               << QStringList{program, device, "Astro"};
        QTest::newRow("lumen") << "TARVINO lumen" << 2 << "Tarvino Rix3 Lumen 2" << 141 << "Schaufenster"
                               << QStringList{program, device, "Licht"};
        QTest::newRow("controls") << "TARVINO controls" << 8 << "Tarvino Rix3 Control 8" << 131 << "Halle"
                                  << QStringList{program, device, "Astro"};
    }

    // 1. The first start: the terms accepted, then the form makes a project of each device
    // type, and each opens with its tabs.
    void firstStartCreatesAProjectOfEachKind()
    {
        QFETCH(QString, family);
        QFETCH(int, channels);
        QFETCH(QString, model);
        QFETCH(int, ot2);
        QFETCH(QString, name);
        QFETCH(QStringList, expectedTabs);
        QCOMPARE(QSettings().value(QStringLiteral("settings/AcceptedTermsAndConditions")).toString(), QStringLiteral("1_true"));
        if (user->viewKind() == View::ProjectContentView)
            QVERIFY(user->click(QStringLiteral("Neues Projekt")));
        QVERIFY(user->waitForView(View::ProjectCreationView));
        QCOMPARE(user->text(QStringLiteral("toolbarTitle")), QStringLiteral("Neues Projekt"));
        QVERIFY(user->createProject(family, channels, model, name));
        QCOMPARE(user->text(QStringLiteral("projectTitleDevice")), model);
        QCOMPARE(tabs(), expectedTabs);
        QVERIFY(user->find(QStringLiteral("programView")));
        QCOMPARE(store().device(name), ot2);
    }

    // All four stay stored.
    void theProjectsAreStored()
    {
        QCOMPARE(store().names(), QStringList({"Büro", "Garten", "Schaufenster", "Halle"}));
    }

    // 15. The application settings: the US date format and Sunday as the first day show in the
    // program view; English, then Hebrew translate the window, and Hebrew mirrors the grid.
    void applicationSettingsShowInTheProgramView()
    {
        QVERIFY(user->openStored(QStringLiteral("Büro")));
        QCOMPARE(user->text(QStringLiteral("weekDayLabel_0")), QStringLiteral("Mo."));
        QVERIFY(user->find(QStringLiteral("switchGrid")));
        changeSettings(QStringLiteral("dateFormatChoice"), QStringLiteral("12/31/00 (MM/TT/JJ)"));
        changeSettings(QStringLiteral("firstDayChoice"), QStringLiteral("Sonntag"));
        QCOMPARE(user->text(QStringLiteral("weekDayLabel_0")), QStringLiteral("So."));
        QCOMPARE(user->text(QStringLiteral("weekDayLabel_6")), QStringLiteral("Sa."));

        // A date range of an extra program shows its date in the chosen format.
        QVERIFY(user->chooseProgram(QStringLiteral("Sonderprogramm 1")));
        const QString type = user->rows(QStringLiteral("newDateRange")).value(0);
        QVERIFY(user->choose(QStringLiteral("newDateRange"), type));
        const QString date = user->text(QStringLiteral("startDate_0"));
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d(/\\d\\d)?$")).match(date).hasMatch(), qPrintable(date));
        QVERIFY(user->menu(menuText("Rückgängig")));
        QVERIFY(user->gone(QStringLiteral("startDate_0")));
        QVERIFY(user->chooseProgram(QStringLiteral("Standardprogramm")));
        QVERIFY(user->find(QStringLiteral("switchGrid")));

        changeSettings(QStringLiteral("languageChoice"), QStringLiteral("English"));
        QCOMPARE(user->text(QStringLiteral("tab_0")), QStringLiteral("Program"));
        QCOMPARE(user->text(QStringLiteral("tab_1")), QStringLiteral("Device settings"));
        QCOMPARE(user->text(QStringLiteral("weekDayLabel_0")), QStringLiteral("Sun"));
        QVERIFY(user->harness().menuActionTexts().contains(QStringLiteral("&File")));

        changeSettings(QStringLiteral("languageChoice"), QStringLiteral("עברית"));
        QCOMPARE(user->text(QStringLiteral("tab_0")), QStringLiteral("תוכנית"));
        QQuickItem* grid = user->find(QStringLiteral("switchGrid"));
        QVERIFY(grid);
        QVERIFY(grid->property("mirror").toBool());
        // The day names stand right of the grid.
        QVERIFY(middle(user->find(QStringLiteral("weekDayLabel_0"))).x() > middle(grid).x());

        QCOMPARE(QSettings().value(QStringLiteral("interface/language")).toString(), QStringLiteral("10_he"));
        changeSettings(QStringLiteral("languageChoice"), QStringLiteral("Deutsch"));
        QCOMPARE(user->text(QStringLiteral("tab_0")), QStringLiteral("Programm"));
        QVERIFY(middle(user->find(QStringLiteral("weekDayLabel_0"))).x() < middle(grid).x());
    }

    // The software information from the Help menu; five presses on its banner show the
    // build's facts.
    void softwareInformation()
    {
        QVERIFY(user->menu(menuText("&Software-Infos")));
        QVERIFY(user->waitForDialog());
        QVERIFY(user->text(QStringLiteral("versionTitle")).startsWith(QStringLiteral("Version ")));
        QVERIFY(!user->shows(QStringLiteral("debugQtVersion")));
        QVERIFY(user->pressRepeatedly(QStringLiteral("softwareInfoBanner"), 5));
        QVERIFY(user->text(QStringLiteral("debugQtVersion")).endsWith(QStringLiteral(" (Runtime)")));
        QVERIFY(user->closeDialog());
    }
};

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    JourneyStart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_journey_start.moc"
