/*
 * Holds the battle port in use, falling back to a do-nothing object while none is registered.
 */
#include "flow/GameWorldBattlePort.h"

namespace {
GameWorldBattlePort g_none;
GameWorldBattlePort* g_port = nullptr;
}  // namespace

void GameWorldBattlePort::Register(GameWorldBattlePort* port) { g_port = port; }

GameWorldBattlePort* GameWorldBattlePort::Get() { return g_port ? g_port : &g_none; }
