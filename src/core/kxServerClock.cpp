/*
 * Adds the login offset to the engine's clock; LocalNow goes through Now, so both share one
 * correction.
 */
#include "core/kxServerClock.h"

#include "core/cvLoginSys.h"
#include "engine/Clock.h"

long long kxServerClock::Now() { return eng::Clock::secondsSince1970() + cvLoginSys::GetTimeServerCutSysTime(); }

std::tm kxServerClock::LocalNow() { return eng::Clock::localTime(Now()); }
