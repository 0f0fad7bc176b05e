#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

#include "journey.h"
#include "projectstore.h"
#include "view.h"

// A week program drawn, edited, copied and undone in the program view, saved and opened again;
// the summer/winter time of the device settings.
class JourneyWeekProgram : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Journey> user;

    // The used and the available memory entries, as the memory line shows them.
    QString memory() const { return user->text(QStringLiteral("memoryLine")).section(QStringLiteral(": "), 1); }

private slots:
    void initTestCase()
    {
        user = std::make_unique<Journey>();
        QVERIFY(user->start());
    }
    void cleanupTestCase() { user.reset(); }

    // 2. The week program: drawn in the grid, edited in the table and the editor, copied and
    // pasted, undone and redone by the menu and the keys, saved and opened again.
    void weekProgram()
    {
        QVERIFY(user->createProject(QStringLiteral("TARVINO hebdo"), 2, QStringLiteral("Tarvino Rix3 Weekly 2"),
                                    QStringLiteral("Woche")));
        QVERIFY(user->drawInGrid(QStringLiteral("Ein"), 0, 8 * 60, 2, 8 * 60));
        QVERIFY(user->drawInGrid(QStringLiteral("Aus"), 0, 17 * 60, 4, 17 * 60));
        QVERIFY(user->drawInGrid(QStringLiteral("Ein+Aus"), 5, 10 * 60, 5, 12 * 60));
        QVERIFY(user->drawInGrid(QStringLiteral("Impuls Ein"), 6, 6 * 60, 6, 6 * 60));
        QVERIFY(user->drawInGrid(QStringLiteral("Zyklus"), 3, 20 * 60, 3, 22 * 60));
        QCOMPARE(memory(), QStringLiteral("6/800"));

        // The first row's time, by keys: the last digit taken back and typed anew.
        QCOMPARE(user->text(QStringLiteral("startTime_0")), QStringLiteral("08:00"));
        QVERIFY(user->click(QStringLiteral("startTime_0")));
        user->key(Qt::Key_End);
        user->key(Qt::Key_Backspace);
        user->keys(QStringLiteral("5"));
        QCOMPARE(user->text(QStringLiteral("startTime_0")), QStringLiteral("08:05"));

        // The impulse in the editor: chosen in the grid, opened from the bubble menu.
        QVERIFY(user->drawInGrid(QStringLiteral("Auswählen"), 6, 5 * 60, 6, 7 * 60));
        QVERIFY(user->click(QStringLiteral("bubbleEdit")));
        QVERIFY(user->waitForView(View::SwitchTimeEditionView));
        QVERIFY(user->click(QStringLiteral("startDay_5")));
        QVERIFY(user->typeOver(QStringLiteral("pulsTime"), QStringLiteral("0030")));
        QVERIFY(user->click(QStringLiteral("editionSave")));
        QVERIFY(user->waitForView(View::ProjectContentView));

        // Saturday's two switch times copied to Sunday.
        QVERIFY(user->drawInGrid(QStringLiteral("Auswählen"), 5, 9 * 60, 5, 13 * 60));
        QVERIFY(user->click(QStringLiteral("bubbleCopy")));
        QVERIFY(user->popupsClosed());
        QVERIFY(user->clickAt(user->find(QStringLiteral("switchGrid")), user->gridPoint(6, 9 * 60)));
        QVERIFY(user->click(QStringLiteral("bubblePaste")));
        QVERIFY(user->popupsClosed());
        QCOMPARE(memory(), QStringLiteral("8/800"));

        // Undone and redone by the menu, then by the keys.
        QVERIFY(user->menu(QStringLiteral("Rückgängig")));
        QCOMPARE(memory(), QStringLiteral("6/800"));
        QVERIFY(user->menu(QStringLiteral("Wiederherstellen")));
        QCOMPARE(memory(), QStringLiteral("8/800"));
        user->key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(ViewHarness::waitFor([this] { return memory() == QStringLiteral("6/800"); }));
        user->key(Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(ViewHarness::waitFor([this] { return memory() == QStringLiteral("8/800"); }));

        // Saved into a file of the user's choice, then opened again from the stored projects.
        QVERIFY(user->saveInto(QDir::home().filePath(QStringLiteral("Woche.ot2"))));
        QVERIFY(QFileInfo::exists(QDir::home().filePath(QStringLiteral("Woche.ot2"))));
        QVERIFY(user->openStored(QStringLiteral("Woche")));
        QCOMPARE(memory(), QStringLiteral("8/800"));
        const QStringList drawn{"Do 20:00 cycle 1s/1s until Do 22:00", "Mo Di Mi 08:05 on", "Mo Di Mi Do Fr 17:00 off",
                                "Sa 10:00 on",  "Sa 12:00 off", "Sa So 06:00 impulse on 30s", "So 10:00 on",
                                "So 12:00 off"};
        QCOMPARE(ProjectStore().switchTimes(QStringLiteral("Woche")), drawn);

        // Saturday's two switch times pasted on Friday by the keys and on Thursday by the menu,
        // each where the grid's selection begins, as the bubble menu pastes; the keys were in a
        // time of the table before.
        QVERIFY(user->click(QStringLiteral("startTime_0")));
        QVERIFY(user->drawInGrid(QStringLiteral("Auswählen"), 5, 9 * 60, 5, 13 * 60));
        QVERIFY(user->click(QStringLiteral("bubbleCopy")));
        QVERIFY(user->popupsClosed());
        QVERIFY(user->clickAt(user->find(QStringLiteral("switchGrid")), user->gridPoint(4, 9 * 60)));
        QVERIFY(user->waitForPopup(QStringLiteral("gridBubbleMenu")));
        user->key(Qt::Key_V, Qt::ControlModifier);
        QVERIFY(ViewHarness::waitFor([this] { return memory() == QStringLiteral("10/800"); }));
        QVERIFY(user->popupsClosed());
        QVERIFY(user->clickAt(user->find(QStringLiteral("switchGrid")), user->gridPoint(3, 9 * 60)));
        QVERIFY(user->waitForPopup(QStringLiteral("gridBubbleMenu")));
        QVERIFY(user->menu(QStringLiteral("Einfügen")));
        QVERIFY(ViewHarness::waitFor([this] { return memory() == QStringLiteral("12/800"); }));
        QVERIFY(user->popupsClosed());
    }

    // 5. Summer/winter time: a rule chosen, then the own table filled automatically with the
    // Israeli rule; the project saved with its table.
    void summerWinterTime()
    {
        QVERIFY(user->click(QStringLiteral("Einstellungen Gerät")));
        QVERIFY(user->choose(QStringLiteral("soWiRuleChoice"), QStringLiteral("USA")));
        QCOMPARE(user->text(QStringLiteral("wiSoMonthChoice")), QStringLiteral("März"));
        QCOMPARE(user->text(QStringLiteral("soWiMonthChoice")), QStringLiteral("November"));

        QVERIFY(user->choose(QStringLiteral("soWiRuleChoice"), QStringLiteral("Eigene Tabelle")));
        QVERIFY(user->click(QStringLiteral("Tabelle bearbeiten")));
        QVERIFY(user->waitForDialog());
        QVERIFY(user->click(QStringLiteral("Automatisch ausfüllen")));
        QVERIFY(user->waitForDialog(2));
        QVERIFY(user->choose(QStringLiteral("fillRuleChoice"), QStringLiteral("Israel")));
        QVERIFY(user->click(QStringLiteral("fillOk")));
        QVERIFY(ViewHarness::waitFor([this] { return user->dialogCount() == 1; }));
        QVERIFY(user->click(QStringLiteral("soWiTableOk")));
        QVERIFY(ViewHarness::waitFor([this] { return user->dialogCount() == 0; }));
        QCOMPARE(user->text(QStringLiteral("soWiTableName")), QStringLiteral("ISRAEL"));

        // Opened from the stored projects, the project asks where its file goes (the file's name
        // is the project's).
        QVERIFY(QDir::home().mkpath(QStringLiteral("Sommerzeit")));
        QVERIFY(user->saveInto(QDir::home().filePath(QStringLiteral("Sommerzeit/Woche.ot2"))));
        ProjectStore store;
        QVERIFY(ViewHarness::waitFor([&] {
            return store.settings(QStringLiteral("Woche")).value(QStringLiteral("summerWinterTableName")).toString()
                   == QStringLiteral("ISRAEL");
        }));
        const QJsonObject settings = store.settings(QStringLiteral("Woche"));
        QCOMPARE(settings.value(QStringLiteral("soWiRuleType")).toInt(),
                 user->rows(QStringLiteral("soWiRuleChoice")).indexOf(QStringLiteral("Eigene Tabelle")));
        // The Israeli rule begins summer time in 2044 on Saturday, 26 March.
        const QJsonArray years = settings.value(QStringLiteral("summerWinterDateTimes")).toArray();
        const auto year2044 = std::find_if(years.begin(), years.end(), [](const QJsonValue& row) {
            return row.toObject().value(QStringLiteral("year")).toInt() == 2044;
        });
        QVERIFY(year2044 != years.end());
        QCOMPARE(year2044->toObject().value(QStringLiteral("wiSoDate")).toString(), QStringLiteral("2044-03-26"));
        QVERIFY(year2044->toObject().value(QStringLiteral("enabled")).toBool());
    }
};

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    JourneyWeekProgram test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_journey_weekprogram.moc"
