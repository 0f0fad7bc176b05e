#include "updatescripts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString pidFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/update/updater/updater.pid");
}

} // namespace

UpdateScripts::UpdateScripts(const QString& installFolder, const QString& recordsFolder)
    : m_installFolder(installFolder)
    , m_recordsFolder(recordsFolder)
{
}

bool UpdateScripts::writeInstalled(int uninstallCode) const
{
    const QDir folder(m_installFolder);
    return writeScript(folder.filePath(QStringLiteral("uninstall")),
                       QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\nexit %2\n")
                           .arg(record(QStringLiteral("uninstall.args")))
                           .arg(uninstallCode)
                           .toUtf8()) &&
           writeScript(folder.filePath(QStringLiteral("program")),
                       QStringLiteral("#!/bin/sh\nif grep -q finished '%1'; then echo 'after the updater'; "
                                      "else echo 'while the updater ran'; fi > '%2'\n")
                           .arg(pidFile(), record(QStringLiteral("program.started")))
                           .toUtf8());
}

QByteArray UpdateScripts::installer(int installCode) const
{
    const QDir folder(m_installFolder);
    return QStringLiteral("#!/bin/sh\n"
                          "printf '%s\\n' \"$@\" > '%1'\n"
                          "echo 1.0.33 > '%2'\n"
                          "echo 'Neu in 1.0.33: größere Schrift' > '%3'\n"
                          "exit %4\n")
        .arg(record(QStringLiteral("install.args")), folder.filePath(QStringLiteral("version.txt")),
             folder.filePath(QStringLiteral("changelog.txt")))
        .arg(installCode)
        .toUtf8();
}

UpdaterLayout UpdateScripts::layout() const
{
    const QDir folder(m_installFolder);
    return {m_installFolder, folder.filePath(QStringLiteral("program")), folder.filePath(QStringLiteral("uninstall")),
            {}, {}};
}

QString UpdateScripts::record(const QString& name) const
{
    return QDir(m_recordsFolder).filePath(name);
}

bool UpdateScripts::writeScript(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(content) == content.size() &&
           file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
