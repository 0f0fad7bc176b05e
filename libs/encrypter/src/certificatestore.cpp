#include "certificatestore.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace encrypter {

namespace {

constexpr QFile::Permissions FolderMode = CertificateStore::FileMode | QFile::ExeOwner | QFile::ExeUser |
                                          QFile::ExeGroup | QFile::ExeOther;
constexpr QFile::Permissions OpenToOthers = QFile::WriteGroup | QFile::WriteOther;

} // namespace

CertificateStore::CertificateStore(const QString& folder)
    : m_folder(folder)
{
}

QString CertificateStore::filePath(const QString& name) const
{
    return QStringLiteral("%1/%2").arg(m_folder, name);
}

QString CertificateStore::learnedRootsPath() const
{
    return filePath(QStringLiteral("learned_roots.pem"));
}

bool CertificateStore::open() const
{
    if (!QDir().mkpath(m_folder))
        return false;
    repairModes();
    return true;
}

bool CertificateStore::write(const QString& path, const QByteArray& content, QString* error)
{
    // A read-only copy (as made from the resources by older versions) cannot be replaced on
    // every system.
    if (QFile::exists(path))
        QFile::setPermissions(path, FileMode);
    QSaveFile file(path);
    // The mode is set on the file written aside, which would otherwise take the old file's.
    const bool written = file.open(QIODevice::WriteOnly) && file.setPermissions(FileMode) &&
                         file.write(content) == content.size() && file.commit();
    if (!written && error)
        *error = file.errorString();
    return written;
}

QByteArray CertificateStore::read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool CertificateStore::learn(const QSslCertificate& root, QString* error) const
{
    const QByteArray bundle = read(learnedRootsPath());
    if (QSslCertificate::fromData(bundle, QSsl::Pem).contains(root))
        return true;
    return write(learnedRootsPath(), bundle + root.toPem(), error);
}

void CertificateStore::repairModes() const
{
    const QFile::Permissions folderMode = QFileInfo(m_folder).permissions();
    if (folderMode & OpenToOthers) {
        qWarning().noquote() << ">> Certificate store was writable by others, repaired:" << m_folder;
        QFile::setPermissions(m_folder, FolderMode);
    }
    const QFileInfoList files = QDir(m_folder).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo& file : files) {
        if (file.permissions() == FileMode)
            continue;
        qWarning().noquote() << ">> Certificate file did not have mode 0644, repaired:" << file.filePath();
        QFile::setPermissions(file.filePath(), FileMode);
    }
}

} // namespace encrypter
