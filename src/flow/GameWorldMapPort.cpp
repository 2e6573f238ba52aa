/*
 * Holds the map port in use, with a do-nothing object standing in for null.
 */
#include "flow/GameWorldMapPort.h"

namespace {
GameWorldMapPort g_none;
GameWorldMapPort* g_port = nullptr;
}  // namespace

void GameWorldMapPort::Register(GameWorldMapPort* port) { g_port = port; }

GameWorldMapPort* GameWorldMapPort::Get() { return g_port ? g_port : &g_none; }
