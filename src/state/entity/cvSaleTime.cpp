/*
 * Decides whether a sale window is open at a given time and how long it stays open. At reads both
 * texts through Read, then either compares minutes of the day or turns both moments into seconds
 * and compares those. Each refusal goes through refuse, which logs the reason and answers a state
 * that is neither valid nor open.
 */
#include "state/entity/cvSaleTime.h"

#include <ctime>
#include <vector>

#include "base/table/StringParsing.h"
#include "engine/Clock.h"
#include "engine/Log.h"

namespace {

constexpr size_t kParts = 5;
constexpr int kMinutesPerDay = 24 * 60;
constexpr long long kSecondsPerMinute = 60;

bool leapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysIn(int year, int month) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month indexes the table, so it must already be 1 to 12; Read checks it before asking for
    // the day limit.
    return month == 2 && leapYear(year) ? 29 : kDays[month - 1];
}

long long secondsOf(const cvSaleTime::Moment& m) {
    std::tm local{};
    // std::tm counts years from 1900 and months from 0.
    local.tm_year = m.year - 1900;
    local.tm_mon = m.month - 1;
    local.tm_mday = m.day;
    local.tm_hour = m.hour;
    local.tm_min = m.minute;
    local.tm_sec = 0;
    // A negative flag leaves it to the time conversion to work out whether daylight saving applies
    // on that date.
    local.tm_isdst = -1;
    return eng::Clock::makeTime(local);
}

cvSaleTime::State refuse(const std::string& begin, const std::string& end, const std::string& why) {
    eng::log("[ERROR] sale time \"%s\" - \"%s\" refused: %s", begin.c_str(), end.c_str(), why.c_str());
    return cvSaleTime::State{};
}

}  // namespace

bool cvSaleTime::Read(const std::string& text, Moment& out, std::string* why) {
    std::vector<std::string> pieces;
    SplitString(text, ',', &pieces);
    auto fail = [why](const std::string& reason) {
        if (why) *why = reason;
        return false;
    };
    if (pieces.size() != kParts) return fail("not five numbers");
    int n[kParts];
    for (size_t i = 0; i < kParts; ++i) {
        if (!StringToIntChecked(pieces[i], n[i])) return fail("\"" + pieces[i] + "\" is not a whole number");
    }
    if (n[0] < 1970 || n[0] > 9999) return fail("year out of range");
    if (n[1] < 1 || n[1] > 12) return fail("month out of range");
    if (n[2] < 1 || n[2] > daysIn(n[0], n[1])) return fail("day out of range");
    if (n[3] < 0 || n[3] > 23) return fail("hour out of range");
    if (n[4] < 0 || n[4] > 59) return fail("minute out of range");
    // Written only after all checks pass, so a failed read leaves the caller's moment untouched.
    out = Moment{n[0], n[1], n[2], n[3], n[4]};
    return true;
}

cvSaleTime::State cvSaleTime::At(const std::string& begin, const std::string& end, int timeType, long long now) {
    Moment from;
    Moment to;
    std::string why;
    if (!Read(begin, from, &why)) return refuse(begin, end, "start " + why);
    if (!Read(end, to, &why)) return refuse(begin, end, "end " + why);
    State state;
    // The dates are ignored for a daily window, but Read has still required them to be valid.
    if (timeType == 0) {
        const int start = from.hour * 60 + from.minute;
        const int stop = to.hour * 60 + to.minute;
        if (stop == start) return refuse(begin, end, "the daily window is empty");
        const std::tm local = eng::Clock::localTime(now);
        const int minute = local.tm_hour * 60 + local.tm_min;
        state.valid = true;
        int left = 0;
        if (start < stop) {
            state.open = minute >= start && minute < stop;
            // Computed even when closed; it is used only if the window is open.
            left = stop - minute;
        } else {
            // Across midnight: from the start to the end of the next day.
            state.open = minute >= start || minute < stop;
            // For 22:00 to 02:00, start is 1320 and stop 120. At 23:00 (1380) the time left is 120
            // + 1440 - 1380 = 180 minutes; at 01:00 (60) it is 120 - 60 = 60.
            left = minute >= start ? stop + kMinutesPerDay - minute : stop - minute;
        }
        if (state.open) state.secondsLeft = left * kSecondsPerMinute;
        return state;
    }
    const long long startAt = secondsOf(from);
    const long long stopAt = secondsOf(to);
    if (stopAt <= startAt) return refuse(begin, end, "the window ends before it starts");
    state.valid = true;
    state.open = now >= startAt && now < stopAt;
    // Exact to the second, unlike the daily case, which ignores the seconds of the current minute.
    if (state.open) state.secondsLeft = stopAt - now;
    return state;
}
