/*
 * Holds one main-scene answer at a time: a later Register replaces the earlier, and null brings
 * back g_none.
 */
#include "network/MainSceneReplyPort.h"

namespace {
MainSceneReplyPort g_none;
MainSceneReplyPort* g_port = nullptr;
}  // namespace

void MainSceneReplyPort::Register(MainSceneReplyPort* port) { g_port = port; }

MainSceneReplyPort* MainSceneReplyPort::Get() { return g_port ? g_port : &g_none; }
