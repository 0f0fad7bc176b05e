#pragma once

#include <QLocalSocket>

#include <devices/deviceservice.h>
#include <devicesim/serialfrontend.h>
#include <devicesim/simulateddevice.h>
#include <serial/serialprotocol.h>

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

// A time switch on the other end of the program's serial line, for as long as it lives.
struct SerialDevice {
    explicit SerialDevice(int ot2)
        : simulated(devices::DeviceService::instance().deviceByOt2Number(ot2), QStringLiteral("7"))
        , frontEnd(&simulated, &line.device)
    {
        serial::SerialProtocol::instance().setDevice(&line.program);
    }
    ~SerialDevice() { serial::SerialProtocol::instance().setDevice(nullptr); }

    SocketLine line;
    devicesim::SimulatedDevice simulated;
    devicesim::SerialFrontEnd frontEnd;
};
