#pragma once

#include <QMetaType>

namespace encrypter {

// How long a transfer may wait for a server. Every transfer fails when connecting (the TLS
// handshake and an FTP login included) takes longer than connectMs, or when it brings fewer
// than MinimumBytesPerSecond for lowSpeedSeconds; a transfer kept in memory also fails after
// inMemoryMs in all.
struct TransferTimeouts {
    static constexpr long MinimumBytesPerSecond = 100;

    int connectMs = 15000;
    int lowSpeedSeconds = 30;
    int inMemoryMs = 60000;
};

} // namespace encrypter

Q_DECLARE_METATYPE(encrypter::TransferTimeouts)
