#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <encrypter/ftpservice.h>

#include "ftptestserver.h"
#include "httpstestserver.h"
#include "installerfile.h"
#include "messagelog.h"
#include "softwareupdateservice.h"
#include "testcertificates.h"
#include "updatefixture.h"
#include "updatescripts.h"

using encrypter::FtpService;

// The update check and download against real servers on 127.0.0.1: ProFTPD with explicit TLS
// and Python's HTTPS server, both with a server certificate of the test CA, which stands for the
// root the program carries: the test loads it into the certificate store as "root_ca.pem". A
// second HTTPS server has a certificate of another CA, which stands for a public one.

namespace {

constexpr int Timeout = 60000;
constexpr auto Executable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                            QFile::WriteUser | QFile::ExeUser | QFile::ReadGroup | QFile::ExeGroup |
                            QFile::ReadOther | QFile::ExeOther;
constexpr auto Readable = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser |
                          QFile::ReadGroup | QFile::ReadOther;

// A script of that many random bytes more, as an installer looks to the download.
QByteArray randomInstaller(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (char& byte : data)
        byte = static_cast<char>(QRandomGenerator::global()->bounded(256));
    return "#!/bin/sh\nexit 0\n" + data;
}

QString certificateStore()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/certificates");
}

QByteArray info(const QString& version, const QString& file, const QJsonObject& facts = {})
{
    QJsonObject entry = facts;
    entry.insert(QStringLiteral("version"), version);
    entry.insert(QStringLiteral("file"), file);
    return QJsonDocument(QJsonObject{{QStringLiteral("x64"), entry}}).toJson();
}

QJsonObject factsOf(const QByteArray& installer)
{
    return {{QStringLiteral("sha256"), QString::fromLatin1(sha256(installer).toHex())},
            {QStringLiteral("size"), installer.size()}};
}

// The file names of ProFTPD's transfer log, in their order.
QStringList transferredFiles(const FtpTestServer& server)
{
    QStringList names;
    for (const QByteArray& line : server.transferLog().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 8)
            names << QFileInfo(QString::fromUtf8(fields.at(8))).fileName();
    }
    return names;
}

QStringList requestedFiles(const HttpsTestServer& server)
{
    QStringList names;
    for (const QString& path : server.requests())
        names << QFileInfo(path).fileName();
    return names;
}

// Every file below the folder with its mode, by its path inside the folder.
QMap<QString, QFile::Permissions> modesBelow(const QString& folder)
{
    QMap<QString, QFile::Permissions> modes;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        modes.insert(QDir(folder).relativeFilePath(path), files.fileInfo().permissions());
    }
    return modes;
}

} // namespace

class TestSoftwareUpdateFlow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setApplicationNames();
        QVERIFY(installFolder.isValid());
        QVERIFY(carried.isValid());
        QVERIFY2(certificates.create(), qPrintable(certificates.errorString()));
        QVERIFY(QFile::copy(certificates.caCertificate(), carriedRoot()));
        QVERIFY2(ftps.start(certificates), qPrintable(ftps.errorString()));
        QVERIFY2(https.start(certificates.serverCertificate(), certificates.serverKey()),
                 qPrintable(https.errorString()));
        QVERIFY2(publicHttps.start(certificates.unrelatedServerCertificate(), certificates.unrelatedServerKey()),
                 qPrintable(publicHttps.errorString()));
        QFile unrelated(certificates.unrelatedCaCertificate());
        QVERIFY(unrelated.open(QIODevice::ReadOnly));
        publicCa = QSslCertificate(&unrelated, QSsl::Pem);
    }

    void init()
    {
        QVERIFY(QDir(updateFolder()).removeRecursively());
        QVERIFY(QDir(certificateStore()).removeRecursively());
        settings = std::make_unique<UpdateSettings>();
        startFtpService(true);
        createService();
    }

    void cleanup()
    {
        service.reset();
        ftpService.reset();
        settings.reset();
    }

    void upToDateRecordsTheDay_data() { transports(); }
    void upToDateRecordsTheDay()
    {
        QFETCH(QString, transport);
        offer(transport, "1.0.32");
        const QStringList before = requests(transport);
        QSignalSpy shown(service.get(), &SoftwareUpdateService::showSoftwareUpdate);
        service->checkForSoftwareUpdate();
        QTRY_COMPARE_WITH_TIMEOUT(settings->lastChecked().toString(), today(), Timeout);
        QCOMPARE(service->infoVersion(), QStringLiteral("1.0.32"));
        QTRY_COMPARE(newRequests(transport, before), QStringList{"info.json"});
        QVERIFY(updateFiles(QStringLiteral("Tarvino_*")).isEmpty());
        QCOMPARE(shown.count(), 0);
    }

    void newerVersionIsDownloaded_data() { transports(); }
    void newerVersionIsDownloaded()
    {
        QFETCH(QString, transport);
        offer(transport, "1.0.33");
        const QStringList before = requests(transport);
        downloadOffered();
        const QStringList pending = updateFiles(QStringLiteral("Tarvino_*.exe"));
        QCOMPARE(pending.size(), 1);
        const QRegularExpression name(QStringLiteral("^Tarvino_1\\.0\\.33_%1_\\d{6}_x64\\.exe$").arg(today()));
        QVERIFY2(name.match(pending.first()).hasMatch(), qPrintable(pending.first()));
        const QString path = QDir(updateFolder()).filePath(pending.first());
        QCOMPARE(sha256(fileContent(path)), sha256(installer));
        QCOMPARE(QFileInfo(path).permissions(), Executable);
        QCOMPARE(InstallerFile(path).recordedSha256(), sha256(installer).toHex());
        QVERIFY(updateFiles(QStringLiteral("*.dat")).isEmpty());
        QVERIFY(!settings->lastChecked().isValid());
        QTRY_COMPARE(newRequests(transport, before), QStringList({"info.json", "installer.bin"}));
    }

    // Downloaded, checked against info.json, handed to the updater, installed, and started again.
    void wholeUpdate_data() { transports(); }
    void wholeUpdate()
    {
        QFETCH(QString, transport);
        QTemporaryDir records;
        const UpdateScripts scripts(installFolder.path(), records.path());
        QVERIFY(scripts.writeInstalled(0));
        service->setUpdaterLayout(scripts.layout());
        installer = scripts.installer(0);
        QVERIFY(addFile(transport, QStringLiteral("app/installer.bin"), installer));
        addInfo(transport, info(QStringLiteral("1.0.33"), url(transport, QStringLiteral("app/installer.bin")),
                                factsOf(installer)));
        downloadOffered();

        QTimer::singleShot(0, service.get(), &SoftwareUpdateService::startUpdater);
        QCOMPARE(runUntilQuit(Timeout), 0);
        const QString started = scripts.record(QStringLiteral("program.started"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(started), Timeout);
        QTRY_COMPARE(fileContent(started), QByteArray("after the updater\n"));
        QVERIFY(QFile::exists(scripts.record(QStringLiteral("uninstall.args"))));
        QCOMPARE(fileContent(scripts.record(QStringLiteral("install.args"))),
                 QStringLiteral("--script=%1/updater/auto_install.qs\n").arg(updateFolder()).toUtf8());
        QCOMPARE(fileContent(QDir(installFolder.path()).filePath(QStringLiteral("version.txt"))),
                 QByteArray("1.0.33\n"));

        // Every file the update stored: programs executable, nothing writable by others.
        const QMap<QString, QFile::Permissions> update = modesBelow(updateFolder());
        const QString pending = updateFiles(QStringLiteral("Tarvino_*.exe")).value(0);
        const QMap<QString, QFile::Permissions> expected{
            {pending, Executable},
            {pending + QStringLiteral(".sha256"), Readable},
            {QStringLiteral("changelog.txt"), Readable},
            {QStringLiteral("updateLog.txt"), Readable},
            {QStringLiteral("updater/auto_install.qs"), Readable},
            {QStringLiteral("updater/auto_uninstall.qs"), Readable},
            {QStringLiteral("updater/updater.pid"), Readable},
            {QStringLiteral("updater/") + updaterProgram(QStringLiteral("updater")), Executable},
            {QStringLiteral("updater/") + updaterProgram(QStringLiteral("update-watcher")), Executable}};
        QCOMPARE(update, expected);
        QCOMPARE(modesBelow(certificateStore()),
                 (QMap<QString, QFile::Permissions>{{QStringLiteral("root_ca.pem"), Readable}}));
    }

    void restartReusesThePendingInstaller_data() { transports(); }
    void restartReusesThePendingInstaller()
    {
        QFETCH(QString, transport);
        offer(transport, "1.0.33");
        downloadOffered();
        const QStringList pending = updateFiles(QStringLiteral("Tarvino_*.exe"));

        restartOffersThePendingInstaller(transport);
        QCOMPARE(updateFiles(QStringLiteral("Tarvino_*.exe")), pending);
        QVERIFY(!settings->lastChecked().isValid());
    }

    void newerOfferReplacesThePendingInstaller_data() { transports(); }
    void newerOfferReplacesThePendingInstaller()
    {
        QFETCH(QString, transport);
        offer(transport, "1.0.33");
        downloadOffered();

        createService();
        offer(transport, "1.0.34");
        const QStringList before = requests(transport);
        downloadOffered();
        QCOMPARE(updateFiles(QStringLiteral("Tarvino_*")).size(), 2);
        const QStringList pending = updateFiles(QStringLiteral("Tarvino_*.exe"));
        QCOMPARE(pending.size(), 1);
        QVERIFY2(pending.first().startsWith(QLatin1String("Tarvino_1.0.34_")), qPrintable(pending.first()));
        QTRY_COMPARE(newRequests(transport, before), QStringList({"info.json", "installer.bin"}));
    }

    void shortPendingNameIsLeftAlone_data() { transports(); }
    void shortPendingNameIsLeftAlone()
    {
        QFETCH(QString, transport);
        const QString shortName = QStringLiteral("Tarvino_1.0.33_x64.exe");
        QVERIFY(writeFile(QDir(updateFolder()).filePath(shortName), "kept"));
        offer(transport, "1.0.33");
        downloadOffered();
        QCOMPARE(fileContent(QDir(updateFolder()).filePath(shortName)), QByteArray("kept"));
        QCOMPARE(updateFiles(QStringLiteral("Tarvino_*.exe")).size(), 2);
    }

    void checkedOnceADayWithoutForce_data() { transports(); }
    void checkedOnceADayWithoutForce()
    {
        QFETCH(QString, transport);
        offer(transport, "1.0.32");
        service->setForceOnlineSoftwareUpdateSearch(false);
        settings->setLastChecked(today());
        const QStringList before = requests(transport);
        const int sessions = ftps.serverLog().count("FTP session opened");
        MessageLog log;
        service->checkForSoftwareUpdate();
        QTRY_COMPARE(log.count(QStringLiteral("it was already checked today")), 1);
        QCOMPARE(log.count(QStringLiteral("Check for software update...")), 0);
        QTRY_COMPARE(newRequests(transport, before), QStringList());
        QCOMPARE(ftps.serverLog().count("FTP session opened"), sessions);
    }

    // A pending installer is reused only while it matches the SHA-256 recorded at its download.
    void pendingInstallerForcesTheCheck_data()
    {
        QTest::addColumn<QString>("transport");
        QTest::addColumn<bool>("altered");
        QTest::newRow("ftps") << "ftps" << false;
        QTest::newRow("https") << "https" << false;
        QTest::newRow("ftps, altered since") << "ftps" << true;
        QTest::newRow("https, altered since") << "https" << true;
    }
    void pendingInstallerForcesTheCheck()
    {
        QFETCH(QString, transport);
        QFETCH(bool, altered);
        offer(transport, "1.0.33");
        service->setForceOnlineSoftwareUpdateSearch(false);
        settings->setLastChecked(today());
        const QString name = QStringLiteral("Tarvino_1.0.33_07122026_101500_x64.exe");
        QVERIFY(plantPendingInstaller(name, installer));
        if (altered)
            QVERIFY(writeFile(QDir(updateFolder()).filePath(name), "#!/bin/sh\necho changed\n"));
        if (!altered) {
            restartOffersThePendingInstaller(transport);
            return;
        }
        const QStringList before = requests(transport);
        MessageLog log;
        downloadOffered();
        QCOMPARE(log.count(QStringLiteral("The pending installer")), 1);
        QTRY_COMPARE(newRequests(transport, before), QStringList({"info.json", "installer.bin"}));
        const QStringList pending = updateFiles(QStringLiteral("Tarvino_*.exe"));
        QCOMPARE(pending.size(), 1);
        QVERIFY(pending.first() != name);
        QCOMPARE(sha256(fileContent(QDir(updateFolder()).filePath(pending.first()))), sha256(installer));
    }

    // An error page is never taken for info.json or for the installer, nor is a redirect, which
    // is not followed even to the file.
    void httpErrorStatusFailsTheTransfer_data()
    {
        QTest::addColumn<QString>("infoPath");
        QTest::addColumn<QString>("installerPath");
        QTest::addColumn<QString>("failure");
        QTest::newRow("info.json, 404") << "app/missing/" << QString() << "Failed to retrieve info file";
        QTest::newRow("info.json, 500") << "status/500/app/" << QString() << "Failed to retrieve info file";
        QTest::newRow("installer, 404") << "app/" << "app/missing.bin" << "Failed to retrieve installer file";
        QTest::newRow("installer, 500") << "app/" << "status/500/installer.bin"
                                        << "Failed to retrieve installer file";
        QTest::newRow("info.json, 307") << "redirect/307/app/" << QString() << "Failed to retrieve info file";
        QTest::newRow("installer, 307") << "app/" << "redirect/307/app/installer.bin"
                                        << "Failed to retrieve installer file";
        QTest::newRow("installer, 302") << "app/" << "redirect/302/app/installer.bin"
                                        << "Failed to retrieve installer file";
    }
    void httpErrorStatusFailsTheTransfer()
    {
        QFETCH(QString, infoPath);
        QFETCH(QString, installerPath);
        QFETCH(QString, failure);
        QVERIFY(https.addFile(QStringLiteral("app/installer.bin"), randomInstaller(1024)));
        QVERIFY(https.addFile(QStringLiteral("app/info.json"),
                              info(QStringLiteral("1.0.33"), https.url(installerPath))));
        service->setSoftwareUpdateEndpoint(https.url(infoPath));
        const QStringList before = requests(QStringLiteral("https"));
        MessageLog log;
        QSignalSpy shown(service.get(), &SoftwareUpdateService::showSoftwareUpdate);
        service->checkForSoftwareUpdate();
        QTRY_COMPARE_WITH_TIMEOUT(log.count(failure), 1, Timeout);
        QCOMPARE(log.count(QStringLiteral("finished with error 22 HTTP status")) +
                     log.count(QStringLiteral("finished with error 22 The requested URL returned error")),
                 1);
        QTest::qWait(100);
        QCOMPARE(shown.count(), 0);
        QVERIFY(updateFiles(QStringLiteral("*")).isEmpty());
        QVERIFY(!settings->lastChecked().isValid());
        QCOMPARE(service->infoVersion(), installerPath.isEmpty() ? QString() : QStringLiteral("1.0.33"));
        QCOMPARE(newRequests(QStringLiteral("https"), before).size(), installerPath.isEmpty() ? 1 : 2);
    }

    // A download that is not the installer offered, or no program at all, is deleted and never
    // offered. Without "sha256" in info.json only the content tells an installer from anything
    // else a server sends with success, an empty answer or a web page.
    void downloadThatIsNoInstallerIsRefused_data()
    {
        QTest::addColumn<QString>("transport");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QJsonObject>("facts");
        QTest::addColumn<QString>("reason");
        const QByteArray script = randomInstaller(64 * 1024);
        QJsonObject wrongSha256 = factsOf(script);
        wrongSha256.insert(QStringLiteral("sha256"), QString::fromLatin1(sha256("another installer").toHex()));
        QJsonObject wrongSize = factsOf(script);
        wrongSize.insert(QStringLiteral("size"), script.size() + 1);
        const QByteArray page = "<!DOCTYPE html>\n<html><body>Download</body></html>\n";
        const QString notAProgram = QStringLiteral("it is neither an ELF program nor a script");
        for (const char* transport : {"ftps", "https"}) {
            QTest::addRow("%s, wrong SHA-256", transport) << transport << script << wrongSha256 << "its SHA-256 is";
            QTest::addRow("%s, wrong size", transport) << transport << script << wrongSize << "bytes, info.json says";
            QTest::addRow("%s, empty", transport) << transport << QByteArray() << QJsonObject() << "it is empty";
            QTest::addRow("%s, web page", transport) << transport << page << QJsonObject() << notAProgram;
        }
        QTest::newRow("https, script without its interpreter")
            << "https" << QByteArray("#!/nonexistent/sh\nexit 0\n") << QJsonObject()
            << "its interpreter \"/nonexistent/sh\" cannot be started";
    }
    void downloadThatIsNoInstallerIsRefused()
    {
        QFETCH(QString, transport);
        QFETCH(QByteArray, content);
        QFETCH(QJsonObject, facts);
        QFETCH(QString, reason);
        QVERIFY(addFile(transport, QStringLiteral("app/installer.bin"), content));
        addInfo(transport, info(QStringLiteral("1.0.33"), url(transport, QStringLiteral("app/installer.bin")), facts));
        const QStringList before = requests(transport);
        MessageLog log;
        QSignalSpy shown(service.get(), &SoftwareUpdateService::showSoftwareUpdate);
        service->checkForSoftwareUpdate();
        QTRY_COMPARE_WITH_TIMEOUT(log.count(QStringLiteral("The downloaded installer")), 1, Timeout);
        QCOMPARE(log.count(reason), 1);
        QTest::qWait(100);
        QCOMPARE(shown.count(), 0);
        QVERIFY(updateFiles(QStringLiteral("*")).isEmpty());
        QVERIFY(!settings->lastChecked().isValid());
        QTRY_COMPARE(newRequests(transport, before), QStringList({"info.json", "installer.bin"}));
    }

    // Facts that cannot be checked refuse the offer; the day counts as checked.
    void unusableInfoIsRefused_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QJsonObject>("facts");
        QTest::addColumn<QString>("warning");
        const QJsonObject none;
        QTest::newRow("path in the version") << "9.0/../../../../../escape" << none << "Refused the version";
        QTest::newRow("slash in the version") << "1.0.33/x" << none << "Refused the version";
        QTest::newRow("dots as version") << ".." << none << "Refused the version";
        QTest::newRow("empty number") << "1..33" << none << "Refused the version";
        QTest::newRow("sha256 too short") << "1.0.33" << QJsonObject{{"sha256", "abc"}} << "Refused the sha256 tag";
        QTest::newRow("sha256 no string") << "1.0.33" << QJsonObject{{"sha256", 12}} << "Refused the sha256 tag";
        QTest::newRow("negative size") << "1.0.33" << QJsonObject{{"size", -1}} << "Refused the size tag";
        QTest::newRow("size no number") << "1.0.33" << QJsonObject{{"size", "12"}} << "Refused the size tag";
    }
    void unusableInfoIsRefused()
    {
        QFETCH(QString, version);
        QFETCH(QJsonObject, facts);
        QFETCH(QString, warning);
        QVERIFY(https.addFile(QStringLiteral("app/installer.bin"), installer));
        addInfo(QStringLiteral("https"), info(version, https.url(QStringLiteral("app/installer.bin")), facts));
        const QStringList before = requests(QStringLiteral("https"));
        const QDir dataFolder(QFileInfo(updateFolder()).path());
        const QStringList dataEntries = dataFolder.entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        MessageLog log;
        service->checkForSoftwareUpdate();
        QTRY_COMPARE_WITH_TIMEOUT(settings->lastChecked().toString(), today(), Timeout);
        QCOMPARE(log.count(warning), 1);
        QVERIFY(service->infoVersion().isEmpty());
        QCOMPARE(newRequests(QStringLiteral("https"), before), QStringList{"info.json"});
        QCOMPARE(dataFolder.entryList(QDir::NoDotAndDotDot | QDir::AllEntries), dataEntries);
        QVERIFY(updateFiles(QStringLiteral("*")).isEmpty());
    }

    void infoFactsWithCapitalsAreAccepted()
    {
        installer = randomInstaller(1000);
        QVERIFY(https.addFile(QStringLiteral("app/installer.bin"), installer));
        QJsonObject facts = factsOf(installer);
        facts.insert(QStringLiteral("sha256"), facts.value(QStringLiteral("sha256")).toString().toUpper());
        addInfo(QStringLiteral("https"),
                info(QStringLiteral("1.0.33-2"), https.url(QStringLiteral("app/installer.bin")), facts));
        downloadOffered();
    }

    // The download server's login goes to the endpoint's own FTP server only.
    void credentialsStayOnTheEndpointServer_data()
    {
        QTest::addColumn<QString>("transport");
        QTest::addColumn<QString>("installerUrl");
        QTest::addColumn<bool>("downloaded");
        const QString ftpInstaller = ftps.url(QStringLiteral("app/installer.bin"));
        const QString httpsInstaller = https.url(QStringLiteral("app/installer.bin"));
        const auto otherHost = [](QString url) {
            return url.replace(QStringLiteral("127.0.0.1"), QStringLiteral("localhost"));
        };
        QTest::newRow("ftps, another host") << "ftps" << otherHost(ftpInstaller) << false;
        QTest::newRow("ftps endpoint, https installer") << "ftps" << httpsInstaller << true;
        QTest::newRow("https, same host") << "https" << httpsInstaller << true;
        QTest::newRow("https, another host") << "https" << otherHost(httpsInstaller) << true;
    }
    void credentialsStayOnTheEndpointServer()
    {
        QFETCH(QString, transport);
        QFETCH(QString, installerUrl);
        QFETCH(bool, downloaded);
        installer = randomInstaller(4096);
        QVERIFY(ftps.addFile(QStringLiteral("app/installer.bin"), installer));
        QVERIFY(https.addFile(QStringLiteral("app/installer.bin"), installer));
        addInfo(transport, info(QStringLiteral("1.0.33"), installerUrl));
        const QByteArray ftpLogBefore = ftps.serverLog();
        const QStringList authorizationsBefore = https.authorizations();
        MessageLog log;
        service->checkForSoftwareUpdate();
        if (downloaded) {
            QTRY_COMPARE_WITH_TIMEOUT(updateFiles(QStringLiteral("Tarvino_*.exe")).size(), 1, Timeout);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(log.count(QStringLiteral("Failed to retrieve installer file")), 1, Timeout);
            QVERIFY(updateFiles(QStringLiteral("*")).isEmpty());
        }
        QCOMPARE(https.authorizations(), authorizationsBefore);
        const QByteArray sessions = ftps.serverLog().mid(ftpLogBefore.size());
        const QByteArray accountLogins = "USER " + ftps.user().toUtf8() + ": Login successful";
        QCOMPARE(sessions.count(accountLogins), transport == QLatin1String("ftps") ? 1 : 0);
        if (!downloaded)
            QTRY_VERIFY(ftps.serverLog().mid(ftpLogBefore.size()).contains("USER anonymous"));
    }

    // Connecting, and then the answer, are bounded: the check fails and the queue moves on.
    void silentServerEndsWithinTheTimeout_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("error");
        QTest::newRow("no greeting") << "ftp" << "finished with error 28 ";
        QTest::newRow("no TLS handshake") << "https" << "finished with error 28 ";
        QTest::newRow("no answer to the request") << "silent" << "finished with error 28 Operation too slow";
    }
    void silentServerEndsWithinTheTimeout()
    {
        QFETCH(QString, kind);
        QFETCH(QString, error);
        ftpService->setTimeouts({1000, 2, 60000});
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        const QString endpoint = kind == QLatin1String("silent")
                                     ? https.url(QStringLiteral("silent/app/"))
                                     : QStringLiteral("%1://127.0.0.1:%2/app/").arg(kind).arg(silent.serverPort());
        service->setSoftwareUpdateEndpoint(endpoint);
        MessageLog log;
        QElapsedTimer elapsed;
        elapsed.start();
        service->checkForSoftwareUpdate();
        QTRY_COMPARE_WITH_TIMEOUT(log.count(QStringLiteral("Failed to retrieve info file")), 1, Timeout);
        QCOMPARE(log.count(error), 1);
        QVERIFY2(elapsed.elapsed() < 30000, qPrintable(QString::number(elapsed.elapsed())));

        offer(QStringLiteral("https"), "1.0.32");
        service->checkForSoftwareUpdate();
        QTRY_COMPARE_WITH_TIMEOUT(settings->lastChecked().toString(), today(), Timeout);
    }

    void endlessBodyEndsAtTheCap_data()
    {
        QTest::addColumn<QString>("infoPath");
        QTest::addColumn<QString>("installerPath");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<qint64>("cap");
        QTest::newRow("info.json") << "endless/app/" << QString() << "Failed to retrieve info file"
                                   << SoftwareUpdateService::InfoFileLimit;
        QTest::newRow("installer") << "app/" << "endless/installer.bin" << "Failed to retrieve installer file"
                                   << qint64(1024 * 1024);
    }
    void endlessBodyEndsAtTheCap()
    {
        QFETCH(QString, infoPath);
        QFETCH(QString, installerPath);
        QFETCH(QString, failure);
        QFETCH(qint64, cap);
        service->setMaximumInstallerSize(1024 * 1024);
        QVERIFY(https.addFile(QStringLiteral("app/info.json"),
                              info(QStringLiteral("1.0.33"), https.url(installerPath))));
        service->setSoftwareUpdateEndpoint(https.url(infoPath));
        MessageLog log;
        service->checkForSoftwareUpdate();
        QTRY_COMPARE_WITH_TIMEOUT(log.count(failure), 1, Timeout);
        QCOMPARE(log.count(QStringLiteral("finished with error 23 more than %1 bytes").arg(cap)), 1);
        QVERIFY(updateFiles(QStringLiteral("*")).isEmpty());
    }

    void installerAboveTheMaximumIsNotDownloaded()
    {
        offer(QStringLiteral("https"), "1.0.33");
        addInfo(QStringLiteral("https"), info(QStringLiteral("1.0.33"), https.url(QStringLiteral("app/installer.bin")),
                                              {{QStringLiteral("size"), 2048}}));
        service->setMaximumInstallerSize(1024);
        const QStringList before = requests(QStringLiteral("https"));
        MessageLog log;
        service->checkForSoftwareUpdate();
        QTRY_COMPARE_WITH_TIMEOUT(log.count(QStringLiteral("larger than the maximum of 1024 bytes")), 1, Timeout);
        QCOMPARE(newRequests(QStringLiteral("https"), before), QStringList{"info.json"});
    }

    // An installer on a server under a public CA teaches the store that CA; the server under the
    // carried root still serves info.json after a restart.
    void learnedRootKeepsTheCarriedOne()
    {
        ftpService->setTrustedRoots({publicCa});
        installer = randomInstaller(32 * 1024);
        QVERIFY(publicHttps.addFile(QStringLiteral("app/installer.bin"), installer));
        QVERIFY(ftps.addFile(QStringLiteral("app/info.json"),
                             info(QStringLiteral("1.0.33"), publicHttps.url(QStringLiteral("app/installer.bin")))));
        service->setSoftwareUpdateEndpoint(ftps.url(QStringLiteral("app/")));
        MessageLog log;
        downloadOffered();
        QCOMPARE(log.count(QStringLiteral(">> Certificate correctly updated")), 1);
        const QDir store(certificateStore());
        QCOMPARE(QSslCertificate::fromPath(store.filePath(QStringLiteral("learned_roots.pem"))),
                 QList<QSslCertificate>{publicCa});
        QCOMPARE(fileContent(store.filePath(QStringLiteral("root_ca.pem"))), fileContent(carriedRoot()));

        service.reset();
        ftpService.reset();
        log.clear();
        startFtpService(false);
        restartOffersThePendingInstaller(QStringLiteral("ftps"));
        QCOMPARE(log.count(QStringLiteral(">> Update FTP certificate")), 0);
        QCOMPARE(modesBelow(certificateStore()),
                 (QMap<QString, QFile::Permissions>{{QStringLiteral("root_ca.pem"), Readable},
                                                    {QStringLiteral("learned_roots.pem"), Readable}}));
    }

    void serverWithoutTlsIsRefused()
    {
        FtpTestServer plain;
        plain.setCredentials(ftps.user(), ftps.password());
        QVERIFY2(plain.start(certificates, FtpTestServer::Identity::NoTls), qPrintable(plain.errorString()));
        QVERIFY(plain.addFile(QStringLiteral("app/info.json"),
                              infoJson(QStringLiteral("1.0.33"), plain.url(QStringLiteral("app/installer.bin")))));
        QVERIFY(plain.addFile(QStringLiteral("app/installer.bin"), installer));
        service->setSoftwareUpdateEndpoint(plain.url(QStringLiteral("app/")));
        expectFailedCheck();
        QVERIFY(transferredFiles(plain).isEmpty());
        QVERIFY(!plain.serverLog().contains("Login successful"));
    }

    void unknownCertificateAuthorityIsRefused_data()
    {
        QTest::addColumn<QString>("transport");
        QTest::newRow("ftps") << "ftps";
        QTest::newRow("https") << "https";
    }
    void unknownCertificateAuthorityIsRefused()
    {
        QFETCH(QString, transport);
        FtpTestServer selfSignedFtp;
        HttpsTestServer selfSignedHttps;
        QString endpoint;
        if (transport == QLatin1String("ftps")) {
            selfSignedFtp.setCredentials(ftps.user(), ftps.password());
            QVERIFY2(selfSignedFtp.start(certificates, FtpTestServer::Identity::SelfSigned),
                     qPrintable(selfSignedFtp.errorString()));
            QVERIFY(selfSignedFtp.addFile(QStringLiteral("app/info.json"),
                                          infoJson(QStringLiteral("1.0.33"), selfSignedFtp.url("app/installer.bin"))));
            endpoint = selfSignedFtp.url(QStringLiteral("app/"));
        } else {
            QVERIFY2(selfSignedHttps.start(certificates.selfSignedCertificate(), certificates.selfSignedKey()),
                     qPrintable(selfSignedHttps.errorString()));
            QVERIFY(selfSignedHttps.addFile(QStringLiteral("app/info.json"),
                                            infoJson(QStringLiteral("1.0.33"), selfSignedHttps.url("app/installer.bin"))));
            endpoint = selfSignedHttps.url(QStringLiteral("app/"));
        }
        service->setSoftwareUpdateEndpoint(endpoint);
        expectFailedCheck();
        QVERIFY(transferredFiles(selfSignedFtp).isEmpty());
        // Reading the server's chain touches only its root, with nothing kept.
        QVERIFY(!requestedFiles(selfSignedHttps).contains(QStringLiteral("info.json")));
        QCOMPARE(QDir(certificateStore()).entryList(QDir::Files), QStringList{"root_ca.pem"});
        QCOMPARE(fileContent(QDir(certificateStore()).filePath(QStringLiteral("root_ca.pem"))),
                 fileContent(carriedRoot()));
    }

    void installerLocationIsChecked_data()
    {
        QTest::addColumn<QString>("transport");
        QTest::addColumn<QString>("installerUrl");
        QTest::newRow("plain http") << "https" << https.url(QStringLiteral("app/installer.bin")).replace("https:", "http:");
        QTest::newRow("local file from a server") << "ftps" << QUrl::fromLocalFile(installFolder.filePath("x")).toString();
        QTest::newRow("unknown scheme") << "https" << QStringLiteral("sftp://127.0.0.1/app/installer.bin");
    }
    void installerLocationIsChecked()
    {
        QFETCH(QString, transport);
        QFETCH(QString, installerUrl);
        QVERIFY(writeFile(installFolder.filePath("x"), installer));
        addInfo(transport, infoJson(QStringLiteral("1.0.33"), installerUrl));
        const QStringList before = requests(transport);
        MessageLog log;
        service->checkForSoftwareUpdate();
        QTRY_COMPARE_WITH_TIMEOUT(log.count(QStringLiteral("is not allowed")), 1, Timeout);
        QCOMPARE(service->infoVersion(), QStringLiteral("1.0.33"));
        QTRY_COMPARE(newRequests(transport, before), QStringList{"info.json"});
        QVERIFY(updateFiles(QStringLiteral("Tarvino_*")).isEmpty());
        QVERIFY(!settings->lastChecked().isValid());
    }

    void halfSentInfoIsAFailedCheck()
    {
        HttpsTestServer truncating;
        QVERIFY2(truncating.start(certificates.serverCertificate(), certificates.serverKey(),
                                  QStringLiteral("info.json")),
                 qPrintable(truncating.errorString()));
        QVERIFY(truncating.addFile(QStringLiteral("app/info.json"),
                                   infoJson(QStringLiteral("1.0.32"), truncating.url("app/installer.bin"))));
        service->setSoftwareUpdateEndpoint(truncating.url(QStringLiteral("app/")));
        expectFailedCheck();
        QCOMPARE(requestedFiles(truncating), QStringList{"info.json"});
    }

private:
    QString carriedRoot() const { return carried.filePath(QStringLiteral("root_ca.pem")); }

    // As the program does at its start: the carried root, forced only the first time.
    void startFtpService(bool force)
    {
        ftpService = std::make_unique<FtpService>();
        QVERIFY(ftpService->loadCertificate(carriedRoot(), force) || !force);
        ftpService->setCredentials(ftps.user(), ftps.password(), [](const QString& text) { return text; });
    }

    void createService()
    {
        service.reset();
        service = makeService(ftpService.get(), installFolder.path());
    }

    static QString updaterProgram(const QString& name)
    {
        return QStringLiteral("%1_%2.exe").arg(name, QSysInfo::buildAbi().section(QLatin1Char('-'), 0, 0));
    }

    static void transports()
    {
        QTest::addColumn<QString>("transport");
        QTest::newRow("ftps") << "ftps";
        QTest::newRow("https") << "https";
    }

    QString url(const QString& transport, const QString& path) const
    {
        return transport == QLatin1String("ftps") ? ftps.url(path) : https.url(path);
    }

    bool addFile(const QString& transport, const QString& path, const QByteArray& content) const
    {
        return transport == QLatin1String("ftps") ? ftps.addFile(path, content) : https.addFile(path, content);
    }

    void addInfo(const QString& transport, const QByteArray& content)
    {
        QVERIFY(addFile(transport, QStringLiteral("app/info.json"), content));
        service->setSoftwareUpdateEndpoint(url(transport, QStringLiteral("app/")));
    }

    // The server offers the version with its installer.
    void offer(const QString& transport, const char* version)
    {
        installer = randomInstaller(256 * 1024);
        QVERIFY(addFile(transport, QStringLiteral("app/installer.bin"), installer));
        addInfo(transport, infoJson(QString::fromLatin1(version), url(transport, QStringLiteral("app/installer.bin"))));
    }

    QStringList requests(const QString& transport) const
    {
        return transport == QLatin1String("ftps") ? transferredFiles(ftps) : requestedFiles(https);
    }

    // ProFTPD may log a transfer a moment after the client has it: compare with QTRY_COMPARE.
    QStringList newRequests(const QString& transport, const QStringList& before) const
    {
        return requests(transport).mid(before.size());
    }

    // Checks and waits until the offered installer is downloaded and the user is asked once.
    void downloadOffered()
    {
        QSignalSpy shown(service.get(), &SoftwareUpdateService::showSoftwareUpdate);
        service->checkForSoftwareUpdate();
        QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, Timeout);
        QTest::qWait(100);
        QCOMPARE(shown.count(), 1);
    }

    // A new service asks the user at once, having fetched nothing but info.json.
    void restartOffersThePendingInstaller(const QString& transport)
    {
        createService();
        const QStringList before = requests(transport);
        QSignalSpy shown(service.get(), &SoftwareUpdateService::showSoftwareUpdate);
        service->checkForSoftwareUpdate();
        QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, Timeout);
        QTRY_COMPARE(newRequests(transport, before), QStringList{"info.json"});
    }

    void expectFailedCheck()
    {
        MessageLog log;
        service->checkForSoftwareUpdate();
        QTRY_COMPARE_WITH_TIMEOUT(log.count(QStringLiteral("Failed to retrieve info file for software update")), 1,
                                  Timeout);
        QVERIFY(updateFiles(QStringLiteral("Tarvino_*")).isEmpty());
        QVERIFY(!settings->lastChecked().isValid());
        QVERIFY(service->infoVersion().isEmpty());
    }

    TestCertificates certificates;
    FtpTestServer ftps;
    HttpsTestServer https;
    HttpsTestServer publicHttps;
    QSslCertificate publicCa;
    QTemporaryDir installFolder;
    QTemporaryDir carried;
    QByteArray installer;
    std::unique_ptr<UpdateSettings> settings;
    std::unique_ptr<FtpService> ftpService;
    std::unique_ptr<SoftwareUpdateService> service;
};

QTEST_GUILESS_MAIN(TestSoftwareUpdateFlow)
#include "tst_softwareupdateflow.moc"
