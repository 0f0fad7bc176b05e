#include "settingsfileformat.h"

#include "corelogging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace core {

namespace {

// Qt reads and writes INI text through files only: the text passes through a temporary one.
bool readText(const QByteArray& bytes, QSettings::SettingsMap& map)
{
    QTemporaryFile text;
    if (!text.open() || text.write(bytes) != bytes.size() || !text.flush())
        return false;
    QSettings ini(text.fileName(), QSettings::IniFormat);
    const QStringList keys = ini.allKeys();
    for (const QString& key : keys)
        map.insert(key, ini.value(key));
    return ini.status() == QSettings::NoError;
}

} // namespace

QSettings::Format SettingsFileFormat::format()
{
    static const QSettings::Format registered = QSettings::registerFormat(QStringLiteral("conf"), read, write);
    return registered;
}

void SettingsFileFormat::keepPrivate(const QString& fileName)
{
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QFile file(fileName);
    bool kept = false;
    if (file.exists()) {
        kept = file.setPermissions(ownerOnly);
    } else {
        QDir().mkpath(QFileInfo(fileName).absolutePath());
        kept = file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly);
    }
    if (!kept)
        qCWarning(coreSettingsLog).noquote() << "The settings file" << fileName
                                             << "cannot be closed to other users:" << file.errorString();
}

bool SettingsFileFormat::read(QIODevice& device, QSettings::SettingsMap& map)
{
    return readText(device.readAll(), map);
}

bool SettingsFileFormat::write(QIODevice& device, const QSettings::SettingsMap& map)
{
    QTemporaryFile text;
    if (!text.open())
        return false;
    {
        QSettings ini(text.fileName(), QSettings::IniFormat);
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            ini.setValue(it.key(), it.value());
        ini.sync();
        if (ini.status() != QSettings::NoError)
            return false;
    }
    // Qt replaced the temporary file by a new one: it is read by its name. The text may be cut
    // just as the real file would have been; it counts only when it reads back whole (from a
    // file of another name, as Qt answers a name it wrote from memory).
    QFile written(text.fileName());
    if (!written.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = written.readAll();
    QSettings::SettingsMap readBack;
    if (!readText(bytes, readBack) || readBack != map)
        return false;
    return device.write(bytes) == bytes.size();
}

} // namespace core
