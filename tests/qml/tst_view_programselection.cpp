#include <QApplication>
#include <QAbstractItemModel>
#include <QQuickItem>
#include <QTest>
#include <memory>

#include <devices/deviceservice.h>

#include "extraprogramswitchtimecontroller.h"
#include "extraprogramviewcontroller.h"
#include "maincontroller.h"
#include "projectcontentcontroller.h"
#include "projectcontroller.h"
#include "extraprogramfixture.h"

// The choice of a program in the program view, in the program's window, for every model of the
// catalogue on the desktop and in the phone's layout: each program is reached by a click and
// shows its parts, and the standard program comes back. Then the parts of an extra program with
// switch times of its own, the head that opens the on/off editor, and the permanent programs'
// lines in the phone's layout.
class TestViewProgramSelection : public ExtraProgramFixture {
    Q_OBJECT

private:
    // View.ViewKind of the pages opened from the program view.
    static constexpr int ProjectContentPage = 2;
    static constexpr int OnOffEditionPage = 6;
    static constexpr int DateEditionPage = 7;

    static ProjectContentController* content() { return main().projectContent(); }
    static int programs() { return main().currentProject()->programms(); }

    // The names the program view gives the programs of a model with that many.
    static QStringList programNames(int count) {
        QStringList names{QStringLiteral("Standardprogramm")};
        for (int program = 1; program < count; ++program) {
            if (program == count - 2)
                names << QStringLiteral("Dauer Ein");
            else if (program == count - 1)
                names << QStringLiteral("Dauer Aus");
            else
                names << QStringLiteral("Sonderprogramm %1").arg(program);
        }
        return names;
    }
    // The names the view shows: the buttons, or the standard program's button and the list.
    QStringList shownNames() const {
        QStringList names;
        for (int program = 0; item(QStringLiteral("program_%1").arg(program)); ++program)
            names << textOf(QStringLiteral("program_%1").arg(program));
        if (QQuickItem* list = item(QStringLiteral("extraProgramChooser")))
            names << ViewHarness::rowTexts(list);
        return names;
    }

    // A new project of the model in the program's window, its program page in front.
    bool openProgramPage(const QString& device, bool phone) {
        harness->setPhoneLayout(phone);
        if (!main().createProject(model(device), QStringLiteral("Programme")))
            return false;
        harness->evaluate(QStringLiteral("ViewLoader.stack.clear()"));
        harness->evaluate(QStringLiteral("ViewLoader.openView(View.ProjectContentView, {}, true)"));
        if (!ViewHarness::waitFor([this] { return item(QStringLiteral("projectTabs")); }) || !settled())
            return false;
        // Astronomic projects open on their astro page in the phone's layout.
        for (int tab = 0; !item(QStringLiteral("programView")) && item(QStringLiteral("tab_%1").arg(tab)); ++tab) {
            if (textOf(QStringLiteral("tab_%1").arg(tab)) == QLatin1String("Programm"))
                clickOn(QStringLiteral("tab_%1").arg(tab));
        }
        return ViewHarness::waitFor([this] { return item(QStringLiteral("programView")); });
    }
    // What the program view shows of the selected program, once it shows it.
    bool showsProgram(int program, bool phone) const {
        const auto shown = [this](const char* name) { return item(QLatin1String(name)) != nullptr; };
        return ViewHarness::waitFor([&] {
            if (program == 0)
                return shown(phone ? "programList" : "programGrid") && !shown("dateTable") && !shown("sonderProgramView");
            return phone ? shown("sonderProgramView") || shown("programParts") : shown("dateTable");
        });
    }
    // The permanent programs name themselves in their head.
    void checkPermanentHead(int program) const {
        const QString kind = program == programs() - 2 ? QStringLiteral("Dauer Ein")
                             : program == programs() - 1 ? QStringLiteral("Dauer Aus") : QString();
        QVERIFY(ViewHarness::waitFor([&] { return textOf(QStringLiteral("permanentKind")) == kind; }));
        if (!kind.isEmpty())
            QCOMPARE(textOf(QStringLiteral("permanentProgram")), QStringLiteral("Sonderprogramm %1").arg(program));
    }

    void everyModel_data() {
        QTest::addColumn<QString>("device");
        for (const devices::Device& device : devices::DeviceService::instance().devices())
            QTest::newRow(qPrintable(device.name())) << device.name();
    }
    void reachEveryProgram(bool phone) {
        QFETCH(QString, device);
        QVERIFY(openProgramPage(device, phone));
        const int count = programs();
        QCOMPARE(shownNames(), count > 1 ? programNames(count) : QStringList());
        for (int program = 1; program < count; ++program) {
            QVERIFY2(chooseProgram(program), qPrintable(QStringLiteral("program %1").arg(program)));
            QVERIFY(showsProgram(program, phone));
            checkPermanentHead(program);
        }
        if (count > 1)
            QVERIFY(chooseProgram(0));
        QVERIFY(showsProgram(0, phone));
    }

private slots:
    void initTestCase() {
        harness = std::make_unique<ViewHarness>();
        QVERIFY(harness->loadMain());
    }
    void cleanupTestCase() {
        harness->setPhoneLayout(false);
        harness.reset();
    }
    void cleanup() {
        harness->evaluate(QStringLiteral("ViewLoader.stack.clear()"));
        main().closeProject();
    }

    // Each extra program of the model by its button or its row, its dates shown, and back.
    void everyProgramOnTheDesktop_data() { everyModel_data(); }
    void everyProgramOnTheDesktop() { reachEveryProgram(false); }
    void everyProgramOnAPhone_data() { everyModel_data(); }
    void everyProgramOnAPhone() { reachEveryProgram(true); }

    // The desktop heads the switch times and the dates of an extra program with switch times of
    // its own; a permanent program has no switch times.
    void desktopHeadsTheParts() {
        QVERIFY(openProgramPage(QStringLiteral("Tarvino Rix3 Weekly 2"), false));
        QVERIFY(chooseProgram(1));
        QVERIFY(ViewHarness::waitFor([this] { return item(QStringLiteral("dateTable")); }));
        QCOMPARE(textOf(QStringLiteral("switchingsHeading")), QStringLiteral("Schaltungen"));
        QCOMPARE(textOf(QStringLiteral("dateRangesHeading")), QStringLiteral("Datumsbereich"));
        QVERIFY(item(QStringLiteral("programGrid")));
        QVERIFY(!item(QStringLiteral("programViewHead")));

        QVERIFY(chooseProgram(programs() - 2));
        QVERIFY(ViewHarness::waitFor([this] { return !item(QStringLiteral("programGrid")); }));
        QVERIFY(!item(QStringLiteral("switchingsHeading")));
        QVERIFY(item(QStringLiteral("programViewHead")));
        QCOMPARE(textOf(QStringLiteral("permanentKind")), QStringLiteral("Dauer Ein"));
        QVERIFY(item(QStringLiteral("dateTable")));
    }

    // The phone shows one part of such a program at a time; another program starts with its
    // switch times again. A program without switch times of its own has one part.
    void phoneShowsTheChosenPart() {
        QVERIFY(openProgramPage(QStringLiteral("Tarvino Rix3 Weekly 2"), true));
        QVERIFY(chooseProgram(3));
        QVERIFY(ViewHarness::waitFor([this] { return item(QStringLiteral("programParts")); }));
        QVERIFY(item(QStringLiteral("programList")));
        QVERIFY(!item(QStringLiteral("sonderProgramView")));
        QVERIFY(clickOn(QStringLiteral("dateRangesPart")));
        QVERIFY(ViewHarness::waitFor([this] { return item(QStringLiteral("sonderProgramView")); }));
        QVERIFY(!item(QStringLiteral("programList")));
        QVERIFY(clickOn(QStringLiteral("switchingsPart")));
        QVERIFY(ViewHarness::waitFor([this] { return item(QStringLiteral("programList")); }));

        QVERIFY(clickOn(QStringLiteral("dateRangesPart")));
        QVERIFY(chooseProgram(4));
        QVERIFY(ViewHarness::waitFor([this] { return item(QStringLiteral("programList")); }));
        QVERIFY(chooseProgram(programs() - 1));
        QVERIFY(ViewHarness::waitFor([this] { return item(QStringLiteral("sonderProgramView")); }));
        QVERIFY(!item(QStringLiteral("programParts")));
    }

    void headOpensTheOnOffEditor_data() {
        QTest::addColumn<bool>("phone");
        QTest::newRow("desktop") << false;
        QTest::newRow("phone") << true;
    }
    // The head of the first extra program opens the editor of its switch times; "OK" stores
    // them and leads back to the program, whose head shows them.
    void headOpensTheOnOffEditor() {
        QFETCH(bool, phone);
        QVERIFY(openProgramPage(QStringLiteral("Tarvino Rix2 Weekly 2"), phone));
        QVERIFY(chooseProgram(1));
        QVERIFY(ViewHarness::waitFor([this] { return item(QStringLiteral("editSwitchTimes")); }));
        QVERIFY(clickOn(QStringLiteral("editSwitchTimes")));
        QVERIFY(showsPage(OnOffEditionPage));
        QVERIFY(clickOn(QStringLiteral("on1Active")));
        QVERIFY(typeTime(QStringLiteral("on1Time"), QStringLiteral("0730")));
        QVERIFY(clickOn(QStringLiteral("onOffOk")));
        QVERIFY(showsPage(ProjectContentPage));
        ExtraProgramSwitchTimeController* times = extra()->switchTimes();
        QVERIFY(times->isActiveOnProg1());
        QCOMPARE(times->onTimeProg1().time(), QTime(7, 30));
        QCOMPARE(content()->selectedProgram(), 1);
        QVERIFY(ViewHarness::waitFor([this] { return textOf(QStringLiteral("summaryOn1")) == QLatin1String("07:30"); }));
    }

    // On a phone a permanent program lists its dates in lines of its own, whose pencil opens
    // the range editor; picking rows to copy or delete shows the list of ranges instead.
    void permanentProgramLinesOnAPhone() {
        QVERIFY(openProgramPage(QStringLiteral("Tarvino Rix2 Weekly 2"), true));
        const int permanent = programs() - 2;
        QVERIFY(chooseProgram(permanent));
        create(0, wall(QDate(2026, 7, 27), QTime(6, 0)), wall(QDate(2026, 8, 14), QTime(18, 0)), 0, 1,
               content()->extraProgramViewController(permanent));
        QVERIFY(ViewHarness::waitFor([this] { return item(QStringLiteral("permanentStart_0")); }));
        QCOMPARE(textOf(QStringLiteral("permanentType_0")), QStringLiteral("Festes Datum"));
        QCOMPARE(textOf(QStringLiteral("permanentStart_0")), QStringLiteral("27.07.26 06:00"));
        QVERIFY(!item(QStringLiteral("rangeItem_0")));
        QVERIFY(clickOn(QStringLiteral("permanentEdit_0")));
        QVERIFY(showsPage(DateEditionPage));
        QVERIFY(clickOn(QStringLiteral("rangeEditorCancel")));
        QVERIFY(showsPage(ProjectContentPage));

        QVERIFY(clickOn(QStringLiteral("rangeDeleteButton")));
        QVERIFY(ViewHarness::waitFor([this] { return item(QStringLiteral("rangeItem_0")); }));
        QVERIFY(!item(QStringLiteral("permanentStart_0")));
        QCOMPARE(textOf(QStringLiteral("permanentKind")), QStringLiteral("Dauer Ein"));
        QVERIFY(clickOn(QStringLiteral("rangeDeleteButton")));
        QVERIFY(ViewHarness::waitFor([this] { return item(QStringLiteral("permanentStart_0")); }));
    }
};

// The test functions to run are given on the command line, and the program's window would take
// them for project files to open (and cover the window with their refusal): the application sees
// none of them.
int main(int argc, char* argv[])
{
    int programArguments = 1;
    QApplication app(programArguments, argv);
    TestViewProgramSelection test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_view_programselection.moc"
