#include "installerfile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

constexpr QFile::Permissions RecordMode =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther;

} // namespace

InstallerFile::InstallerFile(const QString& path)
    : m_path(path)
{
}

QString InstallerFile::recordPath() const
{
    return m_path + QStringLiteral(".sha256");
}

QByteArray InstallerFile::recordedSha256() const
{
    QFile record(recordPath());
    return record.open(QIODevice::ReadOnly) ? record.readAll().trimmed() : QByteArray();
}

bool InstallerFile::writeRecord(const QByteArray& sha256) const
{
    const QByteArray line = sha256 + '\n';
    QSaveFile record(recordPath());
    return record.open(QIODevice::WriteOnly) && record.setPermissions(RecordMode) &&
           record.write(line) == line.size() && record.commit();
}

void InstallerFile::remove() const
{
    QFile::remove(m_path);
    QFile::remove(recordPath());
}

QString InstallerFile::refusal(const QByteArray& sha256) const
{
    if (!QFileInfo(m_path).isExecutable())
        return QStringLiteral("it is not executable");
    const QByteArray recorded = recordedSha256();
    if (recorded.isEmpty())
        return QStringLiteral("its SHA-256 was not recorded");
    if (recorded != sha256)
        return QStringLiteral("its SHA-256 %1 is not the recorded %2")
            .arg(QString::fromLatin1(sha256), QString::fromLatin1(recorded));
    return {};
}

QString InstallerFile::refusal() const
{
    if (!QFileInfo::exists(m_path))
        return QStringLiteral("it does not exist");
    return refusal(sha256(m_path));
}

QByteArray InstallerFile::sha256(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return hash.result().toHex();
}
