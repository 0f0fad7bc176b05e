#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>
#include <atomic>
#include <functional>
#include <optional>

#include "curllibrary.h"
#include "encrypter/certificateinfo.h"
#include "encrypter/transfertimeouts.h"

namespace encrypter {

// The FTP service's transfers with libcurl's easy interface, one at a time in a thread of its
// own. libcurl is opened at the first transfer; when it cannot be, every transfer fails. One
// handle per server (scheme and host) is kept, so later transfers can reuse its connection; a
// change of the trusted certificates drops them all, so the next transfer verifies against the
// new ones. A TLS certificate failure makes the worker read the server's chain, hand it to the
// service and try the request again, a bounded number of times; every request ends with exactly
// one requestFinished, with empty data on failure. An http(s) error status, a time-out (see
// TransferTimeouts) or more data than the request's maximum size fail the request, and nothing
// of the refused data is kept.
//
// Lives in its own thread from construction on; only the service talks to it, through queued
// calls. When the thread finishes, the worker deletes itself there.
class FtpWorker : public QObject {
    Q_OBJECT

public:
    // Certificate retries of one request before it is answered with empty data.
    static constexpr int CertificateRetries = 2;
    static constexpr int RetryDelayMs = 500;
    // Of a maximum size: the request may bring any amount of data.
    static constexpr qint64 Unlimited = -1;

    explicit FtpWorker(const QString& curlFileName);
    ~FtpWorker() override;

    // Thread-safe: a running transfer ends at libcurl's next progress call, and nothing new is
    // retried. The owner then quits and waits for the thread.
    void abort();

signals:
    void requestFinished(const QUuid& id, const QByteArray& data);
    void certificateUpdateRequired(const QList<encrypter::CertificateInfo>& certificateChain);

public slots:
    // An empty user name logs in without credentials (anonymously on FTP).
    void downloadFile(const QString& url, const QString& username, const QString& password, const QUuid& id,
                      bool requireTls, qint64 maximumSize);
    void downloadInFile(const QString& url, const QString& username, const QString& password, const QUuid& id,
                        const QString& filePath, bool requireTls, qint64 maximumSize);
    void listDirectory(const QString& url, const QString& username, const QString& password, const QUuid& id,
                       bool requireTls, qint64 maximumSize);
    // The carried root certificate.
    void setCertificate(const QString& filePath);
    // The bundle of the roots learned from servers, trusted beside the carried root.
    void setLearnedCertificates(const QString& filePath);
    void setPeerVerification(bool verify);
    void setHostVerification(bool verify);
    // Switching TLS off drops the cached handles, so no connection keeps its protection.
    void setActivateSsl(bool activate);
    void setTimeouts(const encrypter::TransferTimeouts& timeouts);
    void closeHandler(const QString& key);
    // The service has handled the certificate update of the request waiting for its retry.
    void retryPending();

private:
    struct Request {
        QString url;
        QString username;
        QString password;
        QUuid id;
        QString operation;
        QString filePath;
        std::function<void(const CurlLibrary&, CURL*)> setup;
        bool requireTls = false;
        qint64 maximumSize = Unlimited;
        int certificateRetries = 0;
    };
    // Where the write callback puts what a transfer brings, and why it refused some.
    struct Sink {
        QIODevice* device = nullptr;
        qint64 maximumSize = Unlimited;
        qint64 written = 0;
        // Set for http(s) only: a body under an error status is never written.
        CURL* httpHandle = nullptr;
        const CurlLibrary* curl = nullptr;
        bool tooLarge = false;

        // The http status of the answer so far; 0 for other protocols.
        long httpStatus() const;
    };

    const CurlLibrary& curl();
    void performRequest(const Request& request);
    void retryAfterCertificateFailure(Request request);
    CURL* curlHandle(const QString& url, const QString& username, const QString& password, bool requireTls);
    void configure(CURL* handle, const QString& url, const QString& username, const QString& password,
                   bool useCertificate, bool requireTls);
    void setTrustedCertificates(CURL* handle);
    void setLimits(CURL* handle, const Request& request);
    QList<QList<QString>> readCertificateChain(const QString& url);
    void dropHandles();
    QString errorText(CURLcode code, const Sink& sink, long status);
    static bool isHttp(const QString& url);
    static bool isCertificateError(CURLcode code);
    static size_t writeCallback(char* data, size_t size, size_t count, void* sink);
    static int progressCallback(void* worker, curl_off_t, curl_off_t, curl_off_t, curl_off_t);

    QString m_curlFileName;
    const CurlLibrary* m_curl = nullptr;
    QString m_caFilePath;
    // The carried root and the learned roots, as read when they were set.
    QByteArray m_caCertificates;
    QByteArray m_learnedCertificates;
    bool m_peerVerification = true;
    bool m_hostVerification = true;
    bool m_activateSsl = true;
    TransferTimeouts m_timeouts;
    QByteArray m_errorBuffer;
    QHash<QString, CURL*> m_handles;
    std::atomic_bool m_aborted = false;
    // The request that failed on its certificate, until the service has handled the update.
    std::optional<Request> m_pendingRetry;
};

} // namespace encrypter
