#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QQuickItem>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QUuid>

#include <optional>

#include <storage/project.h>
#include <storage/projectservice.h>
#include <storage/storageservice.h>
#include <storage/switchtime.h>

#include "fileaccess.h"
#include "viewharness.h"

// The program started on a project store it cannot open: a pop-up tells why in the user's words,
// the first view says why the stored projects are off, and the file stays byte for byte as it
// was. Each start is a child run of this test in a home of its own.

namespace {

// The child run: the cause in this variable, the store prepared in its home (for a full disk,
// beside it, to be put on the disk the child mounts).
const char* const ChildRun = "TARVINO_STORE_CHILD_RUN";
const char* const StashVariable = "TARVINO_STORE_STASH";
const int WeeklyModel = 102;

QString storeFolder()
{
    return QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath(QStringLiteral("Zorvik/TARVINO rix3"));
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Prints what the main window shows at the start and whether the store's file kept its bytes.
int childRun(int argc, char* argv[])
{
    const QByteArray cause = qgetenv(ChildRun);
    const QString store = QDir(storeFolder()).filePath(QStringLiteral("projects.sqlite"));
    QTextStream out(stdout);
    if (cause == "full disk") {
        if (!fileaccess::mountOwnDisk(storeFolder(), 1024 * 1024)) {
            out << "no disk\n";
            return 0;
        }
        if (!QFile::copy(qEnvironmentVariable(StashVariable), store))
            return 2;
        fileaccess::fillDisk(storeFolder());
    }
    std::optional<fileaccess::PermissionBitsBind> bound;
    if (cause == "read-only folder")
        bound.emplace();
    const QByteArray before = contentOf(store);
    QApplication application(argc, argv);
    {
        ViewHarness harness;
        if (!harness.loadMain())
            return 3;
        const QObject* popup = harness.waitForPopup(QStringLiteral("storeUnavailablePopup"));
        const QQuickItem* button = harness.findByName(QStringLiteral("storedProjectsButton"));
        if (!popup || !button)
            return 4;
        out << "popup: " << popup->property("contentText").toString() << '\n'
            << "notice: " << ViewHarness::text(harness.findByName(QStringLiteral("storedProjectsNotice"))) << '\n'
            << "button: " << (button->isEnabled() ? "on" : "off") << '\n'
            << "offences: " << harness.offences().size() << '\n';
    }
    out << "file: " << (contentOf(store) == before ? "unchanged" : "changed") << '\n';
    return 0;
}

// A store with one project of a hundred switch times, as the program writes it.
bool makeStore(const QString& path)
{
    storage::StorageService service;
    storage::StorageService::m_instance = &service;
    bool made = false;
    if (service.open(path)) {
        storage::ProjectService projects;
        storage::ProjectService::m_instance = &projects;
        storage::Project project(WeeklyModel, QStringLiteral("Halle"));
        QList<storage::SwitchTime> switches;
        for (int minute = 0; minute < 100; ++minute)
            switches.append(storage::SwitchTime(storage::SwitchTime::Switch, storage::SwitchTime::On, minute * 60, 254));
        project.data()->channel(0)->program(0)->setSwitches(switches);
        made = projects.init() && project.store();
        storage::ProjectService::m_instance = nullptr;
    }
    storage::StorageService::m_instance = nullptr;
    return made;
}

bool setSchemaVersion(const QString& path, int version)
{
    const QString name = QStringLiteral("future");
    bool set = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        set = db.open() && QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = %1").arg(version));
    }
    QSqlDatabase::removeDatabase(name);
    return set;
}

} // namespace

class TestViewUnopenedStore : public QObject {
    Q_OBJECT

private slots:
    void eachCauseIsToldAndTheFileKept_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only folder") << "read-only folder" << "Die Datei \"%1\" oder ihr Ordner ist schreibgeschützt.";
        QTest::newRow("full disk") << "full disk" << "Der Datenträger mit der Datei \"%1\" ist voll.";
        QTest::newRow("newer version")
            << "newer version" << "Die Datei \"%1\" wurde von einer neueren Version des Programms geschrieben.";
        QTest::newRow("truncated") << "truncated" << "Die Datei \"%1\" ist beschädigt.";
        QTest::newRow("random bytes") << "random bytes" << "Die Datei \"%1\" ist beschädigt.";
    }

    void eachCauseIsToldAndTheFileKept()
    {
        QFETCH(QString, cause);
        QFETCH(QString, reason);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
            const QString folder = home.filePath(QLatin1String(variable));
            QVERIFY(QDir().mkpath(folder));
            environment.insert(QLatin1String(variable), folder);
        }
        const QString folder = home.filePath(QStringLiteral("XDG_DATA_HOME/Zorvik/TARVINO rix3"));
        QVERIFY(QDir().mkpath(folder));
        const QString store = QDir(folder).filePath(QStringLiteral("projects.sqlite"));
        const QString stash = home.filePath(QStringLiteral("stash.sqlite"));
        QVERIFY(makeStore(cause == QLatin1String("full disk") ? stash : store));
        QFile file(store);
        if (cause == QLatin1String("newer version")) {
            QVERIFY(setSchemaVersion(store, 2));
        } else if (cause == QLatin1String("truncated")) {
            QVERIFY(file.resize(file.size() / 2));
        } else if (cause == QLatin1String("random bytes")) {
            QVERIFY(file.open(QIODevice::WriteOnly));
            for (int block = 0; block < 64; ++block)
                file.write(QUuid::createUuid().toRfc4122().repeated(32));
            file.close();
        } else if (cause == QLatin1String("read-only folder")) {
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        }

        environment.insert(QLatin1String(ChildRun), cause);
        environment.insert(QLatin1String(StashVariable), stash);
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath());
        const bool finished = child.waitForFinished(120000);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(finished);
        QCOMPARE(child.exitCode(), 0);
        const QString shown = QString::fromUtf8(child.readAllStandardOutput());
        if (shown == QLatin1String("no disk\n"))
            QSKIP("The system lets this test mount no disk of its own");
        const QString why = reason.arg(store);
        QCOMPARE(shown, QStringLiteral("popup: Die gespeicherten Projekte können nicht geöffnet werden. %1 Die Datei "
                                       "bleibt unverändert.\n"
                                       "notice: Gespeicherte Projekte sind nicht verfügbar: %1\n"
                                       "button: off\n"
                                       "offences: 0\n"
                                       "file: unchanged\n")
                            .arg(why));
    }
};

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsSet(ChildRun))
        return childRun(argc, argv);
    QApplication application(argc, argv);
    TestViewUnopenedStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_view_unopenedstore.moc"
