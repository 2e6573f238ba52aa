/*
 * Forwards each question to the one registered port, which it does not own, and tests the pointer
 * on every call, so registration may come late.
 */
#include "state/mgr/kxBattleLineupPort.h"

namespace {
kxBattleLineupPort* g_port = nullptr;
}

void kxBattleLineupPort::Register(kxBattleLineupPort* port) { g_port = port; }

kxBattleLineupPort* kxBattleLineupPort::Get() { return g_port; }

eng::Point kxBattleLineupPort::FightPoint(int n) { return g_port ? g_port->GetFightPointByNum(n) : eng::Point(); }

int kxBattleLineupPort::MonsterIdAt(int n) { return g_port ? g_port->GetMonsterIdByIndex(n) : 0; }

int kxBattleLineupPort::StarrySkyBattle() { return g_port ? g_port->StarrySkyBattleId() : 0; }
