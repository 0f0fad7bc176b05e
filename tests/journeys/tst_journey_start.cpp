#include <QApplication>
#include <QQuickItem>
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
        QTest::addColumn<QString>("channels");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("ot2");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("expectedTabs");
        const QString program = QStringLiteral("Programm");
        const QString device = QStringLiteral("Einstellungen Gerät");
        QTest::newRow("hebdo") << "TARVINO hebdo" << "channels_2" << "Tarvino Rix3 Weekly 2" << 102 << "Büro"
                               << QStringList{program, device};
        QTest::newRow("astro") << "TARVINO astro" << "channels_1" << "Tarvino Rix3 Astro 1" << 111 << "Garten"
                               << QStringList{program, device, "Astro"};
        QTest::newRow("lumen") << "TARVINO lumen" << "channels_2" << "Tarvino Rix3 Lumen 2" << 141 << "Schaufenster"
                               << QStringList{program, device, "Licht"};
        QTest::newRow("controls") << "TARVINO controls" << "channels_8" << "Tarvino Rix3 Control 8" << 131 << "Halle"
                                  << QStringList{program, device, "Astro"};
    }

    // 1. The first start: the terms accepted, then the form makes a project of each device
    // type, and each opens with its tabs.
    void firstStartCreatesAProjectOfEachKind()
    {
        QFETCH(QString, family);
        QFETCH(QString, channels);
        QFETCH(QString, model);
        QFETCH(int, ot2);
        QFETCH(QString, name);
        QFETCH(QStringList, expectedTabs);
        QCOMPARE(QSettings().value(QStringLiteral("settings/AcceptedTermsAndConditions")).toString(), QStringLiteral("1_true"));
        if (user->viewKind() == View::ProjectContentView)
            QVERIFY(user->click(QStringLiteral("Neues Projekt")));
        QVERIFY(user->waitForView(View::ProjectCreationView));
        QCOMPARE(user->text(QStringLiteral("toolbarTitle")), QStringLiteral("Neues Projekt"));

        QVERIFY(user->click(family));
        QVERIFY(user->click(channels));
        QVERIFY(user->click(model));
        QVERIFY(user->type(QStringLiteral("projectNameField"), name));
        QVERIFY(user->click(QStringLiteral("Projekt erstellen")));

        QVERIFY(user->waitForView(View::ProjectContentView));
        QCOMPARE(user->text(QStringLiteral("projectTitleName")), name);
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
};

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    JourneyStart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_journey_start.moc"
