#pragma once

#include <QByteArray>
#include <QString>

#include "updaterlayout.h"

// The programs of a whole update, written as shell scripts: the uninstaller and the program in
// the installation folder, and the installer, whose content a test plants or serves. Each leaves
// what it was given in the records folder: the uninstaller and the installer their arguments
// ("uninstall.args", "install.args"), the program whether the updater had ended when it was
// started ("program.started"). The installer writes the new version ("version.txt") and its
// change log into the installation folder.
class UpdateScripts {
public:
    UpdateScripts(const QString& installFolder, const QString& recordsFolder);

    // The uninstaller, ending with that code, and the program.
    bool writeInstalled(int uninstallCode) const;
    // The installer, ending with that code.
    QByteArray installer(int installCode) const;
    // The installation folder with the two programs, as the service takes it.
    UpdaterLayout layout() const;
    QString record(const QString& name) const;

    static bool writeScript(const QString& path, const QByteArray& content);

private:
    QString m_installFolder;
    QString m_recordsFolder;
};
