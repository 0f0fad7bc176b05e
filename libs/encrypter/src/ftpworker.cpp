#include "ftpworker.h"

#include "certificatestore.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QSaveFile>
#include <QSslCertificate>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace encrypter {

namespace {

struct HandleDeleter {
    const CurlLibrary* curl;
    void operator()(CURL* handle) const { curl->easyCleanup(handle); }
};

QString logLine(const QString& operation, const QString& url)
{
    return QStringLiteral(">> [FTP %1 ] %2").arg(operation, url);
}

// The root listing read with a server's chain is thrown away; it needs no more than this.
constexpr qint64 ChainReadLimit = 64 * 1024;

// An http answer that is not 2xx: an error page, or a redirect, which is never followed. 0 is
// no http answer.
bool isRefusedStatus(long status)
{
    return status != 0 && (status < 200 || status > 299);
}

// Whatever goes to libcurl as text is UTF-8; libcurl keeps its own copy.
void setText(const CurlLibrary& curl, CURL* handle, CURLoption option, const QString& text)
{
    curl.easySetopt(handle, option, text.toUtf8().constData());
}

} // namespace

FtpWorker::FtpWorker(const QString& curlFileName)
    : m_curlFileName(curlFileName)
    , m_errorBuffer(CURL_ERROR_SIZE, '\0')
{
    auto* thread = new QThread;
    thread->setObjectName(QStringLiteral("FtpWorker"));
    moveToThread(thread);
    connect(thread, &QThread::finished, this, &QObject::deleteLater);
    thread->start(QThread::LowestPriority);
}

FtpWorker::~FtpWorker()
{
    dropHandles();
}

void FtpWorker::abort()
{
    m_aborted = true;
}

void FtpWorker::downloadFile(const QString& url, const QString& username, const QString& password,
                             const QUuid& id, bool requireTls, qint64 maximumSize)
{
    performRequest(
        {url, username, password, id, QStringLiteral("downloadFile"), {}, {}, requireTls, maximumSize});
}

void FtpWorker::downloadInFile(const QString& url, const QString& username, const QString& password,
                               const QUuid& id, const QString& filePath, bool requireTls, qint64 maximumSize)
{
    performRequest(
        {url, username, password, id, QStringLiteral("downloadInFile"), filePath, {}, requireTls, maximumSize});
}

void FtpWorker::listDirectory(const QString& url, const QString& username, const QString& password,
                              const QUuid& id, bool requireTls, qint64 maximumSize)
{
    const auto machineReadableListing = [](const CurlLibrary& curl, CURL* handle) {
        curl.easySetopt(handle, CURLOPT_DIRLISTONLY, 1L);
        curl.easySetopt(handle, CURLOPT_CUSTOMREQUEST, "MLSD");
    };
    performRequest({url,
                    username,
                    password,
                    id,
                    QStringLiteral("listDirectory"),
                    {},
                    machineReadableListing,
                    requireTls,
                    maximumSize});
}

// A connection made under the certificates trusted before must not serve the next transfer.
void FtpWorker::setCertificate(const QString& filePath)
{
    m_caFilePath = filePath;
    m_caCertificates = CertificateStore::read(filePath);
    dropHandles();
    if (m_caCertificates.isEmpty())
        return;
    const QSslCertificate certificate(m_caCertificates, QSsl::Pem);
    qInfo() << ">> Set certificate with common name:" << certificate.subjectInfo(QSslCertificate::CommonName);
}

void FtpWorker::setLearnedCertificates(const QString& filePath)
{
    m_learnedCertificates = CertificateStore::read(filePath);
    dropHandles();
}

void FtpWorker::setPeerVerification(bool verify)
{
    qDebug() << ">> Set peer verification to:" << verify;
    m_peerVerification = verify;
}

void FtpWorker::setHostVerification(bool verify)
{
    qDebug() << ">> Set host verification to:" << verify;
    m_hostVerification = verify;
}

void FtpWorker::setActivateSsl(bool activate)
{
    qDebug() << ">> Set activate ssl to:" << activate;
    m_activateSsl = activate;
    if (!activate)
        dropHandles();
}

void FtpWorker::setTimeouts(const TransferTimeouts& timeouts)
{
    m_timeouts = timeouts;
}

void FtpWorker::closeHandler(const QString& key)
{
    if (CURL* handle = m_handles.take(key))
        curl().easyCleanup(handle);
}

const CurlLibrary& FtpWorker::curl()
{
    if (!m_curl)
        m_curl = &CurlLibrary::open(m_curlFileName);
    return *m_curl;
}

void FtpWorker::performRequest(const Request& request)
{
    const QString operation = request.operation.toUpper();
    qDebug().noquote() << logLine(operation, request.url);
    if (!curl().isLoaded()) {
        qWarning().noquote() << logLine(operation, request.url) << "finished with error"
                             << curl().errorString();
        emit requestFinished(request.id, {});
        return;
    }

    QByteArray received;
    QBuffer memory(&received);
    QSaveFile file(request.filePath);
    Sink sink{&memory, request.maximumSize};
    if (!request.filePath.isEmpty()) {
        if (!file.open(QIODevice::WriteOnly)) {
            qDebug().noquote() << logLine(operation, request.url) << "cannot write" << request.filePath << ":"
                               << file.errorString();
            emit requestFinished(request.id, {});
            return;
        }
        sink.device = &file;
    } else {
        memory.open(QIODevice::WriteOnly);
    }

    CURL* handle = curlHandle(request.url, request.username, request.password, request.requireTls);
    CURLcode code = CURLE_FAILED_INIT;
    long status = 0;
    if (handle) {
        if (isHttp(request.url)) {
            sink.httpHandle = handle;
            sink.curl = &curl();
        }
        curl().easySetopt(handle, CURLOPT_WRITEDATA, &sink);
        setLimits(handle, request);
        if (request.setup)
            request.setup(curl(), handle);
        code = curl().easyPerform(handle);
        // libcurl's own check lets some error statuses through (those of authentication), and
        // every redirect.
        status = sink.httpStatus();
        if (isRefusedStatus(status))
            code = CURLE_HTTP_RETURNED_ERROR;
    }
    // A download into a file replaces the target only when it is complete.
    const bool written = code == CURLE_OK && (request.filePath.isEmpty() || file.commit());
    if (written) {
        qInfo().noquote() << logLine(operation, request.url) << "finished with success";
    } else if (code == CURLE_OK) {
        qWarning().noquote() << logLine(operation, request.url) << "finished with error: cannot write"
                             << request.filePath << ":" << file.errorString();
    } else {
        qWarning().noquote() << logLine(operation, request.url) << "finished with error" << code
                             << errorText(code, sink, status);
    }

    if (!written && isCertificateError(code) && request.certificateRetries < CertificateRetries &&
        !m_aborted) {
        retryAfterCertificateFailure(request);
        return;
    }
    const QByteArray data = !written                     ? QByteArray()
                            : request.filePath.isEmpty() ? received
                                                         : request.filePath.toLatin1();
    emit requestFinished(request.id, data);
}

void FtpWorker::retryAfterCertificateFailure(Request request)
{
    QList<CertificateInfo> chain;
    for (const QList<QString>& lines : readCertificateChain(request.url))
        chain.append(CertificateInfo(lines));
    // The next attempt starts on fresh connections, with the certificate the service stores.
    dropHandles();
    ++request.certificateRetries;
    m_pendingRetry = request;
    emit certificateUpdateRequired(chain);
}

void FtpWorker::retryPending()
{
    if (!m_pendingRetry)
        return;
    const Request request = *m_pendingRetry;
    m_pendingRetry.reset();
    QTimer::singleShot(RetryDelayMs, this, [this, request] { performRequest(request); });
}

CURL* FtpWorker::curlHandle(const QString& url, const QString& username, const QString& password,
                            bool requireTls)
{
    const QUrl parsed(url, QUrl::TolerantMode);
    const QString key = QStringLiteral("%1/%2").arg(parsed.scheme(), parsed.host(QUrl::FullyDecoded));
    CURL* handle = m_handles.value(key);
    if (!handle) {
        handle = curl().easyInit();
        if (!handle)
            return nullptr;
        m_handles.insert(key, handle);
    }
    configure(handle, url, username, password, true, requireTls);
    return handle;
}

void FtpWorker::configure(CURL* handle, const QString& url, const QString& username, const QString& password,
                          bool useCertificate, bool requireTls)
{
    const CurlLibrary& library = curl();
    library.easySetopt(handle, CURLOPT_NOBODY, 0L);
    setText(library, handle, CURLOPT_URL, url);
    // Without a user name libcurl logs in to FTP anonymously and sends http no credentials.
    if (username.isEmpty()) {
        library.easySetopt(handle, CURLOPT_USERNAME, nullptr);
        library.easySetopt(handle, CURLOPT_PASSWORD, nullptr);
    } else {
        setText(library, handle, CURLOPT_USERNAME, username);
        setText(library, handle, CURLOPT_PASSWORD, password);
    }
    library.easySetopt(handle, CURLOPT_SSL_VERIFYHOST, m_hostVerification ? 2L : 0L);
    library.easySetopt(handle, CURLOPT_CERTINFO, 0L);
    if (useCertificate && m_peerVerification) {
        library.easySetopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
        library.easySetopt(handle, CURLOPT_CAPATH, nullptr);
        setTrustedCertificates(handle);
    } else {
        library.easySetopt(handle, CURLOPT_SSL_VERIFYPEER, 0L);
        library.easySetopt(handle, CURLOPT_CAINFO_BLOB, nullptr);
        library.easySetopt(handle, CURLOPT_CAINFO, nullptr);
    }
    library.easySetopt(handle, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_DEFAULT));
    library.easySetopt(handle, CURLOPT_WRITEFUNCTION, &FtpWorker::writeCallback);
    const bool tls = requireTls || m_activateSsl;
    library.easySetopt(handle, CURLOPT_USE_SSL,
                       static_cast<long>(requireTls ? CURLUSESSL_ALL
                                         : tls      ? CURLUSESSL_TRY
                                                    : CURLUSESSL_NONE));
    library.easySetopt(handle, CURLOPT_FTPSSLAUTH,
                       static_cast<long>(tls ? CURLFTPAUTH_SSL : CURLFTPAUTH_DEFAULT));
    m_errorBuffer.fill('\0');
    library.easySetopt(handle, CURLOPT_ERRORBUFFER, m_errorBuffer.data());
    library.easySetopt(handle, CURLOPT_DIRLISTONLY, 0L);
    library.easySetopt(handle, CURLOPT_CUSTOMREQUEST, nullptr);
    library.easySetopt(handle, CURLOPT_FAILONERROR, 1L);
    library.easySetopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(m_timeouts.connectMs));
    library.easySetopt(handle, CURLOPT_LOW_SPEED_LIMIT, TransferTimeouts::MinimumBytesPerSecond);
    library.easySetopt(handle, CURLOPT_LOW_SPEED_TIME, static_cast<long>(m_timeouts.lowSpeedSeconds));
    // The answers to FTP commands, which carry no data, wait no longer than data may.
    library.easySetopt(handle, CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>(m_timeouts.lowSpeedSeconds));
    // Threads must not get libcurl's signals; the progress call lets a transfer be aborted.
    library.easySetopt(handle, CURLOPT_NOSIGNAL, 1L);
    library.easySetopt(handle, CURLOPT_NOPROGRESS, 0L);
    library.easySetopt(handle, CURLOPT_XFERINFOFUNCTION, &FtpWorker::progressCallback);
    library.easySetopt(handle, CURLOPT_XFERINFODATA, this);
}

// The carried and the learned roots go to libcurl from memory: it copies them into each
// handle, and no cached store of an earlier file can stand in for them.
void FtpWorker::setTrustedCertificates(CURL* handle)
{
    const CurlLibrary& library = curl();
    if (m_caCertificates.isEmpty() && m_learnedCertificates.isEmpty()) {
        // An empty or unreadable file makes libcurl fail with 77, which leads to a certificate update.
        library.easySetopt(handle, CURLOPT_CAINFO_BLOB, nullptr);
        setText(library, handle, CURLOPT_CAINFO, m_caFilePath);
        return;
    }
    QByteArray trusted = m_caCertificates + '\n' + m_learnedCertificates;
    curl_blob blob{trusted.data(), static_cast<size_t>(trusted.size()), CURL_BLOB_COPY};
    library.easySetopt(handle, CURLOPT_CAINFO, nullptr);
    library.easySetopt(handle, CURLOPT_CAINFO_BLOB, &blob);
}

void FtpWorker::setLimits(CURL* handle, const Request& request)
{
    const bool inMemory = request.filePath.isEmpty();
    curl().easySetopt(handle, CURLOPT_TIMEOUT_MS, inMemory ? static_cast<long>(m_timeouts.inMemoryMs) : 0L);
    // Refused at once when the server tells the size; the write callback checks as data come.
    curl().easySetopt(handle, CURLOPT_MAXFILESIZE_LARGE,
                      static_cast<curl_off_t>(request.maximumSize > 0 ? request.maximumSize : 0));
}

QList<QList<QString>> FtpWorker::readCertificateChain(const QString& url)
{
    qDebug().noquote() << ">> [READ CERTIFICATE]" << url;
    const CurlLibrary& library = curl();
    const std::unique_ptr<CURL, HandleDeleter> handle(library.easyInit(), HandleDeleter{&library});
    if (!handle)
        return {};
    // The server is not verified yet: it gets no credentials, only an anonymous login at its
    // root, and the certificates of the handshake are kept whatever the login answers.
    const QUrl server =
        QUrl(url, QUrl::TolerantMode)
            .adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
    configure(handle.get(), server.toString() + QLatin1Char('/'), QString(), QString(), false, true);
    setLimits(handle.get(), {});
    library.easySetopt(handle.get(), CURLOPT_SSL_VERIFYHOST, 0L);
    library.easySetopt(handle.get(), CURLOPT_CERTINFO, 1L);
    library.easySetopt(handle.get(), CURLOPT_DIRLISTONLY, 1L);
    QByteArray discarded;
    QBuffer buffer(&discarded);
    buffer.open(QIODevice::WriteOnly);
    Sink sink{&buffer, ChainReadLimit};
    library.easySetopt(handle.get(), CURLOPT_WRITEDATA, &sink);
    const CURLcode code = library.easyPerform(handle.get());
    if (code == CURLE_OK)
        qInfo().noquote() << ">> [READ CERTIFICATE]" << url << "finished with success";
    else
        qWarning().noquote() << ">> [READ CERTIFICATE]" << url << "finished with error" << code
                             << errorText(code, sink, 0);

    QList<QList<QString>> chain;
    curl_certinfo* info = nullptr;
    if (library.easyGetinfo(handle.get(), CURLINFO_CERTINFO, &info) != CURLE_OK || !info)
        return chain;
    for (int index = 0; index < info->num_of_certs; ++index) {
        QList<QString> lines;
        for (const curl_slist* entry = info->certinfo[index]; entry; entry = entry->next)
            lines.append(QString::fromUtf8(entry->data));
        chain.append(lines);
    }
    return chain;
}

void FtpWorker::dropHandles()
{
    for (CURL* handle : std::as_const(m_handles))
        curl().easyCleanup(handle);
    m_handles.clear();
}

QString FtpWorker::errorText(CURLcode code, const Sink& sink, long status)
{
    if (sink.tooLarge)
        return QStringLiteral("more than %1 bytes").arg(sink.maximumSize);
    if (isRefusedStatus(status))
        return QStringLiteral("HTTP status %1").arg(status);
    const QString text = QString::fromLocal8Bit(m_errorBuffer.constData());
    return text.isEmpty() ? QString::fromLatin1(curl().easyStrerror(code)) : text;
}

long FtpWorker::Sink::httpStatus() const
{
    long status = 0;
    if (httpHandle)
        curl->easyGetinfo(httpHandle, CURLINFO_RESPONSE_CODE, &status);
    return status;
}

bool FtpWorker::isHttp(const QString& url)
{
    const QString scheme = QUrl(url, QUrl::TolerantMode).scheme();
    return scheme.compare(QLatin1String("http"), Qt::CaseInsensitive) == 0 ||
           scheme.compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

bool FtpWorker::isCertificateError(CURLcode code)
{
    return code == CURLE_SSL_CERTPROBLEM || code == CURLE_PEER_FAILED_VERIFICATION ||
           code == CURLE_SSL_CACERT_BADFILE;
}

size_t FtpWorker::writeCallback(char* data, size_t size, size_t count, void* target)
{
    auto* sink = static_cast<Sink*>(target);
    const auto length = static_cast<qint64>(size * count);
    if (isRefusedStatus(sink->httpStatus()))
        return 0;
    if (sink->maximumSize != Unlimited && sink->written + length > sink->maximumSize) {
        sink->tooLarge = true;
        return 0;
    }
    const qint64 written = sink->device->write(data, length);
    if (written <= 0)
        return 0;
    sink->written += written;
    return static_cast<size_t>(written);
}

int FtpWorker::progressCallback(void* worker, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<FtpWorker*>(worker)->m_aborted ? 1 : 0;
}

} // namespace encrypter
