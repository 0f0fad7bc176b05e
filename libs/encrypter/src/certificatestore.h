#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QSslCertificate>
#include <QString>

namespace encrypter {

// The folder of the certificates the FTP worker trusts: the carried root, copied in under its
// own file name, and the roots learned from servers, in a bundle of their own beside it
// ("learned_roots.pem"). A learned root never takes the carried root's place. Every file is
// written aside and renamed, with mode 0644: nothing in the store is writable by group or others.
class CertificateStore {
public:
    static constexpr QFile::Permissions FileMode =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther;

    explicit CertificateStore(const QString& folder);

    QString filePath(const QString& name) const;
    QString learnedRootsPath() const;

    // Makes the folder and repairs the modes of the files it holds; false when it cannot be made.
    bool open() const;
    // Writes a file of the store whole; false, with the reason in error, when that fails.
    static bool write(const QString& path, const QByteArray& content, QString* error);
    // The content of a file; empty when it cannot be read.
    static QByteArray read(const QString& path);
    // Adds the root to the learned bundle unless it is there already; false when the bundle
    // cannot be written.
    bool learn(const QSslCertificate& root, QString* error) const;

private:
    void repairModes() const;

    QString m_folder;
};

} // namespace encrypter
