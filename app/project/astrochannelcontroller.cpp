#include "astrochannelcontroller.h"

#include "writeifchanged.h"

#include <utils/wallclock.h>

void AstroChannelController::setOffsetSunrise(int minutes) {
    if (writeIfChanged(offsetSunrise(), minutes, [&] { setting().setOffsetSunrise(minutes); }))
        emit offsetSunriseChanged(minutes);
}

void AstroChannelController::setOffsetSunset(int minutes) {
    if (writeIfChanged(offsetSunset(), minutes, [&] { setting().setOffsetSunset(minutes); }))
        emit offsetSunsetChanged(minutes);
}

void AstroChannelController::setAstroMode(int mode) {
    if (writeIfChanged(astroMode(), mode, [&] { setting().setAstroMode(mode); }))
        emit astroModeChanged(mode);
}

void AstroChannelController::setAstroPulseUsage(int usage) {
    if (writeIfChanged(astroPulseUsage(), usage, [&] { setting().setAstroPulseUsage(usage); }))
        emit astroPulseUsageChanged(usage);
}

void AstroChannelController::setAstroPulseDuration(const QDateTime& duration) {
    const QTime time = utils::WallClock::reading(duration).time();
    const int seconds = time.minute() * 60 + time.second();
    if (writeIfChanged(setting().astroPulseDuration(), seconds,
                       [&] { setting().setAstroPulseDuration(seconds); }))
        emit astroPulseDurationChanged(duration);
}

void AstroChannelController::setAstroTime(int value) {
    if (writeIfChanged(astroTime(), value, [&] { setting().setAstroTime(value); }))
        emit astroTimeChanged(value);
}
