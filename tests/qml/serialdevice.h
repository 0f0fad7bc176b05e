#pragma once

#include "socketline.h"

#include <devices/deviceservice.h>
#include <devicesim/serialfrontend.h>
#include <devicesim/simulateddevice.h>
#include <serial/serialprotocol.h>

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
