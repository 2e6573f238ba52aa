/*
 * Keeps one registered port pointer and hands out a do-nothing object while it is null.
 */
#include "flow/GameWorldActorsPort.h"

namespace {
GameWorldActorsPort g_none;
GameWorldActorsPort* g_port = nullptr;
}  // namespace

void GameWorldActorsPort::Register(GameWorldActorsPort* port) { g_port = port; }

GameWorldActorsPort* GameWorldActorsPort::Get() { return g_port ? g_port : &g_none; }
