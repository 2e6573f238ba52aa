/*
 * Holds the network port in use and answers with a do-nothing object until one is registered.
 */
#include "flow/GameWorldNetworkPort.h"

namespace {
GameWorldNetworkPort g_none;
GameWorldNetworkPort* g_port = nullptr;
}  // namespace

void GameWorldNetworkPort::Register(GameWorldNetworkPort* port) { g_port = port; }

GameWorldNetworkPort* GameWorldNetworkPort::Get() { return g_port ? g_port : &g_none; }
