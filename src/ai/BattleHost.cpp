/*
 * Get falls back to one static idle host, so callers need no null test.
 */
#include "ai/BattleHost.h"

namespace ai {

namespace {
BattleHost* g_host = nullptr;
}  // namespace

void BattleHost::Register(BattleHost* host) { g_host = host; }

BattleHost* BattleHost::Get() {
    static BattleHost idle;
    return g_host ? g_host : &idle;
}

}  // namespace ai
