#pragma once

#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <functional>
#include <optional>

class QThread;

namespace encrypter {

// The system's CA certificates, read once, on a thread of their own: reading them takes long
// enough to be felt by the thread that asks.
class SystemCertificates : public QObject {
    Q_OBJECT

public:
    using Receiver = std::function<void(const QList<QSslCertificate>&)>;

    explicit SystemCertificates(QObject* parent = nullptr);
    // Waits for a reading that is still running.
    ~SystemCertificates() override;

    // Calls the receiver in this object's thread with the certificates: at once when they have
    // been read, else once they are. A receiver still waiting when this object goes is dropped.
    void get(Receiver receiver);

private:
    void deliver();

    QThread* m_reader = nullptr;
    // Written by the reading thread only, before it finishes.
    QList<QSslCertificate> m_read;
    std::optional<QList<QSslCertificate>> m_certificates;
    QList<Receiver> m_waiting;
};

} // namespace encrypter
