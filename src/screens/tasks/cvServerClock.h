#pragma once
// The time-of-day rules of the task and activity screens, on the game's
// server-corrected clock (kxServerClock).
#include <ctime>

class cvServerClock {
public:
    // The tribute day starts at this hour.
    static constexpr int kTributeDayStartHour = 4;

    // Seconds since 1970 on the server's clock.
    static long long Now();
    // The server's time in local broken-down form.
    static std::tm LocalNow();
    // Hour * 60 + minute of LocalNow.
    static int MinuteOfDay();
    // When the next tribute is allowed after one at `lastTribute`: 04:00:00
    // local time of the calendar day after it (across month and year ends).
    static long long NextTributeTime(long long lastTribute);
};
