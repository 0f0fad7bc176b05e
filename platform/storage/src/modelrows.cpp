#include "modelrows.h"

#include <devices/deviceservice.h>
#include <devices/ot2file.h>

namespace storage {

namespace {
using File = devices::Ot2File;

// A stored date-time reads as a wall-clock reading, or is the mark of none.
bool reads(qint64 julianDay, int msecs, const QDateTime& read)
{
    return read.isValid() || (julianDay == QDate().toJulianDay() && msecs == 0);
}
} // namespace

ModelRows::ModelRows(int device)
{
    if (!devices::DeviceService::hasInstance() || !devices::DeviceService::instance().exists(device))
        return;
    const devices::Device model = devices::DeviceService::instance().deviceByOt2Number(device);
    m_channels = File::channelSlots(model);
    m_programs = model.programms();
}

bool ModelRows::holdsPlace(int channel, int program) const
{
    if (!m_channels)
        return channel >= 0 && program >= 0;
    return m_channels->contains(channel) && program >= 0 && program < m_programs;
}

bool ModelRows::holds(const SwitchRow& row) const
{
    return holdsPlace(row.channel, row.program)
        && File::holds(File::SwitchTime { row.type, row.state, row.startDays, row.startTime, row.endDay, row.endTime,
                                          row.pulsTime, row.pauseTime });
}

bool ModelRows::holds(const RangeRow& row) const
{
    return holdsPlace(row.channel, row.program) && reads(row.startJulianDay, row.startMsecs, row.start())
        && reads(row.endJulianDay, row.endMsecs, row.end())
        && File::holds(File::DateRange { row.type, row.start(), row.end(), row.startDay, row.endDay,
                                         row.duration, row.repeat, row.weekRuleDay, row.weekRuleWeekDay,
                                         row.weekRuleMonth });
}

} // namespace storage
