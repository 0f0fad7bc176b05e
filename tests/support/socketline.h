#pragma once

#include <QLocalSocket>

#include <sys/socket.h>

// Two ends of one byte stream, as a serial cable is.
struct SocketLine {
    SocketLine()
    {
        int fds[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) == 0) {
            program.setSocketDescriptor(fds[0]);
            device.setSocketDescriptor(fds[1]);
        }
    }
    QLocalSocket program;
    QLocalSocket device;
};
