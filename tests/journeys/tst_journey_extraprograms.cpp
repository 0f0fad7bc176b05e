#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QQuickItem>
#include <QTest>
#include <memory>

#include "journey.h"
#include "projectstore.h"
#include "view.h"

// The extra programs of a channel, chosen in the program view: a Rix2 model's extra program
// with its on/off times, its date ranges and a holiday set; a Rix3 model's permanent programs
// and its last extra program with switch times of its own.
class JourneyExtraPrograms : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Journey> user;

    // Adds a date range of this type from the table's last line; its row shows.
    bool addRange(const QString& type, int row) const
    {
        return user->choose(QStringLiteral("newDateRange"), type)
               && user->text(QStringLiteral("rangeType_%1").arg(row)) == type;
    }
    // The row's error text once it is `error`.
    bool showsError(int row, const QString& error) const
    {
        // The cell first: a cell not found would read as no error.
        const QString cell = QStringLiteral("rangeError_%1").arg(row);
        return ViewHarness::waitFor([&] { return user->shows(cell) && user->text(cell) == error; });
    }

private slots:
    void initTestCase()
    {
        user = std::make_unique<Journey>();
        QVERIFY(user->start());
    }
    void cleanupTestCase() { user.reset(); }

    // 3. A Rix2 model's extra program: chosen by its button, its on time set in the editor its
    // head opens, a date range of each type with the errors a wrong one shows, a holiday set
    // applied; back to the standard program, saved and opened again.
    void extraProgramOfARix2Model()
    {
        QVERIFY(user->createProject(QStringLiteral("TARVINO hebdo"), 2, QStringLiteral("Tarvino Rix2 Weekly 2"),
                                    QStringLiteral("Ferien")));
        QVERIFY(user->find(QStringLiteral("program_3")));
        QVERIFY(user->chooseProgram(QStringLiteral("Sonderprogramm 1")));
        QVERIFY(user->find(QStringLiteral("dateTable")));
        QVERIFY(user->gone(QStringLiteral("switchGrid")));

        QVERIFY(user->click(QStringLiteral("editSwitchTimes")));
        QVERIFY(user->waitForView(View::SonderProgramOnOffEditionView));
        QVERIFY(user->click(QStringLiteral("on1Active")));
        QVERIFY(user->typeOver(QStringLiteral("on1Time"), QStringLiteral("0730")));
        QVERIFY(user->click(QStringLiteral("onOffOk")));
        QVERIFY(user->waitForView(View::ProjectContentView));
        QCOMPARE(user->text(QStringLiteral("summaryOn1")), QStringLiteral("07:30"));

        // A Rix2 model knows three types of range.
        const QStringList types{QStringLiteral("Festes Datum"), QStringLiteral("Festes Datum jedes Jahr"),
                                QStringLiteral("Osterregel")};
        QCOMPARE(user->rows(QStringLiteral("newDateRange")), types);
        for (int row = 0; row < types.size(); ++row)
            QVERIFY2(addRange(types.at(row), row), qPrintable(types.at(row)));
        for (int row = 0; row < types.size(); ++row)
            QVERIFY(showsError(row, QString()));

        // Easter to Easter: no length.
        QVERIFY(user->choose(QStringLiteral("endOffset_2"), QStringLiteral("Ostersonntag")));
        QVERIFY(showsError(2, QStringLiteral("Start und Ende müssen sich unterscheiden")));
        // The fixed range begins in two months, after its end.
        QVERIFY(user->click(QStringLiteral("startDate_0")));
        QVERIFY(user->click(QStringLiteral("nextMonth")));
        QVERIFY(user->click(QStringLiteral("nextMonth")));
        QVERIFY(user->click(QStringLiteral("day_1")));
        QVERIFY(user->popupsClosed());
        QVERIFY(showsError(0, QStringLiteral("Ende muss nach dem Beginn liegen")));
        // Corrected: its end a month later again.
        QVERIFY(user->click(QStringLiteral("endDate_0")));
        for (int month = 0; month < 3; ++month)
            QVERIFY(user->click(QStringLiteral("nextMonth")));
        QVERIFY(user->click(QStringLiteral("day_1")));
        QVERIFY(user->popupsClosed());
        QVERIFY(showsError(0, QString()));

        // A holiday set becomes ranges of its own.
        QVERIFY(user->click(QStringLiteral("Feiertagsset übernehmen")));
        QVERIFY(user->waitForPopup(QStringLiteral("holidayApplyPopup")));
        const QString set = user->rows(QStringLiteral("holidaySetChooser")).value(0);
        QVERIFY(!set.isEmpty());
        QVERIFY(user->choose(QStringLiteral("holidaySetChooser"), set));
        QVERIFY(user->click(QStringLiteral("applyOk")));
        QVERIFY(user->popupsClosed(QStringLiteral("holidayApplyPopup")));
        QVERIFY(user->find(QStringLiteral("rangeType_3")));

        QVERIFY(user->chooseProgram(QStringLiteral("Standardprogramm")));
        QVERIFY(user->find(QStringLiteral("switchGrid")));
        QVERIFY(user->gone(QStringLiteral("dateTable")));
        QVERIFY(user->saveInto(QDir::home().filePath(QStringLiteral("Ferien.ot2"))));

        const QStringList ranges = ProjectStore().dateRanges(QStringLiteral("Ferien"), 0, 1);
        QVERIFY2(ranges.size() > types.size(), qPrintable(ranges.join(u'\n')));
        for (int type = 0; type < types.size(); ++type) {
            QVERIFY2(std::any_of(ranges.cbegin(), ranges.cend(),
                                 [type](const QString& range) { return range.startsWith(QStringLiteral("type %1:").arg(type)); }),
                     qPrintable(ranges.join(u'\n')));
        }
        QVERIFY(ProjectStore().dateRanges(QStringLiteral("Ferien"), 1, 1).isEmpty());

        // Opened again, the extra program shows its on time.
        QVERIFY(user->openStored(QStringLiteral("Ferien")));
        QVERIFY(user->chooseProgram(QStringLiteral("Sonderprogramm 1")));
        QCOMPARE(user->text(QStringLiteral("summaryOn1")), QStringLiteral("07:30"));
        QCOMPARE(user->text(QStringLiteral("rangeError_0")), QString());
    }

    // 4. A Rix3 model's permanent programs, each with a range, and its last extra program with
    // a switch time of its own: the warning before writing names it while it has no dates.
    void permanentProgramsOfARix3Model()
    {
        QVERIFY(user->createProject(QStringLiteral("TARVINO hebdo"), 2, QStringLiteral("Tarvino Rix3 Weekly 2"),
                                    QStringLiteral("Dauerbetrieb")));
        const QStringList programs = user->rows(QStringLiteral("extraProgramChooser"));
        QCOMPARE(programs.size(), 16);
        QCOMPARE(programs.mid(13), QStringList({"Sonderprogramm 14", "Dauer Ein", "Dauer Aus"}));

        QVERIFY(user->chooseProgram(QStringLiteral("Dauer Ein")));
        QVERIFY(ViewHarness::waitFor([this] { return user->text(QStringLiteral("permanentKind")) == QStringLiteral("Dauer Ein"); }));
        QVERIFY(user->gone(QStringLiteral("switchGrid")));
        QVERIFY(addRange(QStringLiteral("Festes Datum"), 0));
        QVERIFY(user->chooseProgram(QStringLiteral("Dauer Aus")));
        QVERIFY(ViewHarness::waitFor([this] { return user->text(QStringLiteral("permanentKind")) == QStringLiteral("Dauer Aus"); }));
        QVERIFY(addRange(QStringLiteral("Osterregel"), 0));

        QVERIFY(user->chooseProgram(QStringLiteral("Sonderprogramm 14")));
        QCOMPARE(user->text(QStringLiteral("switchingsHeading")), QStringLiteral("Schaltungen"));
        QVERIFY(user->gone(QStringLiteral("permanentKind")));
        QVERIFY(user->drawInGrid(QStringLiteral("Ein"), 0, 9 * 60, 4, 9 * 60));

        // Its switch time would never run: the user is asked before the device is looked for.
        QVERIFY(user->click(QStringLiteral("writeDeviceButton")));
        QVERIFY(user->waitForPopup(QStringLiteral("extraProgramWarningPopup")));
        QVERIFY(user->find(QStringLiteral("warningProgram_1_14")));
        QVERIFY(user->click(QStringLiteral("rejectButton")));
        QVERIFY(user->popupsClosed());
        QCOMPARE(user->viewKind(), int(View::ProjectContentView));

        QVERIFY(addRange(QStringLiteral("Reihe von Tagen"), 0));
        QVERIFY(user->chooseProgram(QStringLiteral("Standardprogramm")));
        QVERIFY(user->find(QStringLiteral("switchGrid")));
        QVERIFY(user->saveInto(QDir::home().filePath(QStringLiteral("Dauerbetrieb.ot2"))));

        ProjectStore store;
        QCOMPARE(store.switchTimes(QStringLiteral("Dauerbetrieb"), 0, 14), QStringList({"Mo Di Mi Do Fr 09:00 on"}));
        QVERIFY(store.switchTimes(QStringLiteral("Dauerbetrieb"), 0, 0).isEmpty());
        const auto typeOf = [&store](int program) {
            const QStringList ranges = store.dateRanges(QStringLiteral("Dauerbetrieb"), 0, program);
            return ranges.size() == 1 ? ranges.first().section(u':', 0, 0) : ranges.join(u'\n');
        };
        QCOMPARE(typeOf(14), QStringLiteral("type 3"));
        QCOMPARE(typeOf(15), QStringLiteral("type 0"));
        QCOMPARE(typeOf(16), QStringLiteral("type 2"));
    }

    // 17. A Rix2 model's memory filled beyond its places by a holiday set applied again and
    // again: the memory line turns red, and saving warns first, then saves what was made.
    void overFullProject()
    {
        QVERIFY(user->createProject(QStringLiteral("TARVINO hebdo"), 1, QStringLiteral("Tarvino Rix2 Weekly 1"),
                                    QStringLiteral("Voll")));
        QVERIFY(user->chooseProgram(QStringLiteral("Sonderprogramm 1")));
        // Thirteen holidays a time, seven times.
        for (int time = 0; time < 7; ++time) {
            QVERIFY(user->click(QStringLiteral("Feiertagsset übernehmen")));
            QVERIFY(user->waitForPopup(QStringLiteral("holidayApplyPopup")));
            QVERIFY(user->choose(QStringLiteral("holidaySetChooser"), QStringLiteral("Deutschland - Bayern")));
            QVERIFY(user->click(QStringLiteral("applyOk")));
            QVERIFY(user->popupsClosed(QStringLiteral("holidayApplyPopup")));
        }

        const QString memory = user->text(QStringLiteral("memoryLine")).section(QStringLiteral(": "), 1);
        const int used = memory.section(u'/', 0, 0).toInt();
        QVERIFY2(used > 84 && memory.endsWith(QStringLiteral("/84")), qPrintable(memory));
        QCOMPARE(user->find(QStringLiteral("memoryLine"))->property("color").value<QColor>(), QColor(QStringLiteral("#E20014")));

        const QString file = QDir::home().filePath(QStringLiteral("Voll.ot2"));
        user->answerFileDialog(file);
        QVERIFY(user->click(QStringLiteral("saveProjectButton")));
        QVERIFY(user->waitForPopup(QStringLiteral("tooManySwitchTimesPopup")));
        QCOMPARE(user->text(QStringLiteral("popupText")),
                 QStringLiteral("Ihr Projekt überschreitet die Speicherplätze des Zielgeräts (%1 / 84)").arg(used));
        QCOMPARE(user->dialogsAnswered(), 0);
        QVERIFY(user->click(QStringLiteral("okButton")));
        QVERIFY(ViewHarness::waitFor([this] { return user->dialogsAnswered() == 1; }));
        QVERIFY(QFileInfo::exists(file));
        QCOMPARE(ProjectStore().dateRanges(QStringLiteral("Voll"), 0, 1).size(), used);
    }
};

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    JourneyExtraPrograms test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_journey_extraprograms.moc"
