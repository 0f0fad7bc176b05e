#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QQuickItem>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <ble/bleservice.h>
#include <ble/simulatedbackend.h>
#include <devices/deviceservice.h>
#include <devices/eepromservice.h>
#include <devices/ot2file.h>
#include <devicesim/simulateddevice.h>
#include <storage/projectservice.h>

#include "maincontroller.h"
#include "projectcontentcontroller.h"
#include "projectcontroller.h"
#include "projectfiles.h"
#include "serialdevice.h"
#include "storedrows.h"
#include "switchtimesviewcontroller.h"
#include "viewharness.h"

// Unsaved changes that the user discards stay discarded, whatever the program stores next: a
// project read from a device over Bluetooth LE or the serial link, a project file opened, a new
// project. Driven in the program's main window through its menus and the unsaved-changes question.

namespace {

using namespace std::chrono_literals;

constexpr int Edited = 102;
constexpr int SerialModel = 42;
const int ProjectContentView = 2;
// A whole image over the simulated link, in a build with the sanitizers.
const int TransferTimeout = 120000;

enum class Next { BluetoothRead, SerialRead, ProjectFile, NewProject };

// The image of a new project of that model, as a device holds it.
QByteArray deviceImage(int ot2)
{
    devices::Ot2File file(ot2);
    file.fitToDevice(devices::DeviceService::instance().deviceByOt2Number(ot2));
    return devices::EepromService::instance().projectToBytes(file);
}

// The file of the program's project database.
QString databasePath()
{
    for (const QString& name : QSqlDatabase::connectionNames()) {
        if (name.startsWith(QLatin1String("storage-")))
            return QSqlDatabase::database(name).databaseName();
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Next)

class TestViewDiscardedChanges : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_files.isValid());
        qunsetenv("TARVINO_SERIAL_PORT");
        m_harness = std::make_unique<ViewHarness>();
        QVERIFY(m_harness->loadMain());
    }

    void cleanupTestCase() { m_harness.reset(); }

    void cleanup()
    {
        ble::BLEService::instance().disconnectFromDevice();
        m_harness->evaluate(QStringLiteral("ZorvikUtils.deviceScan.close()"));
        for (QObject* popup : m_harness->openPopups())
            QVERIFY(QMetaObject::invokeMethod(popup, "close"));
        QVERIFY(ViewHarness::waitFor([this] { return m_harness->openPopups().isEmpty() && m_harness->dialogs().isEmpty(); }));
    }

    void discardedEditsStayDiscarded_data()
    {
        QTest::addColumn<Next>("next");
        QTest::newRow("read over Bluetooth LE") << Next::BluetoothRead;
        QTest::newRow("read over the serial link") << Next::SerialRead;
        QTest::newRow("project file opened") << Next::ProjectFile;
        QTest::newRow("new project") << Next::NewProject;
    }

    // A switch time added and not saved; the question answered with "Änderungen ignorieren".
    void discardedEditsStayDiscarded()
    {
        QFETCH(Next, next);
        const qint64 id = openEditedProject();
        QVERIFY(id > 0);
        const QStringList stored = storedRows(databasePath(), id);
        addSwitchTime();
        QVERIFY(MainController::instance().dirty());

        switch (next) {
        case Next::BluetoothRead:
            readOverBluetooth();
            break;
        case Next::SerialRead:
            readOverTheSerialLink();
            break;
        case Next::ProjectFile:
            openProjectFile();
            break;
        case Next::NewProject:
            QVERIFY(m_harness->triggerMenuAction(QStringLiteral("&Neues Projekt")));
            answerIgnore();
            QVERIFY(ViewHarness::waitFor([] { return !MainController::instance().currentProject(); }));
            break;
        }
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(storedRows(databasePath(), id), stored);
        QVERIFY(!MainController::instance().dirty());
        const storage::Project project = storage::ProjectService::instance().byId(id);
        QVERIFY(project.constData()->constChannel(0)->constProgram(0)->switches().isEmpty());
    }

    // Without another project taking its place, the open project shows again as it is stored.
    void theOpenProjectShowsWhatIsStored()
    {
        const qint64 id = openEditedProject();
        addSwitchTime();
        QCOMPARE(switches()->switchCount(), 1);
        // The file dialog is cancelled.
        QTimer dialogs;
        connect(&dialogs, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        dialogs.start(50);
        QVERIFY(m_harness->triggerMenuAction(QStringLiteral("Ö&ffnen")));
        answerIgnore();
        QVERIFY(ViewHarness::waitFor([] {
            return MainController::instance().projectContent() && switches()->switchCount() == 0;
        }));
        QCOMPARE(MainController::instance().currentProject()->id(), id);
        const auto* view = m_harness->findByName(QStringLiteral("viewStack"))->property("currentItem").value<QQuickItem*>();
        QVERIFY(view);
        QCOMPARE(view->property("viewController").value<QObject*>(), MainController::instance().projectContent());
        QVERIFY(!MainController::instance().dirty());
    }

private:
    static SwitchTimesViewController* switches()
    {
        return MainController::instance().projectContent()->switchTimesViewController();
    }

    // A new stored project in the project view; its id.
    qint64 openEditedProject()
    {
        if (!MainController::instance().createProject(Edited, QStringLiteral("Gespeichert")))
            return 0;
        m_harness->evaluate(QStringLiteral("ViewLoader.openView(%1, {}, true)").arg(ProjectContentView));
        QQuickItem* stack = m_harness->findByName(QStringLiteral("viewStack"));
        const auto shown = [stack] {
            const auto* view = stack->property("currentItem").value<QQuickItem*>();
            return view && view->property("viewKind").toInt() == ProjectContentView && !stack->property("busy").toBool()
                   && MainController::instance().projectContent();
        };
        if (!ViewHarness::waitFor(shown))
            return 0;
        MainController::instance().setDirty(false);
        return MainController::instance().currentProject()->id();
    }

    static void addSwitchTime()
    {
        switches()->createFromTable(0, 1, 128, -1, QDateTime(QDate(2026, 3, 29), QTime(8, 0), Qt::UTC), {}, {}, {});
    }

    void answerIgnore() const
    {
        QObject* question = m_harness->waitForPopup(QStringLiteral("unsavedChangesPopup"));
        QVERIFY(question);
        QVERIFY(m_harness->click(m_harness->find(QStringLiteral("rejectButton"))));
    }

    void readOverBluetooth()
    {
        auto backend = std::make_unique<ble::SimulatedBackend>();
        auto* device = new devicesim::SimulatedDevice(devices::DeviceService::instance().deviceByOt2Number(Edited),
                                                      QStringLiteral("310200017"), backend.get());
        device->setConnectionInterval(0us);
        device->setMemory(device->activeBankAddress(), deviceImage(Edited));
        backend->addDevice(device);
        ble::BLEService::instance().setBackend(std::move(backend));
        ble::BLEService::instance().setShowSyncPopup(false);

        QVERIFY(m_harness->triggerMenuAction(QStringLiteral("TARVINO rix2/rix3 lesen")));
        answerIgnore();
        QQuickItem* choice = nullptr;
        QVERIFY(ViewHarness::waitFor([&] { return (choice = m_harness->find(QStringLiteral("deviceChoice0"))) != nullptr; }));
        QVERIFY(m_harness->click(choice));
        QVERIFY(m_harness->click(m_harness->find(QStringLiteral("scanConnectButton"))));
        QObject* exchange = m_harness->waitForPopup(QStringLiteral("dataExchangePopup"));
        QVERIFY(exchange);
        QVERIFY(ViewHarness::waitFor([exchange] { return exchange->property("phase").toString() == QStringLiteral("done"); },
                                     TransferTimeout));
        QVERIFY2(exchange->property("succeeded").toBool(), qPrintable(exchange->property("errorText").toString()));
        QVERIFY(m_harness->click(m_harness->find(QStringLiteral("exchangeAcceptButton"))));
        waitForAnotherProject();
    }

    void readOverTheSerialLink()
    {
        SerialDevice device(SerialModel);
        device.simulated.setMemory(device.simulated.activeBankAddress(), deviceImage(SerialModel));
        QVERIFY(m_harness->triggerMenuAction(QStringLiteral("TARVINO rix2/rix3 lesen")));
        answerIgnore();
        QVERIFY(m_harness->waitForPopup(QStringLiteral("transferMediumPopup")));
        QVERIFY(m_harness->click(m_harness->find(QStringLiteral("PC-Set Tarvino"))));
        QVERIFY(m_harness->waitForPopup(QStringLiteral("serialTransferPopup")));
        QVERIFY(ViewHarness::waitFor(
            [this] { return ViewHarness::text(m_harness->find(QStringLiteral("serialStatusText"))) == QStringLiteral("Übertragung abgeschlossen"); },
            TransferTimeout));
        waitForAnotherProject();
    }

    // Chosen in the file dialog, as the user chooses it.
    void openProjectFile()
    {
        const QString path = m_files.filePath(QStringLiteral("Datei.ot2"));
        devices::Ot2File file(Edited);
        file.fitToDevice(devices::DeviceService::instance().deviceByOt2Number(Edited));
        file.setName(QStringLiteral("Datei"));
        QVERIFY(ProjectFiles::writeProjectFile(path, file));
        QTimer dialogs;
        connect(&dialogs, &QTimer::timeout, [path] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            // selectFile() drops the file the dialog had selected but leaves the name field alone
            // once it has the focus.
            if (auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr) {
                dialog->selectFile(path);
                name->setText(path);
                QMetaObject::invokeMethod(dialog, "accept");
            }
        });
        dialogs.start(50);
        QVERIFY(m_harness->triggerMenuAction(QStringLiteral("Ö&ffnen")));
        answerIgnore();
        waitForAnotherProject();
    }

    void waitForAnotherProject() const
    {
        QVERIFY(ViewHarness::waitFor([] {
            const ProjectController* current = MainController::instance().currentProject();
            return current && current->name() != QStringLiteral("Gespeichert");
        }));
    }

    std::unique_ptr<ViewHarness> m_harness;
    QTemporaryDir m_files;
};

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    TestViewDiscardedChanges test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_view_discardedchanges.moc"
