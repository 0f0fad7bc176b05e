#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSslCertificate>
#include <QString>
#include <QUuid>
#include <functional>
#include <optional>
#include <utility>

#include "encrypter/certificateinfo.h"
#include "encrypter/encrypter_export.h"
#include "encrypter/ftpfileinfo.h"
#include "encrypter/ftpjob.h"
#include "encrypter/service.h"
#include "encrypter/transfertimeouts.h"

namespace encrypter {

class FtpWorker;
class SystemCertificates;

// The front of all FTP and FTPS transfers. Jobs run one at a time, oldest first, on a worker
// with a thread of its own; each callback runs once, in this object's thread. Non-empty data
// mean success: a failed transfer of any kind (an http answer other than 2xx, redirects
// included, a time-out, more data than the job's maximum) is answered with empty data.
//
// The default credentials go only with ftp URLs, and never with the user name "anonymous".
//
// The certificate store is the folder "certificates" of the application data location: the
// carried root (loadCertificate) and, beside it, the roots learned from servers. When a
// server's certificate cannot be verified, the server's chain is checked against the system's
// CA certificates (read once, off this thread) and its root is learned only when the chain
// verifies; the carried root stays trusted whatever is learned. Verification is never switched
// off behind the caller's back, and a job is retried only a bounded number of times before it
// is answered with empty data.
//
// Destroying the service aborts a running transfer, stops the worker's thread and waits for
// it; queued jobs are dropped without their callbacks.
class ENCRYPTER_EXPORT FtpService : public QObject, public Service<FtpService> {
    Q_OBJECT
    Q_CLASSINFO("QML.Element", "auto")
    Q_PROPERTY(bool verifyPeer READ verifyPeer WRITE setVerifyPeer NOTIFY verifyPeerChanged)
    Q_PROPERTY(bool verifyHost READ verifyHost WRITE setVerifyHost NOTIFY verifyHostChanged)
    Q_PROPERTY(bool activateSsl READ activateSsl WRITE setActivateSsl NOTIFY activateSslChanged)

public:
    static FtpService* m_instance;
    static const QString AnonymousUser;
    // The maximum of a download kept in memory, unless the caller gives another.
    static constexpr qint64 MemoryLimit = 1024 * 1024;
    // Of a maximum size: the default one (MemoryLimit in memory, none for a file).
    static constexpr qint64 DefaultSize = -1;

    explicit FtpService(QObject* parent = nullptr);
    // Test seam: the worker opens that libcurl file at its first transfer instead of the system's.
    explicit FtpService(const QString& curlFileName, QObject* parent = nullptr);
    ~FtpService() override;

    // Empty user name: the default credentials; otherwise that user with the default password
    // (none for AnonymousUser). A download of more than maximumSize bytes fails.
    void downloadFile(const QString& url, std::function<void(const QByteArray&)> callback,
                      const QString& filePath = {}, const QString& username = {}, bool requireTls = false,
                      qint64 maximumSize = DefaultSize);
    // Entries of the requested type (All: any), valid ones only, in the server's order.
    void listDirectory(const QString& url, std::function<void(const QList<encrypter::FtpFileInfo>&)> callback,
                       FtpFileInfo::FileType type, const QString& filePath = {}, const QString& username = {},
                       bool requireTls = false);

    // Puts the carried root into the store and makes the worker trust it, with the learned
    // roots. True when it was copied, or replaced; false when it is missing, is stored already
    // without force, or fails. Without force a stored file of that name that holds another
    // certificate (a root an older version learned) is replaced too, and kept among the learned
    // roots. Repairs the modes of the store first.
    bool loadCertificate(const QString& path, bool force);
    // The default credentials are decrypt(username) and decrypt(password), made at the first
    // transfer.
    void setCredentials(const QString& username, const QString& password,
                        std::function<QString(const QString&)> decrypt);
    // Drops the worker's connection to that server.
    void endSession(const QString& scheme, const QString& host);

    bool verifyPeer() const { return m_verifyPeer; }
    bool verifyHost() const { return m_verifyHost; }
    bool activateSsl() const { return m_activateSsl; }
    void setVerifyPeer(bool verify);
    void setVerifyHost(bool verify);
    void setActivateSsl(bool activate);

    // Test seam: the roots a server's chain must verify against before its root is learned.
    // Without it, the system's CA certificates.
    void setTrustedRoots(const QList<QSslCertificate>& roots);
    // Test seam: shorter time-outs than the defaults.
    void setTimeouts(const encrypter::TransferTimeouts& timeouts);

signals:
    void download(const QString& url, const QString& username, const QString& password, const QUuid& id,
                  bool requireTls, qint64 maximumSize);
    void downloadInFile(const QString& url, const QString& username, const QString& password, const QUuid& id,
                        const QString& filePath, bool requireTls, qint64 maximumSize);
    void listDir(const QString& url, const QString& username, const QString& password, const QUuid& id,
                 bool requireTls, qint64 maximumSize);
    void setCertificate(const QString& filePath);
    void setLearnedCertificates(const QString& filePath);
    void timeoutsChanged(const encrypter::TransferTimeouts& timeouts);
    // After every certificate update the worker asked for, stored or not: the worker's retry
    // waits for it, so it never runs with the certificate it had before.
    void certificateUpdateHandled();
    void closeHandler(const QString& key);
    void verifyPeerChanged(bool verify);
    void verifyHostChanged(bool verify);
    void activateSslChanged(bool activate);

private slots:
    void onRequestFinished(const QUuid& id, const QByteArray& data);
    void updateCertificate(const QList<encrypter::CertificateInfo>& certificates);

private:
    bool replaceStoredCertificate(const QByteArray& pem, const QString& target, bool force);
    void learnVerifiedRoot(const QList<encrypter::CertificateInfo>& certificates,
                           const QList<QSslCertificate>& trustedRoots);
    FtpJob* addJob(const QString& url, std::function<void(const QByteArray&)> callback, int type,
                   const QString& filePath, const QString& username, bool requireTls, qint64 maximumSize);
    void sendNextRequest();
    static bool writeCertificate(const QString& path, const QByteArray& pem);
    static QSslCertificate rootCertificate(const QList<QSslCertificate>& chain);
    static QSslCertificate caCertificateFor(const QSslCertificate& root, const QList<QSslCertificate>& trustedRoots);

    QString m_certificateDirectory;
    std::function<std::pair<QString, QString>()> m_decryptCredentials;
    QString m_username;
    QString m_password;
    FtpWorker* m_worker = nullptr;
    QList<FtpJob*> m_jobs;
    QMutex m_jobLock;
    bool m_verifyPeer = true;
    bool m_verifyHost = true;
    bool m_activateSsl = true;
    std::optional<QList<QSslCertificate>> m_trustedRoots;
    SystemCertificates* m_systemCertificates = nullptr;
};

} // namespace encrypter
