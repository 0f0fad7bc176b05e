#include "encrypter/ftpservice.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>
#include <algorithm>
#include <memory>

#include "certificatestore.h"
#include "chainverifier.h"
#include "curllibrary.h"
#include "ftpworker.h"
#include "systemcertificates.h"

namespace encrypter {

namespace {

bool isFtp(const QString& url)
{
    return QUrl(url, QUrl::TolerantMode).scheme().compare(QLatin1String("ftp"), Qt::CaseInsensitive) == 0;
}

} // namespace

FtpService* FtpService::m_instance = nullptr;
const QString FtpService::AnonymousUser = QStringLiteral("anonymous");

FtpService::FtpService(QObject* parent)
    : FtpService(QString::fromLatin1(CurlLibrary::SystemFileName), parent)
{
}

FtpService::FtpService(const QString& curlFileName, QObject* parent)
    : QObject(parent)
    , Service<FtpService>(this)
    , m_certificateDirectory(QStringLiteral("%1/certificates")
                                 .arg(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)))
    , m_systemCertificates(new SystemCertificates(this))
{
    qRegisterMetaType<QUuid>();
    qRegisterMetaType<QList<encrypter::CertificateInfo>>();
    qRegisterMetaType<encrypter::TransferTimeouts>();
    m_worker = new FtpWorker(curlFileName);
    connect(this, &FtpService::setCertificate, m_worker, &FtpWorker::setCertificate);
    connect(this, &FtpService::setLearnedCertificates, m_worker, &FtpWorker::setLearnedCertificates);
    connect(this, &FtpService::timeoutsChanged, m_worker, &FtpWorker::setTimeouts);
    connect(this, &FtpService::download, m_worker, &FtpWorker::downloadFile);
    connect(this, &FtpService::downloadInFile, m_worker, &FtpWorker::downloadInFile);
    connect(this, &FtpService::listDir, m_worker, &FtpWorker::listDirectory);
    connect(this, &FtpService::closeHandler, m_worker, &FtpWorker::closeHandler);
    connect(this, &FtpService::verifyPeerChanged, m_worker, &FtpWorker::setPeerVerification);
    connect(this, &FtpService::verifyHostChanged, m_worker, &FtpWorker::setHostVerification);
    connect(this, &FtpService::activateSslChanged, m_worker, &FtpWorker::setActivateSsl);
    connect(m_worker, &FtpWorker::requestFinished, this, &FtpService::onRequestFinished);
    connect(this, &FtpService::certificateUpdateHandled, m_worker, &FtpWorker::retryPending);
    connect(m_worker, &FtpWorker::certificateUpdateRequired, this, &FtpService::updateCertificate);
}

FtpService::~FtpService()
{
    // The worker deletes itself in its thread as the thread finishes.
    QThread* thread = m_worker->thread();
    m_worker->abort();
    thread->quit();
    thread->wait();
    delete thread;
    qDeleteAll(m_jobs);
}

void FtpService::downloadFile(const QString& url, std::function<void(const QByteArray&)> callback,
                              const QString& filePath, const QString& username, bool requireTls,
                              qint64 maximumSize)
{
    addJob(url, std::move(callback), FtpJob::Download, filePath, username, requireTls, maximumSize);
    sendNextRequest();
}

void FtpService::listDirectory(const QString& url, std::function<void(const QList<FtpFileInfo>&)> callback,
                               FtpFileInfo::FileType type, const QString& filePath, const QString& username,
                               bool requireTls)
{
    if (!callback) {
        qWarning().noquote() << ">> [FTP LISTDIRECTORY ]" << url << "refused: no callback";
        return;
    }
    const auto filtered = [callback = std::move(callback), type](const QByteArray& data) {
        callback(FtpFileInfo::listing(data, type));
    };
    addJob(url, filtered, FtpJob::Listing, filePath, username, requireTls, MemoryLimit);
    sendNextRequest();
}

bool FtpService::loadCertificate(const QString& path, bool force)
{
    const CertificateStore store(m_certificateDirectory);
    if (!store.open())
        return false;
    if (!QFile::exists(path))
        return false;
    const QByteArray pem = CertificateStore::read(path);
    const QString target = store.filePath(QFileInfo(path).fileName());
    bool result = false;
    if (QFile::exists(target)) {
        result = replaceStoredCertificate(pem, target, force);
    } else {
        qWarning() << ">> Certificate doesn't exist yet";
        if (!writeCertificate(target, pem)) {
            qWarning().noquote() << ">> Certificate couldn't be copied at" << target;
            return false;
        }
        qInfo().noquote() << ">> Certificate correctly copied at" << target;
        result = true;
    }
    emit setCertificate(target);
    emit setLearnedCertificates(store.learnedRootsPath());
    return result;
}

bool FtpService::replaceStoredCertificate(const QByteArray& pem, const QString& target, bool force)
{
    const QByteArray stored = CertificateStore::read(target);
    if (force) {
        qInfo() << ">> Force update certificate";
    } else if (stored == pem) {
        qInfo().noquote() << ">> Certificate already exists at" << target;
        return false;
    } else {
        // Older versions put a learned root in the carried root's place.
        qWarning().noquote() << ">> Stored certificate is not the carried one, restoring it:" << target;
        const QSslCertificate other(stored, QSsl::Pem);
        QString error;
        if (!other.isNull() && !CertificateStore(m_certificateDirectory).learn(other, &error))
            qWarning().noquote() << ">> Couldn't keep it among the learned roots:" << error;
    }
    if (!writeCertificate(target, pem)) {
        qWarning().noquote() << ">> Couldn't update certificate at" << target;
        return false;
    }
    qInfo().noquote() << ">> Certificate correctly updated at" << target;
    return true;
}

void FtpService::setCredentials(const QString& username, const QString& password,
                                std::function<QString(const QString&)> decrypt)
{
    if (!decrypt) {
        qWarning() << ">> Credentials refused: there is no decrypt function";
        return;
    }
    // Decrypted at the first transfer, which comes long after the start of the program.
    const QMutexLocker lock(&m_jobLock);
    m_decryptCredentials = [username, password, decrypt = std::move(decrypt)] {
        return std::pair(decrypt(username), decrypt(password));
    };
}

void FtpService::endSession(const QString& scheme, const QString& host)
{
    qInfo().noquote() << QStringLiteral(">> End %1 session to host %2").arg(scheme, host);
    emit closeHandler(QStringLiteral("%1/%2").arg(scheme, host));
}

void FtpService::setVerifyPeer(bool verify)
{
    if (m_verifyPeer == verify)
        return;
    m_verifyPeer = verify;
    emit verifyPeerChanged(verify);
}

void FtpService::setVerifyHost(bool verify)
{
    if (m_verifyHost == verify)
        return;
    m_verifyHost = verify;
    emit verifyHostChanged(verify);
}

void FtpService::setActivateSsl(bool activate)
{
    if (m_activateSsl == activate)
        return;
    m_activateSsl = activate;
    emit activateSslChanged(activate);
}

void FtpService::setTrustedRoots(const QList<QSslCertificate>& roots)
{
    m_trustedRoots = roots;
}

void FtpService::setTimeouts(const TransferTimeouts& timeouts)
{
    emit timeoutsChanged(timeouts);
}

void FtpService::onRequestFinished(const QUuid& id, const QByteArray& data)
{
    std::unique_ptr<FtpJob> job;
    {
        const QMutexLocker lock(&m_jobLock);
        if (!m_jobs.isEmpty() && m_jobs.first()->id == id)
            job.reset(m_jobs.takeFirst());
    }
    if (!job)
        qWarning().noquote() << ">> Answer for a request that is not in flight:" << id.toString();
    else if (job->callback)
        job->callback(data);
    sendNextRequest();
}

// The worker waits for certificateUpdateHandled, so it never retries with the roots it had.
void FtpService::updateCertificate(const QList<CertificateInfo>& certificates)
{
    qInfo() << ">> Update FTP certificate";
    if (certificates.isEmpty()) {
        qWarning() << "Couldn't update certificate, no peer certificates found";
        emit certificateUpdateHandled();
        return;
    }
    const auto learn = [this, certificates](const QList<QSslCertificate>& trustedRoots) {
        learnVerifiedRoot(certificates, trustedRoots);
        emit certificateUpdateHandled();
    };
    if (m_trustedRoots)
        learn(*m_trustedRoots);
    else
        m_systemCertificates->get(learn);
}

void FtpService::learnVerifiedRoot(const QList<CertificateInfo>& certificates,
                                   const QList<QSslCertificate>& trustedRoots)
{
    QList<QSslCertificate> chain;
    for (const CertificateInfo& info : certificates)
        chain.append(info.certificate());
    // Only a chain that leads to a trusted root may change what the worker trusts.
    const QStringList errors = ChainVerifier(trustedRoots).errors(chain);
    if (!errors.isEmpty()) {
        qWarning() << ">> Errors occured while validating the certificate chain";
        for (const QString& error : errors)
            qWarning().noquote() << error;
        qWarning() << ">> The certificate store stays as it is";
        return;
    }
    const QSslCertificate root = caCertificateFor(rootCertificate(chain), trustedRoots);
    if (root.isNull())
        return;
    const CertificateStore store(m_certificateDirectory);
    QString error;
    if (!store.open() || !store.learn(root, &error)) {
        qWarning().noquote() << ">> Couldn't save new certificate at path" << store.learnedRootsPath();
        qWarning().noquote() << ">> Error message:" << error;
        return;
    }
    qInfo() << ">> Certificate correctly updated";
    emit setLearnedCertificates(store.learnedRootsPath());
}

FtpJob* FtpService::addJob(const QString& url, std::function<void(const QByteArray&)> callback, int type,
                           const QString& filePath, const QString& username, bool requireTls,
                           qint64 maximumSize)
{
    const QMutexLocker lock(&m_jobLock);
    if (m_decryptCredentials) {
        std::tie(m_username, m_password) = m_decryptCredentials();
        m_decryptCredentials = nullptr;
    }
    auto* job = new FtpJob;
    job->url = url;
    job->filePath = filePath;
    // The download server's login is an FTP login: http never gets it.
    if (isFtp(url)) {
        job->username = username.isEmpty() ? m_username : username;
        job->password = job->username == AnonymousUser ? QString() : m_password;
    }
    job->callback = std::move(callback);
    job->type = type;
    job->requireTls = requireTls;
    job->maximumSize = maximumSize != DefaultSize ? maximumSize
                       : filePath.isEmpty()       ? MemoryLimit
                                                  : FtpWorker::Unlimited;
    m_jobs.append(job);
    return job;
}

void FtpService::sendNextRequest()
{
    if (m_jobs.isEmpty() || m_jobs.first()->started)
        return;
    FtpJob* job = m_jobs.first();
    job->started = true;
    if (job->type == FtpJob::Listing)
        emit listDir(job->url, job->username, job->password, job->id, job->requireTls, job->maximumSize);
    else if (!job->filePath.isEmpty())
        emit downloadInFile(job->url, job->username, job->password, job->id, job->filePath, job->requireTls,
                            job->maximumSize);
    else
        emit download(job->url, job->username, job->password, job->id, job->requireTls, job->maximumSize);
}

bool FtpService::writeCertificate(const QString& path, const QByteArray& pem)
{
    QString error;
    if (CertificateStore::write(path, pem, &error))
        return true;
    qWarning().noquote() << ">> Error message:" << error;
    return false;
}

QSslCertificate FtpService::rootCertificate(const QList<QSslCertificate>& chain)
{
    if (chain.isEmpty())
        return QSslCertificate(QByteArray());
    QSslCertificate current = chain.first();
    // A cycle of issuers ends after as many steps as the chain has certificates.
    for (qsizetype step = 0; step < chain.size(); ++step) {
        const QStringList issuer = current.issuerInfo(QSslCertificate::CommonName);
        const auto next = std::find_if(chain.cbegin(), chain.cend(), [&](const QSslCertificate& candidate) {
            return candidate != current && candidate.subjectInfo(QSslCertificate::CommonName) == issuer;
        });
        if (next == chain.cend())
            break;
        current = *next;
    }
    return current;
}

QSslCertificate FtpService::caCertificateFor(const QSslCertificate& root, const QList<QSslCertificate>& trustedRoots)
{
    if (root.isSelfSigned()) {
        qInfo() << ">> Last certificate in chain is a CA CERT";
        return root;
    }
    const QStringList issuer = root.issuerInfo(QSslCertificate::CommonName);
    qWarning() << ">> Last certificate" << root.subjectInfo(QSslCertificate::CommonName)
               << "in chain isn't a CA CERT, trying to get appropriate CA CERT";
    qWarning() << ">> Looking for issuer:" << issuer;
    for (const QSslCertificate& candidate : trustedRoots) {
        if (candidate.subjectInfo(QSslCertificate::CommonName) == issuer) {
            qInfo() << ">> CA CERT found !";
            return candidate;
        }
    }
    qWarning().noquote() << QStringLiteral(
                                ">> Looked up %1 certificates, couldn't find CA CERT for certificate chain")
                                .arg(trustedRoots.size());
    return QSslCertificate(QByteArray());
}

} // namespace encrypter
