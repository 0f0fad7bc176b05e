#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QStandardPaths>

#include <devices/ot2file.h>
#include <filemanager/filemanager.h>

#include "exportfiles.h"
#include "projectfiles.h"
#include "projectsfixture.h"

namespace {

devices::Ot2File exported(qint64 id)
{
    QFuture<devices::Ot2File> file = storage::ProjectService::instance().exportProject(id);
    file.waitForFinished();
    return file.result();
}

// What a project file reads back as: the record in the shape of its model.
devices::Ot2File fitted(devices::Ot2File file)
{
    file.fitToDevice(devices::DeviceService::instance().deviceByOt2Number(file.ot2Number()));
    return file;
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Everything in the export folder, hidden files included.
QStringList exportedFiles(const QString& folder)
{
    return QDir(ExportFiles::exportFolder(folder)).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

const QString NotAProjectFile = QStringLiteral(">> The file being imported isn't an ot2 file!");

// The warnings logged while it lives.
class WarningLog {
public:
    WarningLog()
    {
        s_lines.clear();
        s_previous = qInstallMessageHandler(record);
    }
    ~WarningLog() { qInstallMessageHandler(s_previous); }
    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;

    QString text() const { return s_lines.join(u'\n'); }

private:
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtWarningMsg)
            s_lines.append(message);
        s_previous(type, context, message);
    }
    inline static QtMessageHandler s_previous = nullptr;
    inline static QStringList s_lines;
};

} // namespace

class TestProjectFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Each offer is accepted into a folder of the test; offered holds the copies.
        filemanager::FileManager::setSaveLocationChooser([this](const QString& suggested, const QString&) {
            offered.append(QDir(target.path()).filePath(QFileInfo(suggested).fileName()));
            return offered.constLast();
        });
    }
    void cleanupTestCase() { filemanager::FileManager::setSaveLocationChooser({}); }

    void init()
    {
        f = std::make_unique<ProjectsFixture>();
        offered.clear();
        project = f->create(QStringLiteral("Barn"));
        QVERIFY(!project.isNull());
        project.setProjectTitle(QStringLiteral("Cow shed lights"));
        f->mainController->setSelectedProjectId(f->idOf(project));
        projectFile = ProjectFiles::toBytes(exported(project.id()));
    }
    void cleanup() { f.reset(); }

    void projectFilesAreRecognisedByTheirIdentification_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("as written") << QByteArray() << QByteArray() << true;
        QTest::newRow("capitals") << QByteArray("TARVINO project") << QByteArray("MY TARVINO FILE") << true;
        QTest::newRow("lower case") << QByteArray("TARVINO project") << QByteArray("tarvino") << true;
        QTest::newRow("word missing") << QByteArray("TARVINO project") << QByteArray("Some project") << false;
        QTest::newRow("no identification") << QByteArray("[Ident]") << QByteArray("[Other]") << false;
    }
    void projectFilesAreRecognisedByTheirIdentification()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(bool, accepted);
        QByteArray bytes = projectFile;
        if (!from.isEmpty()) {
            QVERIFY(bytes.contains(from));
            bytes.replace(from, to);
        }
        const devices::Ot2File before = f->mainController->heldFile();
        if (!accepted)
            QTest::ignoreMessage(QtWarningMsg, qPrintable(NotAProjectFile));
        QCOMPARE(f->mainController->readOt2Bytes(bytes), accepted);
        if (accepted)
            QCOMPARE(f->mainController->heldFile(), fitted(exported(project.id())));
        else
            QCOMPARE(f->mainController->heldFile(), before);
    }

    void importStoresTheFileUnderItsName()
    {
        const QString path = QDir(f->folder.path()).filePath(QStringLiteral("Plant.OT2"));
        QVERIFY(ExportFiles::writeFile(path, projectFile));
        QSignalSpy counted(f->mainController.get(), &MainController::nbProjectsChanged);
        QVERIFY(f->mainController->importOt2File(path));
        QCOMPARE(counted.size(), 1);
        QCOMPARE(f->mainController->nbProjects(), 2);
        const storage::Project imported = f->projectService->projets().constLast();
        QCOMPARE(imported.name(), QStringLiteral("Plant"));
        devices::Ot2File expected = fitted(exported(project.id()));
        expected.setName(QStringLiteral("Plant"));
        QCOMPARE(fitted(exported(imported.id())), expected);
        QCOMPARE(imported.projectTitle(), QStringLiteral("Cow shed lights"));
    }

    void importRefusesMissingAndForeignFiles()
    {
        QVERIFY(!f->mainController->importOt2File(QDir(f->folder.path()).filePath(QStringLiteral("none.ot2"))));
        const QString foreign = QDir(f->folder.path()).filePath(QStringLiteral("notes.ot2"));
        QVERIFY(ExportFiles::writeFile(foreign, "[General]\nText=hello\n"));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(NotAProjectFile));
        QVERIFY(!f->mainController->importOt2File(foreign));
        QCOMPARE(f->mainController->nbProjects(), 1);
    }

    // A 99-byte file that claims 100,000 switch times is refused unread: nothing is stored.
    void importRefusesAFileOverTheEntryBound()
    {
        const QByteArray text = "[Ident]\nName=TARVINO project\nFormatVersion=1\nDevice=104\n"
                                "\n[Channel0.Program0]\nSwitches\\size=100000\n\n";
        QCOMPARE(text.size(), 99);
        const QString path = QDir(f->folder.path()).filePath(QStringLiteral("Huge.ot2"));
        QVERIFY(ExportFiles::writeFile(path, text));
        QSignalSpy counted(f->mainController.get(), &MainController::nbProjectsChanged);
        ProjectController* open = f->mainController->currentProject();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused: it holds 100000 .* more than 3200")));
        QVERIFY(!f->mainController->importOt2File(path));
        QCOMPARE(counted.size(), 0);
        QCOMPARE(f->mainController->nbProjects(), 1);
        QCOMPARE(f->mainController->currentProject(), open);
    }

    void refusedFilesAreToldWhy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("logged");
        QTest::newRow("not a project file")
            << "notes.ot2" << QByteArray("[General]\nText=hello\n")
            << "Die Datei \"notes.ot2\" ist keine TARVINO rix2/rix3-Datei." << NotAProjectFile;
        QTest::newRow("unknown model")
            << "Future.ot2" << QByteArray("[Ident]\nName=TARVINO project\nFormatVersion=1\nDevice=9999\n")
            << "Die Datei \"Future.ot2\" ist für ein Gerätemodell (9999), das diese Version des Programms nicht kennt."
            << ">> The file being imported is for the unknown model 9999";
        // 99 bytes that claim 100,000 switch times.
        QTest::newRow("over the entry bound")
            << "Huge.ot2"
            << QByteArray("[Ident]\nName=TARVINO project\nFormatVersion=1\nDevice=104\n"
                          "\n[Channel0.Program0]\nSwitches\\size=100000\n\n")
            << "Die Datei \"Huge.ot2\" enthält 100000 Schaltzeiten und Datumsbereiche, mehr als ein Projekt ihres "
               "Gerätemodells haben kann. Sie ist vermutlich beschädigt."
            << ">> The file being imported holds 100000 switch times and date ranges, more than the 3200 a project "
               "of model 104 may hold";
        QTest::newRow("missing") << "none.ot2" << QByteArray() << "Die Datei \"none.ot2\" kann nicht gelesen werden."
                                 << ">> Cannot read the project file";
    }

    // A refused file stores nothing, leaves the open project open and tells the user why; the log
    // names the same reason.
    void refusedFilesAreToldWhy()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        QFETCH(QString, logged);
        const QString path = QDir(f->folder.path()).filePath(name);
        if (!content.isEmpty())
            QVERIFY(ExportFiles::writeFile(path, content));
        ProjectController* open = f->mainController->currentProject();
        QSignalSpy refused(f->mainController.get(), &MainController::projectFileRefused);
        QSignalSpy shortened(f->mainController.get(), &MainController::projectFileShortened);
        const WarningLog log;
        QVERIFY(!f->mainController->importOt2File(path));
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused.first().first().toString(), reason);
        QCOMPARE(shortened.size(), 0);
        QVERIFY2(log.text().contains(logged), qPrintable(log.text()));
        if (logged != NotAProjectFile)
            QVERIFY2(!log.text().contains(NotAProjectFile), qPrintable(log.text()));
        QCOMPARE(f->mainController->nbProjects(), 1);
        QCOMPARE(f->mainController->currentProject(), open);
    }

    // A file of a larger model: what its model lacks is left out, and the user is told how much.
    void aFileOfALargerModelTellsWhatWasLeftOut()
    {
        // Eight channels of five switch times each, in a file that names a model of one channel
        // and one program.
        const devices::Device small = modelWith(1, 1);
        QVERIFY(small.ot2Number() > 0);
        QByteArray text = "[Ident]\nName=TARVINO project\nFormatVersion=1\nDevice="
                          + QByteArray::number(small.ot2Number()) + "\n";
        for (int channel = 0; channel < 8; ++channel) {
            text += "[Channel" + QByteArray::number(channel) + ".Program0]\nSwitches\\size=5\n";
            for (int entry = 1; entry <= 5; ++entry)
                text += "Switches\\" + QByteArray::number(entry) + "\\StartTime=" + QByteArray::number(entry * 600)
                        + "\nSwitches\\" + QByteArray::number(entry) + "\\StartDays=254\n";
        }
        const QString path = QDir(f->folder.path()).filePath(QStringLiteral("Large.ot2"));
        QVERIFY(ExportFiles::writeFile(path, text));
        QSignalSpy shortened(f->mainController.get(), &MainController::projectFileShortened);
        QSignalSpy refused(f->mainController.get(), &MainController::projectFileRefused);

        QVERIFY(f->mainController->importOt2File(path));
        QCOMPARE(refused.size(), 0);
        QCOMPARE(shortened.size(), 1);
        QCOMPARE(shortened.first().first().toString(),
                 QStringLiteral("Die Datei \"Large.ot2\" enthält Kanäle oder Programme, die ihr Gerätemodell nicht "
                                "hat. Nicht übernommen:\n– 7 Kanäle\n– 35 Schaltzeiten und Datumsbereiche"));
        const storage::Project imported = f->projectService->projets().constLast();
        QCOMPARE(imported.constData()->constChannel(0)->constProgram(0)->switches().size(), 5);

        // A file its model takes whole says nothing.
        QVERIFY(ExportFiles::writeFile(path, projectFile));
        QVERIFY(f->mainController->importOt2File(path));
        QCOMPARE(shortened.size(), 1);
    }

    void nameFromFileName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("upper case ending") << "/data/Plant.OT2" << "Plant";
        QTest::newRow("every occurrence") << "a.ot2b.Ot2" << "ab";
        QTest::newRow("other ending") << "/x/Plant.txt" << "Plant.txt";
    }
    void nameFromFileName()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(ProjectFiles::nameFromFileName(path), name);
    }

    void exportedProjectFileReadsBackEqual()
    {
        QSignalSpy failed(f->mainController.get(), &MainController::writeFailed);
        f->mainController->setSelectionMode(MainController::Export);
        QVERIFY(f->mainController->exportOt2());
        QCOMPARE(f->mainController->selectionMode(), 0);
        QVERIFY(failed.isEmpty());
        QCOMPARE(offered.size(), 1);
        QCOMPARE(QFileInfo(offered.first()).fileName(), QStringLiteral("Barn.ot2"));
        QCOMPARE(exportedFiles(QStringLiteral("export_ot2")), QStringList({"Barn.ot2"}));
        devices::Ot2File readBack;
        QVERIFY(ProjectFiles::read(contentOf(offered.first()), &readBack));
        QCOMPARE(readBack, fitted(exported(project.id())));
    }

    void exportedNamesStayInTheExportFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("separators") << "Hall/Stairs\\Top" << "HallStairsTop.ot2";
        QTest::newRow("parent folders") << "../../etc/passwd" << "etcpasswd.ot2";
        QTest::newRow("parent folder") << "../x" << "x.ot2";
        QTest::newRow("hidden") << ". .profile" << "profile.ot2";
        QTest::newRow("only blanks") << "   " << "Projekt 1.ot2";
        // Names longer than a file system takes keep 200 bytes of UTF-8, whole characters.
        QTest::newRow("300 L") << QString(300, u'L') << QString(200, u'L') + ".ot2";
        QTest::newRow("200 ä") << QString(200, u'ä') << QString(100, u'ä') + ".ot2";
        QTest::newRow("lamp at the bound") << QString(199, u'L') + "💡" << QString(199, u'L') + ".ot2";
        QTest::newRow("line breaks") << "Line\r\nbreak\u2028here" << "Linebreakhere.ot2";
        QTest::newRow("URL characters") << "Pump #2 ?50%" << "Pump #2 ?50%.ot2";
        QTest::newRow("nothing left") << "/..\n" << "Projekt 1.ot2";
        QTest::newRow("only dots") << " ... " << "Projekt 1.ot2";
    }
    void exportedNamesStayInTheExportFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, fileName);
        project.rename(name);
        QVERIFY(f->mainController->exportOt2());
        QCOMPARE(offered.size(), 1);
        QCOMPARE(QFileInfo(offered.first()).fileName(), fileName);
        QCOMPARE(exportedFiles(QStringLiteral("export_ot2")), QStringList({fileName}));
        QVERIFY(QFileInfo(offered.first()).isFile());
    }

    // Exports are prepared in the program's own folder: whatever a user keeps in the documents'
    // export folders, files of the exported names included, outlives any number of exports.
    void userFilesOutliveExports()
    {
        const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        const QMap<QString, QByteArray> kept{{QStringLiteral("export_ot2/Barn.ot2"), "the user's own Barn"},
                                             {QStringLiteral("export_ot2/notes.txt"), "notes"},
                                             {QStringLiteral("export_ot2/plans/2027.ot2"), "plans"},
                                             {QStringLiteral("export_code/Code 1.txt"), "the user's code"},
                                             {QStringLiteral("export_code/.hidden"), "hidden"}};
        for (auto file = kept.cbegin(); file != kept.cend(); ++file) {
            const QString path = documents.filePath(file.key());
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QVERIFY(ExportFiles::writeFile(path, file.value()));
        }
        for (int round = 0; round < 3; ++round) {
            QVERIFY(f->mainController->exportOt2());
            QVERIFY(f->mainController->exportText(QStringLiteral("Code 1"), QStringLiteral("A1")));
        }
        QCOMPARE(offered.size(), 6);
        QCOMPARE(contentOf(offered.constLast()), QByteArray("A1\n"));
        for (auto file = kept.cbegin(); file != kept.cend(); ++file)
            QCOMPARE(contentOf(documents.filePath(file.key())), file.value());
    }

    void exportWithoutSelectedProjectFails()
    {
        f->mainController->setSelectedProjectId(f->idOf(project) + 100);
        QSignalSpy failed(f->mainController.get(), &MainController::writeFailed);
        QVERIFY(!f->mainController->exportOt2());
        QCOMPARE(failed.size(), 1);
        QVERIFY(offered.isEmpty());
    }

    void failedExportsAreReportedAndNothingIsOffered_data()
    {
        QTest::addColumn<bool>("projectFile");
        QTest::newRow("project file") << true;
        QTest::newRow("text") << false;
    }
    void failedExportsAreReportedAndNothingIsOffered()
    {
        QFETCH(bool, projectFile);
        // A regular file where the export folders should be: nothing can be created below it.
        const QString exports = QFileInfo(ExportFiles::exportFolder(QStringLiteral("export_ot2"))).path();
        QVERIFY(QDir(exports).removeRecursively());
        QVERIFY(QDir().mkpath(QFileInfo(exports).path()));
        QVERIFY(ExportFiles::writeFile(exports, "not a folder"));

        QSignalSpy failed(f->mainController.get(), &MainController::writeFailed);
        const bool exportedFile = projectFile ? f->mainController->exportOt2()
                                              : f->mainController->exportText(QStringLiteral("Code"), QStringLiteral("1"));
        QVERIFY(QFile::remove(exports));

        QVERIFY(!exportedFile);
        QCOMPARE(failed.size(), 1);
        QVERIFY(offered.isEmpty());
    }

    void textExportWritesEachLine()
    {
        QVERIFY(f->mainController->exportText(QStringLiteral("Code für 123/4"), QStringLiteral("A1\nB2\n\nC3")));
        QCOMPARE(offered.size(), 1);
        QCOMPARE(QFileInfo(offered.first()).fileName(), QStringLiteral("Code für 1234.txt"));
        QCOMPARE(exportedFiles(QStringLiteral("export_code")), QStringList({"Code für 1234.txt"}));
        QCOMPARE(contentOf(offered.first()), QByteArray("A1\nB2\n\nC3\n"));
    }

    void receivedFileIsAnnouncedAndImportedByItsName()
    {
        QSignalSpy announced(f->mainController.get(), &MainController::ot2Received);
        QVERIFY(QMetaObject::invokeMethod(f->mainController.get(), "receivedOt2File", Q_ARG(QString, QString()),
                                          Q_ARG(QString, QStringLiteral("content://files/Plant%20%231.OT2")),
                                          Q_ARG(QByteArray, projectFile)));
        QCOMPARE(announced.size(), 1);
        QCOMPARE(announced.first().first().toString(), QStringLiteral("Plant #1"));
        QVERIFY(f->mainController->importOt2File(QStringLiteral("Plant #1")));
        QCOMPARE(f->projectService->projets().constLast().name(), QStringLiteral("Plant #1"));
        // Announced once, imported once.
        QVERIFY(!f->mainController->importOt2File(QStringLiteral("Plant #1")));

        QTest::ignoreMessage(QtWarningMsg, qPrintable(NotAProjectFile));
        QVERIFY(QMetaObject::invokeMethod(f->mainController.get(), "receivedOt2File",
                                          Q_ARG(QString, QStringLiteral("Bad")), Q_ARG(QString, QString()),
                                          Q_ARG(QByteArray, QByteArray("junk"))));
        QCOMPARE(announced.size(), 1);
    }

    void duplicateStoresACopyUnderTheNewName()
    {
        QSignalSpy counted(f->mainController.get(), &MainController::nbProjectsChanged);
        QVERIFY(f->mainController->duplicate(QStringLiteral("Barn_Copy")));
        QCOMPARE(counted.size(), 1);
        QCOMPARE(f->mainController->nbProjects(), 2);
        const storage::Project copy = f->projectService->projets().constLast();
        QCOMPARE(copy.name(), QStringLiteral("Barn_Copy"));
        QVERIFY(copy.id() != project.id());
        devices::Ot2File expected = exported(project.id());
        expected.setName(QStringLiteral("Barn_Copy"));
        QCOMPARE(exported(copy.id()), expected);

        f->mainController->setSelectedProjectId(-1);
        QVERIFY(!f->mainController->duplicate(QStringLiteral("None")));
        QCOMPARE(f->mainController->nbProjects(), 2);
    }

    void deviceReadsAndLinkImagesAreStored()
    {
        QVERIFY(f->mainController->openReadProject(QStringLiteral("Read"), exported(project.id())));
        QCOMPARE(f->projectService->projets().constLast().name(), QStringLiteral("Read"));
        QVERIFY(!f->mainController->openReadProject(QStringLiteral("Invalid"), devices::Ot2File()));
        f->mainController->openProjectFromBytes(QByteArray(), f->anyModel());
        QCOMPARE(f->mainController->nbProjects(), 2);
    }

    void commandLineWithoutFileOpensNothing()
    {
        QCOMPARE(QCoreApplication::arguments().size(), 1);
        QVERIFY(!f->mainController->loadOpenedProject());
    }

private:
    // A model of the catalogue with that many channels and programs; an invalid one when none has.
    static devices::Device modelWith(int channels, int programs)
    {
        for (const devices::Device& device : devices::DeviceService::instance().devices()) {
            if (device.kanals() == channels && device.programms() == programs && !device.hasExtensionModule())
                return device;
        }
        return {};
    }

    std::unique_ptr<ProjectsFixture> f;
    storage::Project project;
    QByteArray projectFile;
    QTemporaryDir target;
    QStringList offered;
};

QTEST_MAIN(TestProjectFiles)
#include "tst_projectfiles.moc"
