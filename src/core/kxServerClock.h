#pragma once
// The server-corrected clock: the engine's wall clock plus the server-time
// offset measured at login (cvLoginSys), broken down in the device's time
// zone. Tests move it with the engine's manual clock and the login offset.
#include <ctime>

class kxServerClock {
public:
    // Seconds since 1970 on the server's clock.
    static long long Now();
    // Now on the server's clock, as the device's local time.
    static std::tm LocalNow();
};
