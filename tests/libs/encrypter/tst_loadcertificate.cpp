#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <encrypter/ftpservice.h>

#include "testcertificates.h"

using encrypter::FtpService;

// Putting the carried root into the store ("certificates" in the application data location),
// telling the worker which files to trust, and the modes of the store's files.

namespace {

QByteArray content(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

QString storeFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/certificates");
}

constexpr auto StoreFileMode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser |
                               QFile::ReadGroup | QFile::ReadOther;

} // namespace

class TestLoadCertificate : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(certificates.create(), qPrintable(certificates.errorString())); }

    void init() { QVERIFY(QDir(storeFolder()).removeRecursively()); }

    void loadsIntoTheStore_data()
    {
        QTest::addColumn<bool>("sourceExists");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("force");
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<bool>("installed");
        QTest::newRow("missing source") << false << "none" << false << false << false << false;
        QTest::newRow("missing source, forced") << false << "existing" << true << false << false << false;
        QTest::newRow("new file") << true << "none" << false << true << true << true;
        QTest::newRow("new file, forced") << true << "none" << true << true << true << true;
        QTest::newRow("same file without force") << true << "same" << false << false << false << true;
        // Only a root learned by an older version stands there: the carried one comes back.
        QTest::newRow("other file without force") << true << "existing" << false << true << true << true;
        QTest::newRow("force on a read-only target") << true << "read-only" << true << true << true << true;
        QTest::newRow("read-only target without force")
            << true << "read-only" << false << true << true << true;
    }
    void loadsIntoTheStore()
    {
        QFETCH(bool, sourceExists);
        QFETCH(QString, target);
        QFETCH(bool, force);
        QFETCH(bool, result);
        QFETCH(bool, replaced);
        QFETCH(bool, installed);
        const QString source = QDir(sources.path()).filePath(QStringLiteral("root_ca.pem"));
        QFile::remove(source);
        if (sourceExists)
            QVERIFY(write(source, "new certificate"));
        const QString stored = storeFolder() + QStringLiteral("/root_ca.pem");
        if (target != QLatin1String("none")) {
            QVERIFY(QDir().mkpath(storeFolder()));
            QVERIFY(write(stored, target == QLatin1String("same") ? "new certificate" : "old certificate"));
            if (target == QLatin1String("read-only"))
                QVERIFY(
                    QFile::setPermissions(stored, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        }

        FtpService service;
        QSignalSpy installs(&service, &FtpService::setCertificate);
        QCOMPARE(service.loadCertificate(source, force), result);
        QCOMPARE(content(stored), replaced || target == QLatin1String("same") ? QByteArray("new certificate")
                                  : target == QLatin1String("none")                 ? QByteArray()
                                                                                    : QByteArray("old certificate"));
        QCOMPARE(installs.size(), installed ? 1 : 0);
        if (installed) {
            QCOMPARE(installs.at(0).at(0).toString(), stored);
            QCOMPARE(QFileInfo(stored).permissions(), StoreFileMode);
        }
        // Text that is no certificate is not kept among the learned roots.
        QVERIFY(!QFile::exists(learnedRoots()));
    }

    void learnedRootInTheCarriedPlaceIsKept()
    {
        const QString source = QDir(sources.path()).filePath(QStringLiteral("root_ca.pem"));
        QFile::remove(source);
        QVERIFY(QFile::copy(certificates.caCertificate(), source));
        QVERIFY(QDir().mkpath(storeFolder()));
        const QString stored = storeFolder() + QStringLiteral("/root_ca.pem");
        QVERIFY(QFile::copy(certificates.unrelatedCaCertificate(), stored));

        FtpService service;
        QSignalSpy carried(&service, &FtpService::setCertificate);
        QSignalSpy learned(&service, &FtpService::setLearnedCertificates);
        QVERIFY(service.loadCertificate(source, false));
        QCOMPARE(content(stored), content(source));
        QCOMPARE(QSslCertificate::fromPath(learnedRoots()),
                 QSslCertificate::fromPath(certificates.unrelatedCaCertificate()));
        QCOMPARE(carried.size(), 1);
        QCOMPARE(learned.size(), 1);
        QCOMPARE(learned.at(0).at(0).toString(), learnedRoots());

        // The next start finds everything in place.
        QVERIFY(!service.loadCertificate(source, false));
        QCOMPARE(QSslCertificate::fromPath(learnedRoots()).size(), 1);
    }

    // Files that older versions opened to everyone are closed again at the next start.
    void modesAreRepaired()
    {
        const QString source = QDir(sources.path()).filePath(QStringLiteral("root_ca.pem"));
        QFile::remove(source);
        QVERIFY(QFile::copy(certificates.caCertificate(), source));
        QVERIFY(QDir().mkpath(storeFolder()));
        const QDir store(storeFolder());
        QVERIFY(QFile::copy(source, store.filePath(QStringLiteral("root_ca.pem"))));
        QVERIFY(write(store.filePath(QStringLiteral("learned_roots.pem")),
                      content(certificates.unrelatedCaCertificate())));
        const auto everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                              QFile::ReadOther | QFile::WriteOther;
        for (const QString& name : store.entryList(QDir::Files))
            QVERIFY(QFile::setPermissions(store.filePath(name), everyone));
        QVERIFY(QFile::setPermissions(storeFolder(), everyone | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));

        FtpService service;
        QVERIFY(!service.loadCertificate(source, false));
        for (const QString& name : {QStringLiteral("root_ca.pem"), QStringLiteral("learned_roots.pem")})
            QCOMPARE(QFileInfo(store.filePath(name)).permissions(), StoreFileMode);
        QVERIFY(!(QFileInfo(storeFolder()).permissions() & (QFile::WriteGroup | QFile::WriteOther)));
    }

    void storeThatCannotBeMadeLoadsNothing()
    {
        const QString source = QDir(sources.path()).filePath(QStringLiteral("root_ca.pem"));
        QVERIFY(write(source, "new certificate"));
        const QString blocker = QDir(sources.path()).filePath(QStringLiteral("plain-file"));
        QVERIFY(write(blocker, "not a folder"));
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", blocker.toLocal8Bit());
        FtpService service;
        qputenv("XDG_DATA_HOME", dataHome);
        QSignalSpy installs(&service, &FtpService::setCertificate);
        QVERIFY(!service.loadCertificate(source, true));
        QCOMPARE(installs.size(), 0);
    }

private:
    static QString learnedRoots() { return storeFolder() + QStringLiteral("/learned_roots.pem"); }

    TestCertificates certificates;
    QTemporaryDir sources;
};

QTEST_GUILESS_MAIN(TestLoadCertificate)
#include "tst_loadcertificate.moc"
