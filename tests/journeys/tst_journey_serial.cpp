#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QQuickItem>
#include <QTest>
#include <memory>

#include <quopral/quopralservice.h>

#include "journey.h"
#include "projectstore.h"
#include "view.h"

// The serial route: a simulated time switch of its own process (tarvino-devicesim) on a
// pseudo-terminal stands for the programming adapter with its device; a project is written into
// it and read back, and a device language written.
class JourneySerial : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Journey> user;
    QProcess simulator;
    // The simulated device's memory, written after every transfer.
    QString memoryFile;
    static constexpr int Model = 42;

    QByteArray memory() const
    {
        QFile file(memoryFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The transfer started over the adapter: the user chooses it over Bluetooth.
    // The serial pop-up once its transfer is over: its status text.
    QString transferStatus() const
    {
        if (!user->waitForPopup(QStringLiteral("serialTransferPopup")))
            return QStringLiteral("no serial transfer");
        ViewHarness::waitFor([this] { return user->find(QStringLiteral("serialOkButton"), 0); }, 60000);
        return user->text(QStringLiteral("serialStatusText"));
    }

private slots:
    void initTestCase()
    {
        memoryFile = QDir::home().filePath(QStringLiteral("rix2.mem"));
        simulator.start(QStringLiteral(TARVINO_DEVICESIM),
                        {QStringLiteral("--model"), QString::number(Model), QStringLiteral("--memory"), memoryFile});
        QVERIFY(simulator.waitForStarted());
        QVERIFY(simulator.waitForReadyRead(30000));
        const QString port = QString::fromLocal8Bit(simulator.readLine()).trimmed();
        QVERIFY(port.startsWith(QStringLiteral("/dev/")));
        // The adapter the program finds.
        qputenv("TARVINO_SERIAL_PORT", port.toLocal8Bit());
        user = std::make_unique<Journey>();
        QVERIFY(user->start());
    }
    void cleanupTestCase()
    {
        user.reset();
        simulator.kill();
        simulator.waitForFinished();
    }

    // 14. A project written over the adapter and read back into a new project: both hold the
    // same switch times.
    void aProjectOverTheAdapter()
    {
        QVERIFY(user->createProject(QStringLiteral("TARVINO hebdo"), 2, QStringLiteral("Tarvino Rix2 Weekly 2"),
                                    QStringLiteral("Seriell")));
        QVERIFY(user->drawInGrid(QStringLiteral("Ein"), 0, 6 * 60, 6, 6 * 60));
        QVERIFY(user->saveInto(QDir::home().filePath(QStringLiteral("Seriell.ot2"))));
        const QStringList written = ProjectStore().allSwitchTimes(QStringLiteral("Seriell"));
        QCOMPARE(written, QStringList({"0/0 Mo Di Mi Do Fr Sa So 06:00 on"}));

        QVERIFY(user->click(QStringLiteral("writeDeviceButton")));
        // Without Bluetooth on the machine the adapter is taken without a question.
        QCOMPARE(transferStatus(), QStringLiteral("Übertragung abgeschlossen"));
        QVERIFY(user->click(QStringLiteral("serialOkButton")));
        QVERIFY(user->popupsClosed());
        // The device committed what it received.
        QVERIFY(!memory().isEmpty());

        QVERIFY(user->click(QStringLiteral("readDeviceButton")));
        QCOMPARE(transferStatus(), QStringLiteral("Übertragung abgeschlossen"));
        QVERIFY(user->click(QStringLiteral("serialOkButton")));
        QVERIFY(user->popupsClosed());
        QVERIFY(ViewHarness::waitFor([this] { return user->text(QStringLiteral("projectTitleName")) != QStringLiteral("Seriell"); }));
        const QString read = user->text(QStringLiteral("projectTitleName"));
        QCOMPARE(ProjectStore().device(read), Model);
        QCOMPARE(ProjectStore().allSwitchTimes(read), written);
    }

    // 14. A device language written over the adapter from the settings menu.
    void aDeviceLanguageOverTheAdapter()
    {
        QVERIFY(user->menu(QStringLiteral("Sprache erstellen TARVINO rix2/rix3")));
        QVERIFY(user->waitForPopup(QStringLiteral("deviceLanguagePopup")));
        QVERIFY(user->choose(QStringLiteral("deviceTypeChoice"), QStringLiteral("Tarvino Rix2 Weekly 2")));
        QVERIFY(ViewHarness::waitFor([this] { return user->rows(QStringLiteral("deviceLanguageChoice")).contains(QStringLiteral("fr")); }));
        QVERIFY(user->choose(QStringLiteral("deviceLanguageChoice"), QStringLiteral("fr")));
        QVERIFY(user->click(QStringLiteral("Schreiben")));
        QVERIFY(ViewHarness::waitFor(
            [this] { return user->text(QStringLiteral("languageStatusText")) == QStringLiteral("Übertragung abgeschlossen"); },
            60000));
        const QByteArray image = quopral::QuopralService::instance().txsToBytes(
            Model, QStringLiteral(TARVINO_DEVICE_LANGUAGES "/rix2/fr_TVRIX2WEEKLY2.txs"));
        QVERIFY(!image.isEmpty());
        QCOMPARE(memory().left(image.size()), image);
        QVERIFY(user->click(QStringLiteral("OK")));
        QVERIFY(user->popupsClosed());
    }
};

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    JourneySerial test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_journey_serial.moc"
