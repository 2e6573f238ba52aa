#pragma once
// What the actor manager asks of the battle view when it builds a battle's
// line-up: the current battle map's fight points and the star chapter being
// fought. The battle view registers the answers; without them there is no
// map (every fight point at the zero point, no monsters) and no chapter (0).
#include "engine/Point.h"

class kxBattleLineupPort {
public:
    virtual ~kxBattleLineupPort() = default;
    // The position of the first fight point numbered n, or the zero point.
    virtual eng::Point GetFightPointByNum(int n) = 0;
    // The monster id placed on fight point n, 0 for none.
    virtual int GetMonsterIdByIndex(int n) = 0;
    // The star chapter of the current star-sky battle.
    virtual int StarrySkyBattleId() = 0;

    // Not owned; null removes it.
    static void Register(kxBattleLineupPort* port);
    static kxBattleLineupPort* Get();

    // The registered answers, or the empty ones.
    static eng::Point FightPoint(int n);
    static int MonsterIdAt(int n);
    static bool HasMonsterId(int n) { return MonsterIdAt(n) != 0; }
    static int StarrySkyBattle();
};
