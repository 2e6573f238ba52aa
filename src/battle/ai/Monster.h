#pragma once
// A fighting actor with a target and a battle result.
#include "battle/ai/Actor.h"

namespace ai {

class Monster : public Actor {
public:
    // The actor's current attack target, if any.
    Actor* ChooseOneOfTheMostHatedTargetsForAttack() { return target; }
    // 0 while the battle goes on for this actor.
    int GetBattleResult() const { return battleResult; }

    Actor* target = nullptr;
    int battleResult = 0;
};

}  // namespace ai
