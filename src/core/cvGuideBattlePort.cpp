/*
 * Holds one registered port and answers with a shared do-nothing object while none is set.
 */
#include "core/cvGuideBattlePort.h"

namespace {
cvGuideBattlePort g_none;
cvGuideBattlePort* g_port = nullptr;
}  // namespace

void cvGuideBattlePort::Register(cvGuideBattlePort* port) { g_port = port; }

cvGuideBattlePort* cvGuideBattlePort::Get() { return g_port ? g_port : &g_none; }
