/*
 * Keeps the receiver of formation answers as a bare pointer; a later Register replaces the earlier
 * one.
 */
#include "battle/view/kxFormationAnswerPort.h"

namespace {
kxFormationAnswerPort g_none;
kxFormationAnswerPort* g_port = nullptr;
}  // namespace

void kxFormationAnswerPort::Register(kxFormationAnswerPort* port) { g_port = port; }

kxFormationAnswerPort* kxFormationAnswerPort::Get() { return g_port ? g_port : &g_none; }
