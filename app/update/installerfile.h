#pragma once

#include <QByteArray>
#include <QString>

// A downloaded installer in the update folder and the record beside it ("<installer>.sha256":
// its SHA-256 in lower-case hexadecimal and, on a second line, its size in bytes), written once
// its download was complete and checked. An installer is reused or run only while it is a
// program of this platform, executable and matches its record. Shared by the update service and
// the updater.
class InstallerFile {
public:
    explicit InstallerFile(const QString& path);

    const QString& path() const { return m_path; }
    QString recordPath() const;
    // Empty when there is no record.
    QByteArray recordedSha256() const;
    // -1 when the record gives no size (records of older versions hold the SHA-256 only).
    qint64 recordedSize() const;
    // Writes the record, with mode 0644; false when that fails.
    bool writeRecord(const QByteArray& sha256, qint64 size) const;
    // Removes the installer and its record.
    void remove() const;

    // Why the installer with that SHA-256 may not be run: not a program, not executable, no
    // record, or another size or SHA-256 recorded. Empty when it may.
    QString refusal(const QByteArray& sha256) const;
    // The same for the file as it is now; reads it whole only when nothing else refuses it.
    QString refusal() const;

    // Why the file is no program this platform can start: empty, of another kind (a web page,
    // an error text), or a script whose interpreter is missing. Empty when it is one.
    static QString contentRefusal(const QString& path);
    // Lower-case hexadecimal; empty when the file cannot be read. Reads it whole: a large
    // installer takes a while.
    static QByteArray sha256(const QString& path);

private:
    QString refusalBeforeHash() const;
    QString hashRefusal(const QByteArray& sha256) const;

    QString m_path;
};
