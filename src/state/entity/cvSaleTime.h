#pragma once
// The sale window of a shop product, one rule for the shop record and the
// shop's goods lines: two texts "year,month,day,hour,minute" and a time type,
// 0 for a daily window (hour and minute only), any other for a dated one.
#include <string>

class cvSaleTime {
public:
    struct Moment {
        int year = 0;
        int month = 0;
        int day = 0;
        int hour = 0;
        int minute = 0;
    };
    struct State {
        bool valid = false;         // both texts read and the window not empty
        bool open = false;          // now lies inside the window
        long long secondsLeft = 0;  // while open: until the window closes
    };

    // Exactly five whole decimal numbers (as StringToIntChecked reads them):
    // year 1970 to 9999, month 1 to 12,
    // a day of that month, hour 0 to 23, minute 0 to 59. False otherwise,
    // with the reason in `why`.
    static bool Read(const std::string& text, Moment& out, std::string* why = nullptr);

    // The window at `now` (seconds since 1970, broken down in the device's
    // time zone). A window holds its start minute and closes as its end
    // minute begins. A daily window whose end is earlier than its start
    // crosses midnight and runs to its end on the next day; the time left of
    // a daily window is counted in whole minutes of the day. A text that does
    // not read, or a window that ends where or before it starts (a daily one
    // of equal times, a dated one), is refused with a log line and never open.
    static State At(const std::string& begin, const std::string& end, int timeType, long long now);
};
