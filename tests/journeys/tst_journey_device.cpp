#include <QApplication>
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>
#include <memory>

#include <ble/bleservice.h>
#include <ble/simulatedbackend.h>
#include <devicesim/channelcontrols.h>
#include <devicesim/simulateddevice.h>

#include "journey.h"
#include "projectstore.h"
#include "view.h"

// The demonstration mode switched on in the settings, and its simulated time switches used as a
// user uses real ones: a project written and read back, direct commands, the light sensors and
// the settings of a device that was reset.
class JourneyDevice : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Journey> user;
    // A whole image over the simulated link, in a build with the sanitizers.
    static constexpr int TransferTimeout = 120000;

    // The demonstration device of this serial number, as the simulation holds it.
    static devicesim::SimulatedDevice* device(const QString& serial)
    {
        auto* air = qobject_cast<ble::SimulatedBackend*>(ble::BLEService::instance().backend());
        for (devicesim::SimulatedDevice* candidate : air ? air->devices() : QList<devicesim::SimulatedDevice*>()) {
            if (candidate->serialNumber() == serial)
                return candidate;
        }
        return nullptr;
    }

    // In the scan's window: the device of this serial number chosen and connected.
    bool connectTo(const QString& serial) const
    {
        const QString shown = QStringLiteral("SN: %1<b>%2</b>").arg(serial.left(5), serial.mid(5));
        return user->waitForDialog() && user->click(shown) && user->click(QStringLiteral("scanConnectButton"));
    }

    // The data exchange pop-up once the transfer is over; its error text when it failed.
    QString transferred() const
    {
        QObject* exchange = user->waitForPopup(QStringLiteral("dataExchangePopup"), 20000);
        if (!exchange)
            return QStringLiteral("no data exchange");
        if (!ViewHarness::waitFor([exchange] { return exchange->property("phase").toString() == QStringLiteral("done"); },
                                  TransferTimeout))
            return QStringLiteral("the transfer did not end");
        return user->text(QStringLiteral("exchangeError"));
    }

private slots:
    void initTestCase()
    {
        user = std::make_unique<Journey>();
        QVERIFY(user->start());
    }
    void cleanupTestCase() { user.reset(); }

    // 11. The demonstration mode, switched on in the settings' rows that five quick presses show.
    void demoModeIsSwitchedOn()
    {
        QVERIFY(user->menu(QStringLiteral("&App-Einstellungen...")));
        QVERIFY(user->waitForDialog());
        QVERIFY(!user->shows(QStringLiteral("demoModeSwitch")));
        QVERIFY(user->pressRepeatedly(QStringLiteral("Sprache"), 5));
        QVERIFY(user->click(QStringLiteral("demoModeSwitch")));
        QVERIFY(user->click(QStringLiteral("okSettingsButton")));
        QVERIFY(ViewHarness::waitFor([this] { return user->dialogCount() == 0; }));
        QCOMPARE(QSettings().value(QStringLiteral("demoMode")).toString(), QStringLiteral("1_true"));
        QVERIFY(device(QStringLiteral("204200023")));
    }

    // 11. A project written into a demonstration device and read back into a new project: both
    // hold the same switch times.
    void aProjectWrittenAndReadBack()
    {
        QVERIFY(user->createProject(QStringLiteral("TARVINO hebdo"), 2, QStringLiteral("Tarvino Rix2 Weekly 2"),
                                    QStringLiteral("Werkstatt")));
        QVERIFY(user->drawInGrid(QStringLiteral("Ein"), 0, 7 * 60, 4, 7 * 60));
        QVERIFY(user->drawInGrid(QStringLiteral("Aus"), 0, 18 * 60, 4, 18 * 60));
        QVERIFY(user->saveInto(QDir::home().filePath(QStringLiteral("Werkstatt.ot2"))));
        const QStringList written = ProjectStore().allSwitchTimes(QStringLiteral("Werkstatt"));
        QCOMPARE(written.size(), 2);

        QVERIFY(user->click(QStringLiteral("writeDeviceButton")));
        QVERIFY(connectTo(QStringLiteral("204200023")));
        QObject* exchange = user->waitForPopup(QStringLiteral("dataExchangePopup"), 20000);
        QVERIFY(exchange);
        if (exchange->property("phase").toString() == QStringLiteral("choice"))
            QVERIFY(user->click(QStringLiteral("exchangeAcceptButton")));
        QCOMPARE(transferred(), QString());
        QVERIFY(user->click(QStringLiteral("Schließen")));
        QVERIFY(user->popupsClosed());
        QCOMPARE(device(QStringLiteral("204200023"))->projectName(), QStringLiteral("Werkstatt"));

        QVERIFY(user->click(QStringLiteral("readDeviceButton")));
        QVERIFY(connectTo(QStringLiteral("204200023")));
        QCOMPARE(transferred(), QString());
        QCOMPARE(user->text(QStringLiteral("importNameField")), QStringLiteral("Werkstatt"));
        QVERIFY(user->type(QStringLiteral("importNameField"), QStringLiteral("Werkstatt gelesen")));
        QVERIFY(user->click(QStringLiteral("exchangeAcceptButton")));
        QVERIFY(user->popupsClosed());
        QVERIFY(ViewHarness::waitFor(
            [this] { return user->text(QStringLiteral("projectTitleName")) == QStringLiteral("Werkstatt gelesen"); }));
        QCOMPARE(ProjectStore().device(QStringLiteral("Werkstatt gelesen")), 42);
        QCOMPARE(ProjectStore().allSwitchTimes(QStringLiteral("Werkstatt gelesen")), written);
    }

    // 12. Direct commands: a demonstration device's first channel switched on for good and back.
    void directCommands()
    {
        QVERIFY(user->click(QStringLiteral("directCommandsButton")));
        QVERIFY(connectTo(QStringLiteral("204200023")));
        QVERIFY(user->find(QStringLiteral("directCommandsView"), 20000));
        devicesim::SimulatedDevice* switchBox = device(QStringLiteral("204200023"));
        QVERIFY(user->click(QStringLiteral("permanentOnButton")));
        QVERIFY(ViewHarness::waitFor(
            [&] { return switchBox->channels().channel(0).mode == devicesim::ChannelControls::Permanent; }));
        QVERIFY(ViewHarness::waitFor([this] { return user->text(QStringLiteral("selectedChannelState")) == QStringLiteral("Status: Ein"); }));
        QVERIFY(user->click(QStringLiteral("permanentOnButton")));
        QVERIFY(ViewHarness::waitFor(
            [&] { return switchBox->channels().channel(0).mode == devicesim::ChannelControls::Automatic; }));
        QVERIFY(user->closeDialog());
        QVERIFY(ViewHarness::waitFor([] { return !ble::BLEService::instance().connectedDevice(); }));
    }

    // 12. The light sensors of a twilight switch: the third one given to the second channel too.
    void sensorAssignment()
    {
        QVERIFY(user->click(QStringLiteral("directCommandsButton")));
        QVERIFY(connectTo(QStringLiteral("207400074")));
        QVERIFY(user->find(QStringLiteral("directCommandsView"), 20000));
        QVERIFY(user->click(QStringLiteral("sensorAffectationButton")));
        QVERIFY(user->waitForDialog(2));
        QVERIFY(ViewHarness::waitFor([this] { return user->text(QStringLiteral("sensorRow2|sensorLux")) == QStringLiteral("1400 lx"); }));
        QVERIFY(user->click(QStringLiteral("sensorRow2|sensorChannel1")));
        devicesim::SimulatedDevice* twilight = device(QStringLiteral("207400074"));
        QVERIFY(ViewHarness::waitFor([&] { return twilight->sensors().sensors().at(2).mask == 0x03; }));
        QVERIFY(user->closeDialog());
        QVERIFY(user->closeDialog());
        QVERIFY(ViewHarness::waitFor([] { return !ble::BLEService::instance().connectedDevice(); }));
    }

    // 16. Unsaved changes thrown away with "Änderungen ignorieren" before a device is read: the
    // stored project stays as it was.
    void discardedChangesStayDiscardedWhenADeviceIsRead()
    {
        QVERIFY(user->openStored(QStringLiteral("Werkstatt")));
        const QStringList stored = ProjectStore().allSwitchTimes(QStringLiteral("Werkstatt"));
        QVERIFY(user->drawInGrid(QStringLiteral("Ein"), 5, 12 * 60, 6, 12 * 60));

        QVERIFY(user->click(QStringLiteral("readDeviceButton")));
        QVERIFY(user->waitForPopup(QStringLiteral("unsavedChangesPopup")));
        QVERIFY(user->click(QStringLiteral("Änderungen ignorieren")));
        QVERIFY(connectTo(QStringLiteral("204200023")));
        QCOMPARE(transferred(), QString());
        QVERIFY(user->type(QStringLiteral("importNameField"), QStringLiteral("Werkstatt wieder gelesen")));
        QVERIFY(user->click(QStringLiteral("exchangeAcceptButton")));
        QVERIFY(user->popupsClosed());
        QVERIFY(ViewHarness::waitFor(
            [this] { return user->text(QStringLiteral("projectTitleName")) == QStringLiteral("Werkstatt wieder gelesen"); }));
        QCOMPARE(ProjectStore().allSwitchTimes(QStringLiteral("Werkstatt")), stored);
    }

    // 12. A device that was reset asks for its settings when it is connected: a date format and
    // its city go out, and it leaves the reset mode.
    void resetDevice()
    {
        devicesim::SimulatedDevice* reset = device(QStringLiteral("311100047"));
        QVERIFY(reset->resetSettings().isInResetMode());
        QVERIFY(user->click(QStringLiteral("readDeviceButton")));
        QVERIFY(connectTo(QStringLiteral("311100047")));
        // The first device with the internal module asks what the program keeps in step.
        QVERIFY(user->waitForPopup(QStringLiteral("syncClockPopup"), 20000));
        QVERIFY(user->click(QStringLiteral("syncAcceptButton")));
        QVERIFY(user->waitForPopup(QStringLiteral("resetSettingsPopup"), 20000));
        // It reads the device first, and shows over the scan's window, where the user is.
        QVERIFY(ViewHarness::waitFor([this] {
            const QQuickItem* accept = user->find(QStringLiteral("acceptButton"), 0);
            return accept && accept->isEnabled();
        }, 20000));
        QVERIFY(user->choose(QStringLiteral("resetDateFormatChoice"), QStringLiteral("12/31/00 (MM/TT/JJ)")));
        QVERIFY(user->choose(QStringLiteral("countryChoice"), QStringLiteral("Deutschland")));
        QVERIFY(user->choose(QStringLiteral("cityChoice"), QStringLiteral("Munich")));
        QVERIFY(user->click(QStringLiteral("acceptButton")));
        QVERIFY(ViewHarness::waitFor([&] { return !reset->resetSettings().isInResetMode(); }, 20000));
        QCOMPARE(reset->resetSettings().dateFormat(), 1);
        QCOMPARE(reset->city().latitude, 48);
        QCOMPARE(reset->city().longitude, 11);
        // The read it was connected for goes on: the memory of a device just reset holds no project.
        QVERIFY(!transferred().isEmpty());
        QVERIFY(user->click(QStringLiteral("exchangeAcceptButton")));
        QVERIFY(user->popupsClosed());
    }
};

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    JourneyDevice test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_journey_device.moc"
