/*
 * Holds the screens port in use; while it is null, callers get a do-nothing object instead.
 */
#include "flow/GameWorldScreensPort.h"

namespace {
GameWorldScreensPort g_none;
GameWorldScreensPort* g_port = nullptr;
}  // namespace

void GameWorldScreensPort::Register(GameWorldScreensPort* port) { g_port = port; }

GameWorldScreensPort* GameWorldScreensPort::Get() { return g_port ? g_port : &g_none; }
