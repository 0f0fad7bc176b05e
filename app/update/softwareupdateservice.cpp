#include "softwareupdateservice.h"

#include "installerfile.h"
#include "updatelogging.h"
#include "updatesettingskeys.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QPromise>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

#include <memory>

#include <core/settingsservice.h>
#include <encrypter/ftpservice.h>

SoftwareUpdateService* SoftwareUpdateService::m_instance = nullptr;

namespace {

const QString ForceOnlineSearchKey = QString::fromLatin1(UpdateSettingsKeys::ForceOnlineSearch);
const QString EndpointKey = QString::fromLatin1(UpdateSettingsKeys::Endpoint);
const QString LastCheckedKey = QString::fromLatin1(UpdateSettingsKeys::LastChecked);

const QString DayFormat = QStringLiteral("ddMMyyyy");

// The version goes into a file name: dotted numbers, and a build number after "-".
const QRegularExpression VersionFormat(QStringLiteral("^[0-9]+(\\.[0-9]+)*(-[0-9]+)?$"));
const QRegularExpression Sha256Format(QStringLiteral("^[0-9a-fA-F]{64}$"));

constexpr QFile::Permissions ExecutablePermissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                      QFile::ReadUser | QFile::WriteUser | QFile::ExeUser |
                                                      QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                      QFile::ExeOther;

QString abiProcessor()
{
    return QSysInfo::buildAbi().section(QLatin1Char('-'), 0, 0);
}

QString currentVersion()
{
    return QCoreApplication::applicationVersion().remove(QStringLiteral("(DEBUG)")).trimmed();
}

// The number pieces of a version: the dotted first part, and the build suffix "-N" only when
// both versions carry exactly one.
QStringList versionPieces(const QString& version, bool withSuffix)
{
    const QStringList parts = version.split(QLatin1Char('-'));
    QStringList pieces = parts.first().split(QLatin1Char('.'));
    if (withSuffix)
        pieces.append(parts.at(1));
    return pieces;
}

} // namespace

SoftwareUpdateService::SoftwareUpdateService(encrypter::FtpService* ftpService, QObject* parent)
    : QObject(parent)
    , Service<SoftwareUpdateService>(this)
    , m_ftpService(ftpService)
    , m_currentVersion(currentVersion())
    , m_updateFolder(QStringLiteral("%1/update").arg(
          QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)))
    , m_layout(UpdaterLayout::ofRunningProgram())
    , m_updaterFileName(QStringLiteral("updater_%1.exe").arg(abiProcessor()))
    , m_watcherFileName(QStringLiteral("update-watcher_%1.exe").arg(abiProcessor()))
{
    cleanupUpdateFolder();
}

SoftwareUpdateService::~SoftwareUpdateService() = default;

bool SoftwareUpdateService::forceOnlineSoftwareUpdateSearch() const
{
    return core::SettingsService::instance().settingValue(ForceOnlineSearchKey).toBool();
}

void SoftwareUpdateService::setForceOnlineSoftwareUpdateSearch(bool force)
{
    if (force == forceOnlineSoftwareUpdateSearch())
        return;
    core::SettingsService::instance().setSettingValueFromStringKey(ForceOnlineSearchKey, force);
    emit forceOnlineSoftwareUpdateSearchChanged();
}

QString SoftwareUpdateService::softwareUpdateEndpoint() const
{
    return core::SettingsService::instance().settingValue(EndpointKey).toString();
}

void SoftwareUpdateService::setSoftwareUpdateEndpoint(const QString& endpoint)
{
    if (endpoint == softwareUpdateEndpoint())
        return;
    core::SettingsService::instance().setSettingValueFromStringKey(EndpointKey, endpoint);
    emit softwareUpdateEndpointChanged();
}

void SoftwareUpdateService::setDelays(int checkDelayMs, int downloadSettleDelayMs)
{
    m_checkDelayMs = checkDelayMs;
    m_downloadSettleDelayMs = downloadSettleDelayMs;
}

void SoftwareUpdateService::checkForSoftwareUpdate()
{
    QTimer::singleShot(m_checkDelayMs, this, &SoftwareUpdateService::runUpdateCheck);
}

void SoftwareUpdateService::runUpdateCheck()
{
    if (pendingInstallerEntries().isEmpty() && !shouldCheck())
        return;
    const QString url = QStringLiteral("%1/info.json").arg(softwareUpdateEndpoint());
    m_infoSource = sourceOf(url);
    if (m_infoSource == Source::Refused) {
        qCWarning(updateLog).noquote() << "Software update refused: the endpoint" << url
                                       << "is neither https, ftp nor a local file";
        return;
    }
    qCInfo(updateLog) << "Check for software update...";
    download(url, {}, InfoFileLimit, {}, [this](const QByteArray& data) { parseUpdateInfo(data); });
}

bool SoftwareUpdateService::shouldCheck() const
{
    if (forceOnlineSoftwareUpdateSearch()) {
        qCInfo(updateLog) << "App will check for software update, force online check is activated";
        return true;
    }
    const QString lastChecked = core::SettingsService::instance().settingValue(LastCheckedKey).toString();
    if (lastChecked == QDate::currentDate().toString(DayFormat)) {
        qCInfo(updateLog) << "No need to check for software update, it was already checked today";
        return false;
    }
    qCWarning(updateLog).noquote() << "App will check for software update, last checking date: " << lastChecked;
    return true;
}

QStringList SoftwareUpdateService::pendingInstallerEntries() const
{
    const QStringList entries =
        QDir(m_updateFolder).entryList({QStringLiteral("Tarvino_*.exe")}, QDir::Files, QDir::Unsorted);
    qCDebug(updateLog) << ">> pendingInstallerEntries = " << entries;
    return entries;
}

void SoftwareUpdateService::parseUpdateInfo(const QByteArray& data)
{
    if (data.isEmpty()) {
        qCWarning(updateLog) << "Failed to retrieve info file for software update";
        return;
    }
    // A truncated or garbled file is a failed check: it leaves everything as it was.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError) {
        qCWarning(updateLog).noquote() << "Failed to read info file for software update:" << error.errorString();
        return;
    }
    m_infoVersion.clear();
    m_infoFile.clear();
    m_infoSha256.clear();
    m_infoSize = -1;
    if (document.isObject())
        parseArchitectureEntry(document.object());
    else
        qCWarning(updateLog) << ">> Info.json isn't an object!";
    emit infoVersionChanged();

    if (m_infoVersion.isEmpty() || !isNewerVersion(m_infoVersion, m_currentVersion)) {
        qCDebug(updateLog).noquote() << QStringLiteral("No need to update software, current version = %1, new "
                                                       "version = %2")
                                            .arg(m_currentVersion, m_infoVersion);
        recordCompletedCheck();
        return;
    }
    const QString pending = findDownloadedInstaller();
    if (pending.isEmpty())
        reuseOrDownload({}, {});
    else
        hashInBackground(pending, [this, pending](const QByteArray& sha256) { reuseOrDownload(pending, sha256); });
}

// A pending installer is offered again only while it is the one recorded and offered.
void SoftwareUpdateService::reuseOrDownload(const QString& installer, const QByteArray& sha256)
{
    if (!installer.isEmpty()) {
        const QString refusal = installerRefusal(installer, sha256);
        if (refusal.isEmpty()) {
            m_installerPath = installer;
            qCInfo(updateLog).noquote() << QStringLiteral("New version was already downloaded here %1").arg(installer);
            if (!m_layout.installFolder.isEmpty())
                emit showSoftwareUpdate();
            return;
        }
        qCWarning(updateLog).noquote()
            << QStringLiteral("The pending installer %1 is deleted: %2").arg(installer, refusal);
        InstallerFile(installer).remove();
    }
    qCInfo(updateLog).noquote() << QStringLiteral("Software should be updated, current version = %1, new version = %2")
                                       .arg(m_currentVersion, m_infoVersion);
    downloadUpdate();
}

void SoftwareUpdateService::recordCompletedCheck() const
{
    core::SettingsService::instance().setSettingValueFromStringKey(LastCheckedKey,
                                                                   QDate::currentDate().toString(DayFormat));
}

void SoftwareUpdateService::parseArchitectureEntry(const QJsonObject& object)
{
    const QString key = architecture();
    const QJsonValue entry = object.value(key);
    if (!entry.isObject()) {
        qCWarning(updateLog).noquote() << ">> info.json doesn't contain info for architecture: " << key;
        return;
    }
    const QJsonObject info = entry.toObject();
    if (info.value(QStringLiteral("version")).isString())
        m_infoVersion = info.value(QStringLiteral("version")).toString();
    else
        qCWarning(updateLog).noquote() << ">> Couldn't find a string version tag for architecture " << key;
    if (info.value(QStringLiteral("file")).isString())
        m_infoFile = info.value(QStringLiteral("file")).toString();
    else
        qCWarning(updateLog).noquote() << ">> Couldn't find a string file tag for architecture " << key;
    const bool usableVersion = m_infoVersion.isEmpty() || VersionFormat.match(m_infoVersion).hasMatch();
    if (!usableVersion)
        qCWarning(updateLog).noquote() << ">> Refused the version" << m_infoVersion << "for architecture" << key;
    if (!usableVersion || !parseInstallerFacts(info, key)) {
        m_infoVersion.clear();
        m_infoFile.clear();
    }
}

// "sha256" and "size" are optional, for servers written for older versions; where they are
// given they must be usable.
bool SoftwareUpdateService::parseInstallerFacts(const QJsonObject& info, const QString& key)
{
    const QJsonValue sha256 = info.value(QStringLiteral("sha256"));
    if (!sha256.isUndefined()) {
        if (!Sha256Format.match(sha256.toString()).hasMatch()) {
            qCWarning(updateLog).noquote() << ">> Refused the sha256 tag for architecture" << key;
            return false;
        }
        m_infoSha256 = sha256.toString().toLower().toLatin1();
    }
    const QJsonValue size = info.value(QStringLiteral("size"));
    if (!size.isUndefined()) {
        m_infoSize = size.toInteger(-1);
        if (m_infoSize < 0) {
            qCWarning(updateLog).noquote() << ">> Refused the size tag for architecture" << key;
            return false;
        }
    }
    return true;
}

QString SoftwareUpdateService::architecture()
{
    return abiProcessor() == QLatin1String("x86_64") ? QStringLiteral("x64") : QStringLiteral("x86");
}

bool SoftwareUpdateService::isNewerVersion(const QString& offered, const QString& current)
{
    const bool withSuffix = offered.count(QLatin1Char('-')) == 1 && current.count(QLatin1Char('-')) == 1;
    const QStringList offeredPieces = versionPieces(offered, withSuffix);
    const QStringList currentPieces = versionPieces(current, withSuffix);
    const qsizetype length = std::min(offeredPieces.size(), currentPieces.size());
    for (qsizetype index = 0; index < length; ++index) {
        // A piece that is not a number counts as 0.
        const int offeredNumber = offeredPieces.at(index).toInt();
        const int currentNumber = currentPieces.at(index).toInt();
        if (offeredNumber != currentNumber)
            return offeredNumber > currentNumber;
    }
    return false;
}

// The pending installer named for the offered version, or empty.
QString SoftwareUpdateService::findDownloadedInstaller()
{
    const QStringList entries = pendingInstallerEntries();
    if (entries.isEmpty())
        return {};
    const QString name = entries.first();
    const QStringList pieces = name.split(QLatin1Char('_'));
    if (pieces.size() < 5)
        return {};
    const QString path = QStringLiteral("%1/%2").arg(m_updateFolder, name);
    if (pieces.at(1) == m_infoVersion && pieces.at(4) == QStringLiteral("%1.exe").arg(architecture()))
        return path;
    InstallerFile(path).remove();
    return {};
}

void SoftwareUpdateService::downloadUpdate()
{
    if (QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation).isEmpty()) {
        qCWarning(updateLog) << "Softare updated aborted, can't determine download folder location!";
        return;
    }
    const Source source = sourceOf(m_infoFile);
    // An info file from a server must not make the program take a file of this computer.
    if (source == Source::Refused || (source == Source::Local && m_infoSource == Source::Remote)) {
        qCWarning(updateLog).noquote() << "Software update refused: the installer location" << m_infoFile
                                       << "is not allowed";
        return;
    }
    if (m_infoSize > m_maximumInstallerSize) {
        qCWarning(updateLog).noquote() << QStringLiteral("Software update refused: the installer of %1 bytes is "
                                                         "larger than the maximum of %2 bytes")
                                              .arg(m_infoSize)
                                              .arg(m_maximumInstallerSize);
        return;
    }
    QDir().mkpath(m_updateFolder);
    m_installerPath = QStringLiteral("%1/Tarvino_%2_%3_%4")
                          .arg(m_updateFolder, m_infoVersion,
                               QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyy_hhmmss")),
                               architecture());
    const QString partial = QStringLiteral("%1.dat").arg(m_installerPath);
    if (!isInUpdateFolder(partial)) {
        qCWarning(updateLog).noquote() << "Software update refused: the installer path" << partial
                                       << "leaves the update folder";
        return;
    }
    const QString username = isOnEndpointServer(m_infoFile) ? QString() : encrypter::FtpService::AnonymousUser;
    download(m_infoFile, partial, m_maximumInstallerSize, username, [this](const QByteArray& data) {
        if (data.isEmpty()) {
            qCWarning(updateLog) << "Failed to retrieve installer file";
            return;
        }
        onDownloadFinished();
    });
}

void SoftwareUpdateService::onDownloadFinished()
{
    // The service is the timer's context: a service gone before it fires renames nothing.
    QTimer::singleShot(m_downloadSettleDelayMs, this, &SoftwareUpdateService::finishDownload);
}

void SoftwareUpdateService::finishDownload()
{
    const QString partial = QStringLiteral("%1.dat").arg(m_installerPath);
    m_installerPath += QStringLiteral(".exe");
    if (!QFile::exists(partial))
        return;
    const QString installer = m_installerPath;
    hashInBackground(partial, [this, partial, installer](const QByteArray& sha256) {
        acceptDownload(partial, installer, sha256);
    });
}

void SoftwareUpdateService::acceptDownload(const QString& partial, const QString& installer,
                                           const QByteArray& sha256)
{
    // A server without "sha256" in info.json may still send an empty answer or a web page.
    QString refusal = InstallerFile::contentRefusal(partial);
    if (refusal.isEmpty())
        refusal = offerRefusal(partial, sha256);
    if (!refusal.isEmpty()) {
        QFile::remove(partial);
        qCWarning(updateLog).noquote()
            << QStringLiteral("The downloaded installer %1 is deleted: %2").arg(partial, refusal);
        return;
    }
    // Recorded first, so an installer is never there without its record.
    const InstallerFile file(installer);
    if (!file.writeRecord(sha256, QFileInfo(partial).size()) || !QFile::rename(partial, installer) ||
        !QFile::setPermissions(installer, ExecutablePermissions)) {
        qCWarning(updateLog).noquote() << "Couldn't keep the downloaded installer" << installer;
        file.remove();
        QFile::remove(partial);
        return;
    }
    if (!m_layout.installFolder.isEmpty())
        emit showSoftwareUpdate();
}

// Why the installer is not the one info.json offers; empty when it is, or info.json does not say.
QString SoftwareUpdateService::offerRefusal(const QString& path, const QByteArray& sha256) const
{
    const qint64 size = QFileInfo(path).size();
    if (m_infoSize >= 0 && size != m_infoSize)
        return QStringLiteral("it has %1 bytes, info.json says %2").arg(size).arg(m_infoSize);
    if (!m_infoSha256.isEmpty() && sha256 != m_infoSha256)
        return QStringLiteral("its SHA-256 is %1, info.json says %2")
            .arg(QString::fromLatin1(sha256), QString::fromLatin1(m_infoSha256));
    return {};
}

QString SoftwareUpdateService::installerRefusal(const QString& path, const QByteArray& sha256) const
{
    const QString refusal = InstallerFile(path).refusal(sha256);
    return refusal.isEmpty() ? offerRefusal(path, sha256) : refusal;
}

// The result comes in this object's thread, and not at all once this object is gone.
void SoftwareUpdateService::hashInBackground(const QString& path, std::function<void(const QByteArray&)> done)
{
    auto promise = std::make_shared<QPromise<QByteArray>>();
    auto* watcher = new QFutureWatcher<QByteArray>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [watcher, done = std::move(done)] {
        done(watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(promise->future());
    promise->start();
    QThreadPool::globalInstance()->start([promise, path] {
        promise->addResult(InstallerFile::sha256(path));
        promise->finish();
    });
}

void SoftwareUpdateService::download(const QString& url, const QString& filePath, qint64 maximumSize,
                                     const QString& username, std::function<void(const QByteArray&)> callback)
{
    // The FTP service may answer after this service is gone.
    const QPointer<SoftwareUpdateService> self(this);
    const bool requireTls = QUrl(url).scheme().compare(QLatin1String("ftp"), Qt::CaseInsensitive) == 0;
    m_ftpService->downloadFile(
        url,
        [self, callback](const QByteArray& data) {
            if (self)
                callback(data);
        },
        filePath, username, requireTls, maximumSize);
}

SoftwareUpdateService::Source SoftwareUpdateService::sourceOf(const QString& url)
{
    const QString scheme = QUrl(url).scheme().toLower();
    if (scheme == QLatin1String("https") || scheme == QLatin1String("ftp"))
        return Source::Remote;
    if (scheme == QLatin1String("file"))
        return Source::Local;
    return Source::Refused;
}

bool SoftwareUpdateService::isInUpdateFolder(const QString& path) const
{
    return QFileInfo(QDir::cleanPath(path)).path() == QDir::cleanPath(m_updateFolder);
}

// The download server's credentials are for the endpoint's own FTP server only.
bool SoftwareUpdateService::isOnEndpointServer(const QString& url) const
{
    const QUrl file(url);
    const QUrl endpoint(softwareUpdateEndpoint());
    const auto isFtp = [](const QUrl& location) {
        return location.scheme().compare(QLatin1String("ftp"), Qt::CaseInsensitive) == 0;
    };
    return isFtp(file) && isFtp(endpoint) && file.host().compare(endpoint.host(), Qt::CaseInsensitive) == 0 &&
           file.port(21) == endpoint.port(21);
}

bool SoftwareUpdateService::shouldDisplayChangelog()
{
    QFile file(QStringLiteral("%1/changelog.txt").arg(m_updateFolder));
    if (!file.exists())
        return false;
    // Kept when it cannot be read, so a later start may show it.
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(updateLog).noquote() << "Couldn't read the change log" << file.fileName() << ":"
                                       << file.errorString();
        return false;
    }
    m_changelog = QString::fromUtf8(file.readAll());
    file.close();
    file.remove();
    emit changelogChanged();
    return true;
}

void SoftwareUpdateService::cleanupUpdateFolder() const
{
    QDir folder(m_updateFolder);
    for (const QString& name : folder.entryList({QStringLiteral("Tarvino_*.dat")}, QDir::Files))
        folder.remove(name);
    // Records of installers that are gone.
    for (const QString& name : folder.entryList({QStringLiteral("Tarvino_*.sha256")}, QDir::Files)) {
        if (!folder.exists(name.chopped(QStringLiteral(".sha256").size())))
            folder.remove(name);
    }
    QDir updater(updaterFolder());
    if (updater.exists() && updater.removeRecursively())
        qCInfo(updateLog).noquote() << "Successfully removed " << updater.path();
}

QString SoftwareUpdateService::updaterFolder() const
{
    return QStringLiteral("%1/updater").arg(m_updateFolder);
}

void SoftwareUpdateService::startUpdater()
{
    if (!QFile::exists(m_installerPath)) {
        qCWarning(updateLog).noquote() << QStringLiteral("Update failed, can't find file %1").arg(m_installerPath);
        return;
    }
    const QString installer = m_installerPath;
    hashInBackground(installer, [this, installer](const QByteArray& sha256) {
        const QString refusal = installerRefusal(installer, sha256);
        if (refusal.isEmpty()) {
            handOver();
            return;
        }
        qCWarning(updateLog).noquote() << QStringLiteral("Update failed, the installer %1 is deleted: %2")
                                              .arg(installer, refusal);
        InstallerFile(installer).remove();
    });
}

void SoftwareUpdateService::handOver()
{
    if (!prepareUpdaterFiles()) {
        qCWarning(updateLog) << "Failed to prepare files for updater";
        return;
    }
    qCInfo(updateLog) << "Start updater...";
    const QString updater = QDir::toNativeSeparators(QStringLiteral("%1/%2").arg(updaterFolder(), m_updaterFileName));
    if (!QProcess::startDetached(updater, {m_installerPath, m_layout.uninstallerPath}, {})) {
        qCWarning(updateLog).noquote() << "Couldn't start updater " << updater;
        return;
    }
    const QString watcher = QDir::toNativeSeparators(QStringLiteral("%1/%2").arg(updaterFolder(), m_watcherFileName));
    const bool watcherStarted = QProcess::startDetached(watcher, {m_installerPath, m_layout.programPath}, {});
    qCDebug(updateLog) << ">> Start watcher result = " << watcherStarted;
    QCoreApplication::quit();
}

bool SoftwareUpdateService::prepareUpdaterFiles()
{
    const QString target = updaterFolder();
    QDir().mkpath(target);
    for (const QString& library : std::as_const(m_layout.qtLibraries)) {
        if (!QFile::copy(QStringLiteral("%1/%2").arg(m_layout.installFolder, library),
                         QStringLiteral("%1/%2").arg(target, library))) {
            qCWarning(updateLog).noquote() << QStringLiteral(">> Couldn't copy required %1 library").arg(library);
            return false;
        }
    }
    for (const QString& folder : std::as_const(m_layout.pluginFolders)) {
        if (!copyFolder(QStringLiteral("%1/%2").arg(m_layout.installFolder, folder),
                        QStringLiteral("%1/%2").arg(target, folder))) {
            qCWarning(updateLog).noquote() << QStringLiteral(">> Couldn't copy required folder: %1").arg(folder);
            return false;
        }
    }
    if (!copyProgram(m_watcherFileName, target))
        qCWarning(updateLog) << ">> Couldn't copy update watcher, app won't be started at the end of the update!";
    return copyProgram(m_updaterFileName, target);
}

// A copy out of the resources is read-only and cannot be started until it is made executable.
bool SoftwareUpdateService::copyProgram(const QString& fileName, const QString& updaterFolder) const
{
    const QString target = QStringLiteral("%1/%2").arg(updaterFolder, fileName);
    return QFile::copy(QStringLiteral(":/updater/%1").arg(fileName), target) &&
           QFile::setPermissions(target, ExecutablePermissions);
}

bool SoftwareUpdateService::copyFolder(const QString& source, const QString& destination)
{
    const QDir sourceFolder(source);
    if (!sourceFolder.exists())
        return false;
    if (!QDir(destination).exists() && !QDir().mkdir(destination))
        return false;
    for (const QString& file : sourceFolder.entryList(QDir::Files | QDir::Hidden, QDir::Unsorted)) {
        if (!QFile::copy(source + QDir::separator() + file, destination + QDir::separator() + file))
            return false;
    }
    for (const QString& folder : sourceFolder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                                                        QDir::Unsorted)) {
        if (!copyFolder(source + QDir::separator() + folder, destination + QDir::separator() + folder))
            return false;
    }
    return true;
}
