#include "installerfile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>

namespace {

constexpr QFile::Permissions RecordMode =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther;

// What the system reads of a program to tell how to start it; a script's first line included.
constexpr qint64 HeaderSize = 256;

QList<QByteArray> recordLines(const QString& path)
{
    QFile record(path);
    return record.open(QIODevice::ReadOnly) ? record.readAll().split('\n') : QList<QByteArray>();
}

#ifdef Q_OS_WIN
QString kindRefusal(const QByteArray& header)
{
    return header.startsWith("MZ") ? QString() : QStringLiteral("it is not a Windows program");
}
#else
// The first word after "#!" names the interpreter; the system starts nothing without it.
QString scriptRefusal(const QByteArray& header)
{
    const QByteArray line = header.mid(2, header.indexOf('\n') - 2).simplified();
    const QString interpreter = QString::fromLocal8Bit(line.split(' ').constFirst());
    const QFileInfo program(interpreter);
    if (program.isAbsolute() && program.isFile() && program.isExecutable())
        return {};
    return QStringLiteral("its interpreter \"%1\" cannot be started").arg(interpreter);
}

QString kindRefusal(const QByteArray& header)
{
    if (header.startsWith("\x7F" "ELF"))
        return {};
    if (header.startsWith("#!"))
        return scriptRefusal(header);
    return QStringLiteral("it is neither an ELF program nor a script");
}
#endif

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
    return recordLines(recordPath()).value(0).trimmed();
}

qint64 InstallerFile::recordedSize() const
{
    bool isNumber = false;
    const qint64 size = recordLines(recordPath()).value(1).trimmed().toLongLong(&isNumber);
    return isNumber && size >= 0 ? size : -1;
}

bool InstallerFile::writeRecord(const QByteArray& sha256, qint64 size) const
{
    const QByteArray lines = sha256 + '\n' + QByteArray::number(size) + '\n';
    QSaveFile record(recordPath());
    return record.open(QIODevice::WriteOnly) && record.setPermissions(RecordMode) &&
           record.write(lines) == lines.size() && record.commit();
}

void InstallerFile::remove() const
{
    QFile::remove(m_path);
    QFile::remove(recordPath());
}

QString InstallerFile::refusal(const QByteArray& sha256) const
{
    const QString refusal = refusalBeforeHash();
    return refusal.isEmpty() ? hashRefusal(sha256) : refusal;
}

QString InstallerFile::refusal() const
{
    if (!QFileInfo::exists(m_path))
        return QStringLiteral("it does not exist");
    const QString refusal = refusalBeforeHash();
    return refusal.isEmpty() ? hashRefusal(sha256(m_path)) : refusal;
}

QString InstallerFile::refusalBeforeHash() const
{
    const QString content = contentRefusal(m_path);
    if (!content.isEmpty())
        return content;
    if (!QFileInfo(m_path).isExecutable())
        return QStringLiteral("it is not executable");
    if (recordedSha256().isEmpty())
        return QStringLiteral("its SHA-256 was not recorded");
    const qint64 recorded = recordedSize();
    const qint64 size = QFileInfo(m_path).size();
    if (recorded >= 0 && size != recorded)
        return QStringLiteral("it has %1 bytes, the record says %2").arg(size).arg(recorded);
    return {};
}

QString InstallerFile::hashRefusal(const QByteArray& sha256) const
{
    const QByteArray recorded = recordedSha256();
    if (recorded != sha256)
        return QStringLiteral("its SHA-256 %1 is not the recorded %2")
            .arg(QString::fromLatin1(sha256), QString::fromLatin1(recorded));
    return {};
}

QString InstallerFile::contentRefusal(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("it cannot be read: %1").arg(file.errorString());
    const QByteArray header = file.read(HeaderSize);
    if (header.isEmpty())
        return QStringLiteral("it is empty");
    return kindRefusal(header);
}

QByteArray InstallerFile::sha256(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return hash.result().toHex();
}
