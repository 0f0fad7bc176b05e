#pragma once

#include <QByteArray>
#include <QString>

#include <devices/ot2file.h>

// Reading, naming and writing of project files (".ot2"); other exported files go through
// ExportFiles.
class ProjectFiles {
public:
    // Fills file from the bytes when they are a project file: an INI text whose "Ident"/"Name",
    // lower-cased, contains "tarvino", of a model the catalogue knows. Else false, with a warning
    // that names the reason, and file is left as it was. The report, when given, tells why, or
    // what of the file its model could not take.
    static bool read(const QByteArray& bytes, devices::Ot2File* file,
                     devices::Ot2File::RestoreReport* report = nullptr);
    // The project file as INI text.
    static QByteArray toBytes(const devices::Ot2File& file);
    // The content of the file the system names by these bytes (a name need not be valid UTF-8);
    // false, with a warning, when it cannot be read.
    static bool readFile(const QByteArray& localPath, QByteArray* content);

    // In the user's words: why the file at path was refused, that it cannot be read, and what of
    // an opened file its model could not take (empty when nothing was left out).
    static QString refusalText(const devices::Ot2File::RestoreReport& report, const QString& path);
    static QString unreadableText(const QString& path);
    static QString leftOutText(const devices::Ot2File::RestoreReport& report, const QString& path);

    // The project name a file stands for: its name without folder and without ".ot2" (any case).
    static QString nameFromFileName(const QString& path);
    // Replaces the file at path only when the whole content was written; false, with a warning,
    // otherwise.
    static bool writeProjectFile(const QString& path, const devices::Ot2File& file);
};
