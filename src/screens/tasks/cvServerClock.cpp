/*
 * Passes on the server-corrected clock, and works out the next tribute time from the last one in
 * local broken-down form.
 */
#include "screens/tasks/cvServerClock.h"

#include "core/kxServerClock.h"
#include "engine/Clock.h"

long long cvServerClock::Now() { return kxServerClock::Now(); }

std::tm cvServerClock::LocalNow() { return kxServerClock::LocalNow(); }

int cvServerClock::MinuteOfDay() {
    // One reading supplies both hour and minute, so they belong together: 18:30 gives 18 * 60 + 30
    // = 1110.
    const std::tm now = LocalNow();
    return now.tm_hour * 60 + now.tm_min;
}

long long cvServerClock::NextTributeTime(long long lastTribute) {
    std::tm day = eng::Clock::localTime(lastTribute);
    // The day may run past the month's end: 31 January becomes day 32, which makeTime carries over
    // to 1 February.
    day.tm_mday += 1;
    day.tm_hour = kTributeDayStartHour;
    day.tm_min = 0;
    day.tm_sec = 0;
    day.tm_isdst = -1;  // whichever applies on that day
    return eng::Clock::makeTime(day);
}
