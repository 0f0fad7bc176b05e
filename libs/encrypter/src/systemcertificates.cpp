#include "systemcertificates.h"

#include <QDebug>
#include <QSslConfiguration>
#include <QThread>
#include <utility>

namespace encrypter {

SystemCertificates::SystemCertificates(QObject* parent)
    : QObject(parent)
{
}

SystemCertificates::~SystemCertificates()
{
    if (!m_reader)
        return;
    m_reader->wait();
    delete m_reader;
}

void SystemCertificates::get(Receiver receiver)
{
    if (m_certificates) {
        receiver(*m_certificates);
        return;
    }
    m_waiting.append(std::move(receiver));
    if (m_reader)
        return;
    m_reader = QThread::create([this] {
        m_read = QSslConfiguration::systemCaCertificates();
        qDebug().noquote() << QStringLiteral(">> Read %1 system CA certificates").arg(m_read.size());
    });
    m_reader->setObjectName(QStringLiteral("SystemCertificates"));
    // Queued: the thread reports its end from itself.
    connect(m_reader, &QThread::finished, this, &SystemCertificates::deliver);
    m_reader->start();
}

void SystemCertificates::deliver()
{
    m_certificates = m_read;
    const QList<Receiver> waiting = std::exchange(m_waiting, {});
    for (const Receiver& receiver : waiting)
        receiver(*m_certificates);
}

} // namespace encrypter
