#include "projectsfixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>

#include <devices/eepromservice.h>
#include <storage/switchtime.h>

#include "channelcontroller.h"
#include "exportfiles.h"
#include "metadatacontroller.h"
#include "projectcontroller.h"
#include "projectcontrollerfactory.h"
#include "projectcreationviewcontroller.h"
#include "projectfiles.h"
#include "storedrows.h"

#include <utils/wallclock.h>

// A project's life in the program: created from the form, edited, saved to a project file, read
// back by a second run of the program, imported, duplicated and sent.
namespace {

constexpr int Rix3Weekly2 = 102;

// What the second run compares: the edited values of the project.
QString describe(ProjectController& project) {
    return QStringLiteral("%1 lcd=%2 wiSoHour=%3 title=%4 hours=%5 changeover=%6")
        .arg(project.name())
        .arg(project.lcdState())
        .arg(project.wiSoHour())
        .arg(project.metadataController()->projectTitle())
        .arg(project.channel(1)->operatingHour())
        .arg(project.channelChangeoverTime().time().toString(Qt::ISODate));
}

void edit(ProjectController& project) {
    project.setLcdState(2);
    project.setWiSoHour(3);
    project.metadataController()->setProjectTitle(QStringLiteral("Hall lights"));
    project.channel(1)->setOperatingHour(1234);
    // A time of day as the views hand it over: the wall-clock reading of today.
    project.setChannelChangeoverTime(utils::WallClock::todayAt(QTime(5, 30)));
}

// The program's two runs: "create <folder>" makes, edits and saves a project; "<file> read
// <folder>" is started with the saved file on its command line, as the system opens a project
// file, and prints the stored project and the one imported from the file.
int runProgram(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const bool create = application.arguments().at(1) == QLatin1String("create");
    const QString folder = application.arguments().at(create ? 2 : 3);
    ProjectsFixture f(folder + QStringLiteral("/projects.sqlite"));
    QTextStream out(stdout);
    const QString file = folder + QStringLiteral("/Plant.ot2");
    if (create) {
        ProjectCreationViewController* form = f.mainController->openProjectCreationView();
        form->setProjectName(QStringLiteral("Plant draft"));
        form->setdeviceOt2Number(Rix3Weekly2);
        if (!form->createProject())
            return 2;
        delete form;
        edit(*f.mainController->currentProject());
        ExportFiles::setSaveFileChooser([&](const QString&) { return file; });
        if (!f.mainController->saveCurrentProject())
            return 3;
        return 0;
    }
    const QList<storage::Project> stored = f.projectService->projets();
    if (stored.size() != 1)
        return 4;
    out << describe(
               *std::unique_ptr<ProjectController>(ProjectControllerFactory::create(stored.first())))
        << '\n';
    if (!f.mainController->loadOpenedProject())
        return 5;
    out << describe(*f.mainController->currentProject()) << '\n';
    return 0;
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList storedNames(const storage::ProjectService& service) {
    QStringList names;
    for (const storage::Project& project : service.projets())
        names.append(project.name());
    return names;
}

// Answers the modal dialogs as they open, one step for each dialog shown (the file dialog again
// after its question has closed), as a user answers them; a dialog beyond the steps is
// cancelled and counted.
class DialogAnswers : public QObject {
public:
    using Step = std::function<void(QDialog*)>;

    explicit DialogAnswers(QList<Step> steps) : m_steps(std::move(steps)) {
        m_watch.setInterval(20);
        connect(&m_watch, &QTimer::timeout, this, [this] {
            auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!shown || !shown->isVisible() || shown == m_answered)
                return;
            m_answered = shown;
            const Step step = m_steps.isEmpty() ? Step([this](QDialog* dialog) {
                ++unexpected;
                dialog->reject();
            })
                                                : m_steps.takeFirst();
            // Answered from the dialog's own loop, after this look has returned.
            QMetaObject::invokeMethod(this, [step, shown] { step(shown); }, Qt::QueuedConnection);
        });
        m_watch.start();
    }

    bool done() const { return m_steps.isEmpty() && unexpected == 0; }
    int unexpected = 0;

private:
    QList<Step> m_steps;
    QTimer m_watch;
    QPointer<QDialog> m_answered;
};

// The name typed into the file dialog and confirmed.
DialogAnswers::Step typeName(const QString& name, QStringList* proposed) {
    return [name, proposed](QDialog* shown) {
        auto* dialog = qobject_cast<QFileDialog*>(shown);
        QVERIFY(dialog);
        proposed->append(dialog->selectedFiles().value(0));
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(field);
        field->setText(name);
        QMetaObject::invokeMethod(dialog, "accept");
    };
}

DialogAnswers::Step answerQuestion(QMessageBox::StandardButton answer, QStringList* asked) {
    return [answer, asked](QDialog* shown) {
        auto* question = qobject_cast<QMessageBox*>(shown);
        QVERIFY(question);
        asked->append(question->text());
        question->button(answer)->click();
    };
}

void cancel(QDialog* shown) { shown->reject(); }

} // namespace

class TestProjectLifecycle : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProjectsFixture> f;

    QString storePath() const { return f->folder.filePath(QStringLiteral("projects.sqlite")); }

    static QByteArray run(const QStringList& arguments) {
        const QString mode = arguments.join(u' ');
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationFilePath(), arguments);
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0)
            return QByteArrayLiteral("run failed: ") + mode.toLatin1() + ' ' +
                   QByteArray::number(process.exitCode());
        return process.readAllStandardOutput();
    }

    ProjectController* createEdited(const QString& name) {
        if (!f->mainController->createProject(Rix3Weekly2, name))
            return nullptr;
        edit(*f->mainController->currentProject());
        return f->mainController->currentProject();
    }

private slots:
    void init() { f = std::make_unique<ProjectsFixture>(); }
    void cleanup() {
        ExportFiles::setSaveFileChooser({});
        f.reset();
    }

    void aSavedProjectReadsBackInTheNextRun() {
        QTemporaryDir folder;
        QCOMPARE(run({QStringLiteral("create"), folder.path()}), QByteArray());
        const QByteArray expected = "lcd=2 wiSoHour=3 title=Hall lights hours=1234 changeover=05:30:00\n";
        // The file's project is stored already: the one read from the file gets a name of its own.
        QCOMPARE(run({folder.filePath(QStringLiteral("Plant.ot2")), QStringLiteral("read"), folder.path()}),
                 "Plant " + expected + "Plant (2) " + expected);
    }

    void saveRenamesAfterTheFileAndCountsAsSaved() {
        QTemporaryDir folder;
        ProjectController* project = createEdited(QStringLiteral("Draft"));
        QVERIFY(project);
        QString suggested;
        ExportFiles::setSaveFileChooser([&](const QString& path) {
            suggested = path;
            return folder.filePath(QStringLiteral("Garden.ot2"));
        });
        QSignalSpy saved(f->storageService.get(), &storage::StorageService::saved);
        QVERIFY(f->mainController->saveCurrentProject());
        QVERIFY(suggested.endsWith(QStringLiteral("/Draft.ot2")));
        // The dialog opens in a folder that exists, here the home without a documents folder.
        QVERIFY(QFileInfo(suggested).dir().exists());
        QCOMPARE(project->name(), QStringLiteral("Garden"));
        QCOMPARE(project->filePath(), folder.filePath(QStringLiteral("Garden.ot2")));
        QVERIFY(saved.count() >= 1);
        QVERIFY(!f->storageService->isDirty());

        // The recorded path is used without asking again.
        suggested.clear();
        QVERIFY(f->mainController->saveCurrentProject());
        QVERIFY(suggested.isEmpty());
    }

    void aNameWithoutSuffixIsSavedAsProjectFile() {
        QTemporaryDir folder;
        ProjectController* project = createEdited(QStringLiteral("Draft"));
        QVERIFY(project);
        // The save dialog hands back the name as typed.
        ExportFiles::setSaveFileChooser([&](const QString&) { return folder.filePath(QStringLiteral("Garden")); });
        QVERIFY(f->mainController->saveCurrentProject());
        QCOMPARE(project->filePath(), folder.filePath(QStringLiteral("Garden.ot2")));
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("Garden.ot2"))));
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("Garden"))));
        QCOMPARE(project->name(), QStringLiteral("Garden"));
    }

    // A file of the name without suffix exists: the dialog had no reason to ask about it, so it is
    // asked again with the suffix, and the file is replaced only once that answer stands.
    void aNameWithoutSuffixReplacesNoFileUnasked() {
        QTemporaryDir folder;
        ProjectController* project = createEdited(QStringLiteral("Draft"));
        QVERIFY(project);
        const QString existing = folder.filePath(QStringLiteral("Garden.ot2"));
        QVERIFY(ExportFiles::writeFile(existing, "kept"));
        QStringList suggested;
        QStringList answers{folder.filePath(QStringLiteral("Garden")), QString()};
        ExportFiles::setSaveFileChooser([&](const QString& path) {
            suggested.append(path);
            return answers.takeFirst();
        });
        QVERIFY(!f->mainController->saveCurrentProject());
        QCOMPARE(suggested.size(), 2);
        QCOMPARE(suggested.at(1), existing);
        QCOMPARE(contentOf(existing), QByteArray("kept"));
        QCOMPARE(project->name(), QStringLiteral("Draft"));
        QVERIFY(project->filePath().isEmpty());

        answers = QStringList{folder.filePath(QStringLiteral("Garden")), existing};
        QVERIFY(f->mainController->saveCurrentProject());
        QCOMPARE(contentOf(existing), ProjectFiles::toBytes(project->toOt2()));
        QCOMPARE(project->name(), QStringLiteral("Garden"));
    }

    // The real save dialog: it proposes the project's file with its suffix, adds the suffix to
    // a name typed without it and asks before it replaces that file.
    void theSaveDialogAsksBeforeItReplacesAFile() {
        ExportFiles::setSaveFileChooser({});
        ProjectController* project = createEdited(QStringLiteral("Draft"));
        QVERIFY(project);
        const QString existing = ExportFiles::documentsFilePath(QStringLiteral("Garden.ot2"));
        QVERIFY(ExportFiles::writeFile(existing, "kept"));
        QStringList proposed;
        QStringList asked;
        {
            DialogAnswers answers({typeName(QStringLiteral("Garden"), &proposed),
                                   answerQuestion(QMessageBox::No, &asked), cancel});
            QVERIFY(!f->mainController->saveCurrentProject());
            QVERIFY(answers.done());
        }
        QCOMPARE(proposed, QStringList{ExportFiles::documentsFilePath(QStringLiteral("Draft.ot2"))});
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked.first().contains(QStringLiteral("Garden.ot2")), qPrintable(asked.first()));
        QCOMPARE(contentOf(existing), QByteArray("kept"));
        QCOMPARE(project->name(), QStringLiteral("Draft"));

        {
            DialogAnswers answers({typeName(QStringLiteral("Garden"), &proposed),
                                   answerQuestion(QMessageBox::Yes, &asked)});
            QVERIFY(f->mainController->saveCurrentProject());
            QVERIFY(answers.done());
        }
        QCOMPARE(asked.size(), 2);
        QCOMPARE(contentOf(existing), ProjectFiles::toBytes(project->toOt2()));
        QCOMPARE(project->name(), QStringLiteral("Garden"));
        QCOMPARE(project->filePath(), existing);
        QFile::remove(existing);
    }

    // Saved under the file name of another stored project, a project takes the name with a
    // number: the list never shows one name twice. Its own name it keeps.
    void savingAsAnotherProjectsFileKeepsTheNamesApart() {
        QTemporaryDir folder;
        const storage::Project plant = ProjectsFixture::stored(Rix3Weekly2, QStringLiteral("Plant"));
        ProjectController* garden = createEdited(QStringLiteral("Garden"));
        QVERIFY(garden);
        const QString path = folder.filePath(QStringLiteral("Plant.ot2"));
        ExportFiles::setSaveFileChooser([&](const QString&) { return path; });
        QVERIFY(f->mainController->saveCurrentProject(true));
        QCOMPARE(garden->name(), QStringLiteral("Plant (2)"));
        QCOMPARE(storedNames(*f->projectService), (QStringList{QStringLiteral("Plant"), QStringLiteral("Plant (2)")}));
        // Saved again to its file, it stays as it is.
        QVERIFY(f->mainController->saveCurrentProject());
        QCOMPARE(garden->name(), QStringLiteral("Plant (2)"));

        f->mainController->setSelectedProjectId(int(plant.id()));
        QVERIFY(f->mainController->openProject());
        QVERIFY(f->mainController->saveCurrentProject(true));
        QCOMPARE(f->mainController->currentProject()->name(), QStringLiteral("Plant"));
    }

    // Imported twice, a file gives two projects of two names besides the one it was saved from.
    void importingAFileTwiceKeepsTheNamesApart() {
        QTemporaryDir folder;
        ProjectController* plant = createEdited(QStringLiteral("Plant"));
        QVERIFY(plant);
        const QString path = folder.filePath(QStringLiteral("Plant.ot2"));
        ExportFiles::setSaveFileChooser([&](const QString&) { return path; });
        QVERIFY(f->mainController->saveCurrentProject());
        QVERIFY(f->mainController->importOt2File(path));
        QVERIFY(f->mainController->importOt2File(path));
        QCOMPARE(storedNames(*f->projectService),
                 (QStringList{QStringLiteral("Plant"), QStringLiteral("Plant (2)"), QStringLiteral("Plant (3)")}));
        ProjectController* imported = f->mainController->currentProject();
        QCOMPARE(imported->name(), QStringLiteral("Plant (3)"));
        QCOMPARE(imported->filePath(), path);
        // Stored so.
        for (const storage::Project& project : f->projectService->projets())
            QCOMPARE(storedRows(storePath(), project.id()).value(0).section(u'|', 2, 2), project.name());
    }

    void aFailedSaveChangesNothing() {
        QTemporaryDir folder;
        ProjectController* project = createEdited(QStringLiteral("Draft"));
        QVERIFY(project);
        const QString unwritable = folder.filePath(QStringLiteral("missing/folder/Garden.ot2"));
        ExportFiles::setSaveFileChooser([&](const QString&) { return unwritable; });
        QSignalSpy saved(f->storageService.get(), &storage::StorageService::saved);
        QSignalSpy failed(f->mainController.get(), &MainController::writeFailed);
        QVERIFY(!f->mainController->saveCurrentProject());
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.first().first().toString(), unwritable);
        QCOMPARE(saved.count(), 0);
        QCOMPARE(project->name(), QStringLiteral("Draft"));
        QVERIFY(project->filePath().isEmpty());
        QVERIFY(!QFile::exists(unwritable));

        // A cancelled dialog writes nothing either.
        ExportFiles::setSaveFileChooser([](const QString&) { return QString(); });
        QVERIFY(!f->mainController->saveCurrentProject());
        QCOMPARE(project->name(), QStringLiteral("Draft"));
    }

    void openingAnotherProjectWritesNoPendingEdit_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("project file imported") << "file";
        QTest::newRow("file handed over by the desktop") << "handed over";
        QTest::newRow("project read from a device") << "device read";
        QTest::newRow("image from the serial link") << "serial";
        QTest::newRow("copy from the home list") << "copy";
        QTest::newRow("new project") << "new";
    }

    // With edits pending in the open project (a third switch time, another title), any way of
    // opening another project that asks nothing writes none of them: they stay pending until
    // the user saves them, or drops them.
    void openingAnotherProjectWritesNoPendingEdit() {
        QFETCH(QString, way);
        devices::EepromService eeprom;
        devices::EepromService::m_instance = &eeprom;
        eeprom.init();
        ProjectController* open = createEdited(QStringLiteral("Hall"));
        QVERIFY(open);
        storage::Project hall = open->project();
        storage::StorableRef<storage::Program> weekly = hall.data()->channel(0)->program(0);
        weekly->setSwitches({storage::SwitchTime(storage::SwitchTime::Switch, storage::SwitchTime::On, 6 * 3600, 254),
                             storage::SwitchTime(storage::SwitchTime::Switch, storage::SwitchTime::Off, 18 * 3600, 254)});
        QVERIFY(f->storageService->save());
        const QStringList stored = storedRows(storePath(), hall.id());
        QCOMPARE(stored.size(), 3);

        QList<storage::SwitchTime> switches = weekly->switches();
        switches.append(storage::SwitchTime(storage::SwitchTime::Switch, storage::SwitchTime::On, 20 * 3600, 254));
        weekly->setSwitches(switches);
        open->metadataController()->setProjectTitle(QStringLiteral("Pending title"));
        QVERIFY(f->mainController->dirty());

        const devices::Ot2File other = open->toOt2();
        if (way == QLatin1String("file")) {
            QTemporaryDir folder;
            const QString path = folder.filePath(QStringLiteral("Other.ot2"));
            QVERIFY(ProjectFiles::writeProjectFile(path, other));
            QVERIFY(f->mainController->importOt2File(path));
        } else if (way == QLatin1String("handed over")) {
            QVERIFY(QMetaObject::invokeMethod(f->mainController.get(), "receivedOt2File",
                                              Q_ARG(QString, QStringLiteral("Other")), Q_ARG(QString, QString()),
                                              Q_ARG(QByteArray, ProjectFiles::toBytes(other))));
            QVERIFY(f->mainController->importOt2File(QStringLiteral("Other")));
        } else if (way == QLatin1String("device read")) {
            QVERIFY(f->mainController->openReadProject(QStringLiteral("Other"), other));
        } else if (way == QLatin1String("serial")) {
            QSignalSpy display(f->mainController.get(), &MainController::displayOpenedProject);
            f->mainController->openProjectFromBytes(eeprom.projectToBytes(other), Rix3Weekly2);
            QCOMPARE(display.count(), 1);
        } else if (way == QLatin1String("copy")) {
            QVERIFY(f->mainController->duplicate(QStringLiteral("Other")));
        } else {
            QVERIFY(f->mainController->createProject(Rix3Weekly2, QStringLiteral("Other")));
        }
        QVERIFY(f->mainController->currentProject()->id() != hall.id());
        QCOMPARE(storedRows(storePath(), hall.id()), stored);
        QVERIFY(f->mainController->dirty());
        QCOMPARE(hall.projectTitle(), QStringLiteral("Pending title"));
        QCOMPARE(weekly->switches().size(), 3);

        // "Änderungen ignorieren" drops them; nothing of them is written later.
        f->mainController->discardChanges();
        QVERIFY(!f->mainController->dirty());
        QCOMPARE(hall.projectTitle(), QStringLiteral("Hall lights"));
        QCOMPARE(hall.constData()->constChannel(0)->constProgram(0)->switches().size(), 2);
        QVERIFY(f->storageService->save());
        QCOMPARE(storedRows(storePath(), hall.id()), stored);
        devices::EepromService::m_instance = nullptr;
    }

    void importOpensTheProjectUnderTheFilesName() {
        QTemporaryDir folder;
        ProjectController* original = createEdited(QStringLiteral("Source"));
        QVERIFY(original);
        const QString expected =
            describe(*original).replace(QStringLiteral("Source"), QStringLiteral("Plant"));
        const QString path = folder.filePath(QStringLiteral("Plant.OT2"));
        QVERIFY(ProjectFiles::writeProjectFile(path, original->toOt2()));

        QSignalSpy display(f->mainController.get(), &MainController::displayOpenedProject);
        QSignalSpy current(f->mainController.get(), &MainController::currentProjectChanged);
        QVERIFY(f->mainController->importOt2File(path));
        ProjectController* imported = f->mainController->currentProject();
        QVERIFY(imported && imported != original);
        QCOMPARE(describe(*imported), expected);
        QCOMPARE(imported->filePath(), path);
        QCOMPARE(display.count(), 1);
        QCOMPARE(current.count(), 1);
        QCOMPARE(f->projectService->projets().size(), 2);
    }

    void duplicateOpensACopyWithTheSameContent() {
        ProjectController* original = createEdited(QStringLiteral("Lobby"));
        QVERIFY(original);
        const QString expected =
            describe(*original).replace(QStringLiteral("Lobby"), QStringLiteral("Lobby_Copy"));
        f->mainController->setSelectedProjectId(original->id());
        QSignalSpy display(f->mainController.get(), &MainController::displayOpenedProject);
        QVERIFY(f->mainController->duplicate(QStringLiteral("Lobby_Copy")));
        QCOMPARE(f->projectService->projets().size(), 2);
        QCOMPARE(describe(*f->mainController->currentProject()), expected);
        QCOMPARE(display.count(), 1);
    }

    void emailHandsTheProjectFileToTheMailProgram() {
        QTemporaryDir tools;
        QTemporaryDir captured;
        QFile script(tools.filePath(QStringLiteral("xdg-email")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\ncp \"$4\" \"%1/\"\necho \"$2\" > \"%1/subject\"\n")
                         .arg(captured.path())
                         .toUtf8());
        script.close();
        script.setPermissions(script.permissions() | QFile::ExeOwner);
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", tools.path().toUtf8() + ':' + path);

        ProjectController* project = createEdited(QStringLiteral("Mail me"));
        QVERIFY(project);
        const bool sent = f->mainController->sendViaEmail();
        qputenv("PATH", path);
        QVERIFY(sent);
        QTRY_VERIFY(QFile::exists(captured.filePath(QStringLiteral("subject"))));
        QFile attachment(captured.filePath(QStringLiteral("Mail me.ot2")));
        QVERIFY(attachment.open(QIODevice::ReadOnly));
        const QByteArray bytes = attachment.readAll();
        QCOMPARE(bytes, ProjectFiles::toBytes(project->toOt2()));
        devices::Ot2File file;
        QVERIFY(ProjectFiles::read(bytes, &file));
        QCOMPARE(file.ot2Number(), Rix3Weekly2);
    }

    void openingAndClosing() {
        QVERIFY(!f->mainController->sendViaEmail());
        QVERIFY(!f->mainController->saveCurrentProject());
        QString name = QStringLiteral("untouched");
        QFuture<devices::Ot2File> none = f->mainController->currentProjectFile(&name);
        QVERIFY(none.isFinished() && none.isCanceled());
        QCOMPARE(name, QStringLiteral("untouched"));
        QVERIFY(!f->mainController->projectController(4711));

        const storage::Project stored = f->create(QStringLiteral("Stored"));
        std::unique_ptr<ProjectController> loose(f->mainController->projectController(stored.id()));
        QVERIFY(loose && !loose->parent());
        QVERIFY(loose.get() != f->mainController->currentProject());

        f->mainController->setSelectedProjectId(int(stored.id()));
        QVERIFY(f->mainController->openProject());
        QCOMPARE(f->mainController->currentProject()->id(), int(stored.id()));
        QVERIFY(f->mainController->currentProjectFile(&name).result().isValid());
        QCOMPARE(name, QStringLiteral("Stored"));

        // Removing the open project closes it first.
        f->projectService->model()->setSelected(stored.id(), true);
        QSignalSpy current(f->mainController.get(), &MainController::currentProjectChanged);
        f->mainController->remove();
        QVERIFY(!f->mainController->currentProject());
        QCOMPARE(current.count(), 1);

        // A selected project that is gone: nothing open, false.
        QVERIFY(!f->mainController->openProject());

        // A project read from a device opens at once.
        QSignalSpy display(f->mainController.get(), &MainController::displayOpenedProject);
        QVERIFY(f->mainController->openReadProject(QStringLiteral("From device"), loose->toOt2()));
        QCOMPARE(f->mainController->currentProject()->name(), QStringLiteral("From device"));
        QCOMPARE(display.count(), 1);
    }

    // The open project's own remove closes it first: later edits and saves would go nowhere.
    void removingTheOpenProjectThroughItsControllerClosesIt() {
        ProjectController* open = createEdited(QStringLiteral("Doomed"));
        QVERIFY(open);
        const qint64 id = open->id();
        QPointer<ProjectController> watched(open);
        QSignalSpy current(f->mainController.get(), &MainController::currentProjectChanged);
        open->remove();
        QVERIFY(!f->mainController->currentProject());
        QCOMPARE(current.count(), 1);
        QVERIFY(f->projectService->byId(id).isNull());
        QVERIFY(!f->mainController->saveCurrentProject());
        QVERIFY(f->mainController->currentProjectFile(nullptr).isCanceled());
        QTRY_VERIFY(watched.isNull());

        // Another project's controller removes its project without touching the open one.
        ProjectController* kept = createEdited(QStringLiteral("Kept"));
        const storage::Project other = ProjectsFixture::stored(Rix3Weekly2, QStringLiteral("Other"));
        std::unique_ptr<ProjectController> loose(f->mainController->projectController(other.id()));
        QVERIFY(loose);
        loose->remove();
        QCOMPARE(f->mainController->currentProject(), kept);
    }
};

int main(int argc, char* argv[]) {
    if ((argc == 3 && qstrcmp(argv[1], "create") == 0) || (argc == 4 && qstrcmp(argv[2], "read") == 0))
        return runProgram(argc, argv);
    QApplication application(argc, argv);
    TestProjectLifecycle test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_projectlifecycle.moc"
