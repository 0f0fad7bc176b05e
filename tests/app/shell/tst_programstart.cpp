#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <core/settingsvaluecodec.h>
#include <devices/deviceservice.h>
#include <devices/iniwritter.h>
#include <devices/ot2file.h>
#include <utils/simplecrypt.h>

#include "cloudcredentials.h"

#include <fcntl.h>
#include <unistd.h>

// The built program itself, started as a user starts it: with a project file named on the command
// line it stores that project once; without one it stores nothing. Each run gets a home of its
// own. The program runs until its main window is loaded and the event loop runs (it says so in
// its log); then the test ends it, as the desktop session would.

namespace {

const QByteArray Loaded = "Main window loaded";

struct Run {
    QStringList projects;
    int switchTimes = -1;
    QString failure;
};

class ProgramHome {
public:
    ProgramHome()
    {
        for (const char* folder : {"home", "config", "data", "cache", "runtime"})
            QDir(m_root.path()).mkpath(QLatin1String(folder));
        QFile::setPermissions(path("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString path(const char* folder) const { return QDir(m_root.path()).filePath(QLatin1String(folder)); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), path("home"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path("config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), path("data"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), path("cache"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("runtime"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return environment;
    }

    // The program's settings file.
    QString settingsFile() const { return QDir(path("config")).filePath(QStringLiteral("Zorvik/TARVINO rix3.conf")); }

    // A value of the program's settings store, as the settings service writes it.
    QString setting(const QString& key) const
    {
        const QSettings store(settingsFile(), QSettings::IniFormat);
        return store.value(key).toString();
    }

    // Stores a value as the settings service does, before the program starts.
    void storeSetting(const QString& key, const QVariant& value) const
    {
        QSettings store(settingsFile(), QSettings::IniFormat);
        store.setValue(key, core::SettingsValueCodec::encode(value));
    }

    // The text of the program's log files (written while debugMode is on).
    QByteArray logs() const
    {
        QByteArray text;
        QDirIterator found(path("data"), {QStringLiteral("*.log")}, QDir::Files, QDirIterator::Subdirectories);
        while (found.hasNext()) {
            QFile file(found.next());
            if (file.open(QIODevice::ReadOnly))
                text += file.readAll();
        }
        return text;
    }

    // The projects in the program's store.
    Run stored() const
    {
        Run run;
        QDirIterator found(path("data"), {QStringLiteral("projects.sqlite")}, QDir::Files, QDirIterator::Subdirectories);
        if (!found.hasNext()) {
            run.failure = QStringLiteral("no projects.sqlite");
            return run;
        }
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("program"));
            db.setDatabaseName(found.next());
            if (db.open()) {
                QSqlQuery query(db);
                query.exec(QStringLiteral("SELECT name FROM projects ORDER BY id"));
                while (query.next())
                    run.projects.append(query.value(0).toString());
                query.exec(QStringLiteral("SELECT COUNT(*) FROM switch_times WHERE channel >= 0"));
                if (query.next())
                    run.switchTimes = query.value(0).toInt();
            } else {
                run.failure = QStringLiteral("the store does not open");
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("program"));
        return run;
    }

private:
    QTemporaryDir m_root;
};

// Starts the program, waits until its main window is loaded and ends it; what it wrote to its
// standard output and error goes to output.
// The program's own file, or a shell that starts it (with exec, so that ending it ends the program).
QString runProgram(const ProgramHome& home, const QStringList& arguments, QByteArray* output = nullptr,
                   const QString& executable = QStringLiteral(TARVINO_PROGRAM))
{
    QProcess program;
    program.setProcessEnvironment(home.environment());
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(executable, arguments);
    if (!program.waitForStarted(60000))
        return QStringLiteral("the program does not start");
    QByteArray log;
    while (!log.contains(Loaded) && program.state() == QProcess::Running && program.waitForReadyRead(120000))
        log += program.readAllStandardOutput();
    if (!log.contains(Loaded)) {
        program.kill();
        program.waitForFinished();
        return QStringLiteral("the main window was not loaded:\n") + QString::fromLocal8Bit(log + program.readAllStandardOutput());
    }
    program.terminate();
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
    }
    if (output)
        *output = log + program.readAllStandardOutput();
    return {};
}

} // namespace

class TestProgramStart : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_devices.init(QStringLiteral(":/data/devices.json"));
        devices::DeviceService::m_instance = &m_devices;
    }

    void projectFileOnTheCommandLineIsStoredOnce()
    {
        ProgramHome home;
        const QString path = QDir(home.path("home")).filePath(QStringLiteral("Cmdline.ot2"));
        devices::Ot2File file(104);
        file.fitToDevice(m_devices.deviceByOt2Number(104));
        file.setName(QStringLiteral("Hall"));
        file.metadata().projectTitle = QStringLiteral("Beleuchtung Halle 3");
        devices::Ot2File::SwitchTime on;
        on.state = 1;
        on.startDays = 254;
        on.startTime = 6 * 3600;
        file.channels()[0].programs[0].switches.append(on);
        devices::IniWritter writer(path);
        file.save(writer);
        QVERIFY(writer.end());

        const QString failure = runProgram(home, {path});
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const Run run = home.stored();
        QVERIFY2(run.failure.isEmpty(), qPrintable(run.failure));
        QCOMPARE(run.projects, QStringList{QStringLiteral("Cmdline")});
        QCOMPARE(run.switchTimes, 1);
        // The home is new: the terms pop-up was open beside the imported project and nobody
        // accepted it.
        QVERIFY(home.setting(QStringLiteral("settings/AcceptedTermsAndConditions")) != QStringLiteral("1_true"));
    }

    // A file whose name is no valid UTF-8 (a Latin-1 "ä", as older systems wrote it) opens from
    // the command line all the same.
    void aFileNameThatIsNoUtf8OpensFromTheCommandLine()
    {
        ProgramHome home;
        devices::Ot2File file(104);
        file.fitToDevice(m_devices.deviceByOt2Number(104));
        const QByteArray text = file.toText();
        const QByteArray path = QFile::encodeName(home.path("home")) + "/Pl\xe4ne.ot2";
        const int descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(descriptor >= 0);
        QCOMPARE(::write(descriptor, text.constData(), size_t(text.size())), ssize_t(text.size()));
        ::close(descriptor);

        // Arguments of QProcess are UTF-8: the shell makes the byte.
        const QString failure =
            runProgram(home,
                       {QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$1/Pl$(printf '\\344')ne.ot2\""),
                        QStringLiteral(TARVINO_PROGRAM), home.path("home")},
                       nullptr, QStringLiteral("/bin/sh"));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const Run run = home.stored();
        QVERIFY2(run.failure.isEmpty(), qPrintable(run.failure));
        QCOMPARE(run.projects, QStringList{QFile::decodeName("Pl\xe4ne")});
    }

    void withoutAFileNothingIsStored()
    {
        ProgramHome home;
        const QString failure = runProgram(home, {});
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const Run run = home.stored();
        QVERIFY2(run.failure.isEmpty(), qPrintable(run.failure));
        QCOMPARE(run.projects, QStringList());
        QCOMPARE(run.switchTimes, 0);
    }

    // The remembered cloud credentials reach no output of the program, plain or scrambled: not
    // its standard streams, not its log (what the user exports) with debugMode on. Their file is
    // closed to other users, also when an earlier run left it open.
    void rememberedCredentialsAppearInNoOutput()
    {
        ProgramHome home;
        const utils::SimpleCrypt crypt(CloudCredentials::ScrambleKey);
        const QStringList plain{QStringLiteral("anna@example.com"), QStringLiteral("Geheim-42!"),
                                QStringLiteral("gw-admin"), QStringLiteral("gw-Geheim")};
        QStringList scrambled;
        for (const QString& text : plain)
            scrambled << crypt.encryptToString(text);
        home.storeSetting(QStringLiteral("debugMode"), true);
        home.storeSetting(QString::fromLatin1(CloudCredentials::UsernameKey), scrambled.at(0));
        home.storeSetting(QString::fromLatin1(CloudCredentials::PasswordKey), scrambled.at(1));
        home.storeSetting(QString::fromLatin1(CloudCredentials::GatewaysKey),
                          QVariantMap{{QStringLiteral("KQ-1001"), QStringList{scrambled.at(2), scrambled.at(3)}}});
        const QFile::Permissions openToAll = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
        QVERIFY(QFile::setPermissions(home.settingsFile(), openToAll));

        QByteArray output;
        const QString failure = runProgram(home, {}, &output);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const QByteArray log = home.logs();
        // Both outputs are there, and name what they keep quiet about.
        QVERIFY(output.contains("Restore setting : cloudPassword = (hidden)"));
        QVERIFY(log.contains(Loaded));
        for (const QString& secret : plain + scrambled) {
            QVERIFY2(!output.contains(secret.toUtf8()), qPrintable(QStringLiteral("output holds ") + secret));
            QVERIFY2(!log.contains(secret.toUtf8()), qPrintable(QStringLiteral("log holds ") + secret));
        }
        QCOMPARE(home.setting(QString::fromLatin1(CloudCredentials::PasswordKey)), QStringLiteral("10_") + scrambled.at(1));
        QCOMPARE(QFile::permissions(home.settingsFile()),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    }

private:
    devices::DeviceService m_devices;
};

QTEST_GUILESS_MAIN(TestProgramStart)
#include "tst_programstart.moc"
