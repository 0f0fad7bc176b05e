#pragma once

#include <QByteArray>
#include <QString>

// A downloaded installer in the update folder and the record of its SHA-256 beside it
// ("<installer>.sha256", lower-case hexadecimal), written once its download was complete and
// checked. An installer is reused or run only while it is executable and matches its record.
// Shared by the update service and the updater.
class InstallerFile {
public:
    explicit InstallerFile(const QString& path);

    const QString& path() const { return m_path; }
    QString recordPath() const;
    // Empty when there is no record.
    QByteArray recordedSha256() const;
    // Writes the record, with mode 0644; false when that fails.
    bool writeRecord(const QByteArray& sha256) const;
    // Removes the installer and its record.
    void remove() const;

    // Why the installer with that SHA-256 may not be run: not executable, no record, or another
    // SHA-256 recorded. Empty when it may.
    QString refusal(const QByteArray& sha256) const;
    // The same for the file as it is now; reads it whole.
    QString refusal() const;

    // Lower-case hexadecimal; empty when the file cannot be read. Reads it whole: a large
    // installer takes a while.
    static QByteArray sha256(const QString& path);

private:
    QString m_path;
};
