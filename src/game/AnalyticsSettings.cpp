/*
 * Picks the analytics key at run time: a well-formed environment value wins over the key compiled
 * in through GAME_ANALYTICS_APP_KEY.
 */
#include "game/AnalyticsSettings.h"

#include <cstdlib>

#include "engine/Log.h"

#ifndef GAME_ANALYTICS_APP_KEY
#define GAME_ANALYTICS_APP_KEY "00000000000000000000000000000000"
#endif

bool IsAnalyticsKeyForm(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    }
    return true;
}

std::string AnalyticsApplicationKey() {
    const char* fromEnvironment = std::getenv("PETCARD_ANALYTICS_KEY");
    // An unset or empty variable falls through silently; a non-empty one of the wrong form, such
    // as lower-case digits, is logged first.
    if (fromEnvironment && *fromEnvironment) {
        if (IsAnalyticsKeyForm(fromEnvironment)) return fromEnvironment;
        eng::log("[WARN] PETCARD_ANALYTICS_KEY is not 32 upper-case hexadecimal digits; the configured key is used");
    }
    return GAME_ANALYTICS_APP_KEY;
}
