#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QTest>
#include <memory>

#include "journey.h"
#include "projectstore.h"
#include "view.h"

// The settings of a project: a twilight switch's light values, a controls project's channel
// modes, the project's descriptive data and the device and channel settings.
class JourneyProjectSettings : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Journey> user;

    // Saves the open project into a file of its name and reads what the store holds of it.
    QJsonObject saved(const QString& name) const
    {
        return user->saveInto(QDir::home().filePath(name + QStringLiteral(".ot2"))) ? ProjectStore().settings(name)
                                                                                    : QJsonObject();
    }
    static QJsonObject channelSetting(const QJsonObject& settings, int channel)
    {
        for (const QJsonValue& row : settings.value(QStringLiteral("channelSettings")).toArray()) {
            if (row.toObject().value(QStringLiteral("channel")).toInt() == channel)
                return row.toObject();
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        user = std::make_unique<Journey>();
        QVERIFY(user->start());
    }
    void cleanupTestCase() { user.reset(); }

    // 7. A twilight switch's light values: Monday's threshold copied to every day by the row's
    // menu, and the delay after sunrise.
    void lightValues()
    {
        QVERIFY(user->createProject(QStringLiteral("TARVINO lumen"), 2, QStringLiteral("Tarvino Rix3 Lumen 2"),
                                    QStringLiteral("Vitrine")));
        QVERIFY(user->click(QStringLiteral("Licht")));
        const QStringList values = user->rows(QStringLiteral("luxOn_0"));
        QVERIFY(values.size() > 3);
        const QString chosen = values.at(3);
        QVERIFY(user->choose(QStringLiteral("luxOn_0"), chosen));
        QVERIFY(user->click(QStringLiteral("luxDay_0"), Qt::RightButton));
        QVERIFY(user->click(QStringLiteral("Kopieren an allen Tagen")));
        QVERIFY(user->popupsClosed());
        QCOMPARE(user->text(QStringLiteral("luxOn_6")), chosen + QStringLiteral(" lx"));
        QVERIFY(user->typeOver(QStringLiteral("delayOnPicker"), QStringLiteral("0130")));

        const QJsonObject channel = channelSetting(saved(QStringLiteral("Vitrine")), 0);
        const QJsonArray days = channel.value(QStringLiteral("luxValues")).toArray();
        QCOMPARE(days.size(), 7);
        for (const QJsonValue& day : days)
            QCOMPARE(QString::number(day.toObject().value(QStringLiteral("on")).toInt()), chosen);
        QCOMPARE(channel.value(QStringLiteral("delaySunrise")).toInt(), 90);
    }

    // 7. A controls project's channel made an astro channel, with the astro pulse as its mode.
    void controlsChannelModes()
    {
        QVERIFY(user->createProject(QStringLiteral("TARVINO controls"), 8, QStringLiteral("Tarvino Rix3 Control 8"),
                                    QStringLiteral("Steuerung")));
        QVERIFY(user->click(QStringLiteral("Einstellungen Gerät")));
        QVERIFY(user->choose(QStringLiteral("settingsChannelChooser"), QStringLiteral("Kanal 2")));
        QVERIFY(user->choose(QStringLiteral("channelFunctionChoice"), QStringLiteral("Astroprogramm")));
        QVERIFY(user->click(QStringLiteral("Astro")));
        QVERIFY(user->choose(QStringLiteral("astroModeRow_1|astroModeChoice"), QStringLiteral("Astro-Impuls")));
        QVERIFY(user->choose(QStringLiteral("astroModeRow_1|astroPulseUsageChoice"), QStringLiteral("Morgen")));

        const QJsonObject settings = saved(QStringLiteral("Steuerung"));
        const QJsonArray channels = settings.value(QStringLiteral("channels")).toArray();
        QCOMPARE(channels.at(1).toObject().value(QStringLiteral("function")).toInt(), 1);
        QCOMPARE(channels.at(0).toObject().value(QStringLiteral("function")).toInt(), 0);
        QCOMPARE(channelSetting(settings, 1).value(QStringLiteral("astroMode")).toInt(), 2);
        QCOMPARE(channelSetting(settings, 1).value(QStringLiteral("astroPulseUsage")).toInt(), 1);
    }

    // 8. The project's descriptive data in the project settings window, then device and channel
    // settings on the device settings tab.
    void projectSettings()
    {
        QVERIFY(user->createProject(QStringLiteral("TARVINO hebdo"), 4, QStringLiteral("Tarvino Rix3 Weekly 4"),
                                    QStringLiteral("Verwaltung")));
        QVERIFY(user->menu(QStringLiteral("&Projekteinstellungen...")));
        QVERIFY(user->waitForDialog());
        QVERIFY(user->type(QStringLiteral("projectTitleField"), QStringLiteral("Hauptgebäude")));
        QVERIFY(user->type(QStringLiteral("projectDescriptionField"), QStringLiteral("Beleuchtung des Foyers")));
        QVERIFY(user->click(QStringLiteral("Kunde")));
        QVERIFY(user->type(QStringLiteral("nameField"), QStringLiteral("Muster AG")));
        QVERIFY(user->type(QStringLiteral("addressField"), QStringLiteral("Bahnhofstrasse 1")));
        QVERIFY(user->click(QStringLiteral("Autor")));
        QVERIFY(user->type(QStringLiteral("nameField"), QStringLiteral("Erika Muster")));
        QVERIFY(user->click(QStringLiteral("Kanal")));
        QVERIFY(user->type(QStringLiteral("channelDescription_0"), QStringLiteral("Foyer")));
        QVERIFY(user->type(QStringLiteral("deviceChannelName_0"), QStringLiteral("FOYER")));
        QVERIFY(user->click(QStringLiteral("okButton")));
        QVERIFY(ViewHarness::waitFor([this] { return user->dialogCount() == 0; }));

        QVERIFY(user->click(QStringLiteral("Einstellungen Gerät")));
        QVERIFY(user->choose(QStringLiteral("timeFormatChoice"), QStringLiteral("12 h")));
        QVERIFY(user->choose(QStringLiteral("lcdStateChoice"), QStringLiteral("Immer Ein")));
        QVERIFY(user->choose(QStringLiteral("settingsChannelChooser"), QStringLiteral("Kanal 3")));
        QVERIFY(user->choose(QStringLiteral("externalInputBox"), QStringLiteral("Taster")));
        QVERIFY(user->type(QStringLiteral("serviceHoursField"), QStringLiteral("1500")));
        user->key(Qt::Key_Return);

        const QJsonObject settings = saved(QStringLiteral("Verwaltung"));
        const auto text = [&settings](const char* key) { return settings.value(QLatin1String(key)).toString(); };
        QCOMPARE(text("projectTitle"), QStringLiteral("Hauptgebäude"));
        QCOMPARE(text("projectDesc"), QStringLiteral("Beleuchtung des Foyers"));
        QCOMPARE(text("clientName"), QStringLiteral("Muster AG"));
        QCOMPARE(text("clientAddress"), QStringLiteral("Bahnhofstrasse 1"));
        QCOMPARE(text("authorName"), QStringLiteral("Erika Muster"));
        QCOMPARE(settings.value(QStringLiteral("channelsDesc")).toArray().first().toString(), QStringLiteral("Foyer"));
        QCOMPARE(settings.value(QStringLiteral("deviceChans")).toArray().first().toString(), QStringLiteral("FOYER"));
        QCOMPARE(settings.value(QStringLiteral("timeFormat")).toInt(), 1);
        QCOMPARE(settings.value(QStringLiteral("lcdState")).toInt(), 1);
        const QJsonObject third = channelSetting(settings, 2);
        QCOMPARE(third.value(QStringLiteral("externalInputFunction")).toInt(), 1);
        QCOMPARE(third.value(QStringLiteral("operatingHours")).toInt(), 1500);
        QCOMPARE(channelSetting(settings, 0).value(QStringLiteral("operatingHours")).toInt(), 0);
    }

    // 8. Sort and optimise from the tool bar: the switch times in the order of their times, and
    // the two that differ in their day joined into one.
    void sortAndOptimise()
    {
        QVERIFY(user->createProject(QStringLiteral("TARVINO hebdo"), 2, QStringLiteral("Tarvino Rix3 Weekly 2"),
                                    QStringLiteral("Ordnung")));
        QVERIFY(user->drawInGrid(QStringLiteral("Ein"), 0, 18 * 60, 0, 18 * 60));
        QVERIFY(user->drawInGrid(QStringLiteral("Ein"), 1, 18 * 60, 1, 18 * 60));
        QVERIFY(user->drawInGrid(QStringLiteral("Aus"), 0, 6 * 60, 4, 6 * 60));
        QCOMPARE(user->text(QStringLiteral("startTime_0")), QStringLiteral("18:00"));

        QVERIFY(user->click(QStringLiteral("sortButton")));
        QVERIFY(user->waitForDialog());
        QVERIFY(user->choose(QStringLiteral("firstSortTarget"), QStringLiteral("Uhrzeit")));
        QVERIFY(user->choose(QStringLiteral("firstSortOrder"), QStringLiteral("aufsteigend")));
        QVERIFY(user->click(QStringLiteral("okButton")));
        QVERIFY(ViewHarness::waitFor([this] { return user->dialogCount() == 0; }));
        QCOMPARE(user->text(QStringLiteral("startTime_0")), QStringLiteral("06:00"));

        QVERIFY(user->click(QStringLiteral("optimizeButton")));
        QVERIFY(user->waitForPopup(QStringLiteral("confirmPopup")));
        QCOMPARE(user->text(QStringLiteral("popupText")), QStringLiteral("Wollen Sie das Schaltprogramm wirklich optimieren?"));
        QVERIFY(user->click(QStringLiteral("acceptButton")));
        QVERIFY(user->popupsClosed());
        QVERIFY(user->text(QStringLiteral("memoryLine")).endsWith(QStringLiteral(": 2/800")));

        QVERIFY(!saved(QStringLiteral("Ordnung")).isEmpty());
        QCOMPARE(ProjectStore().switchTimes(QStringLiteral("Ordnung")),
                 QStringList({"Mo Di 18:00 on", "Mo Di Mi Do Fr 06:00 off"}));
        // Opened again, in the order they were sorted into.
        QVERIFY(user->openStored(QStringLiteral("Ordnung")));
        QCOMPARE(user->text(QStringLiteral("startTime_0")), QStringLiteral("06:00"));
        QCOMPARE(user->text(QStringLiteral("startTime_1")), QStringLiteral("18:00"));
    }
};

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    JourneyProjectSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_journey_projectsettings.moc"
