#pragma once
// A non-fighting actor (kind 5): it refuses every target test.
#include "ai/Actor.h"

namespace ai {

class Npc : public Actor {
public:
    explicit Npc(int uid) : Actor(uid, kObjectNpc) {}

    bool IsCanBeTakeTheOffensiveForTarget(const Actor*) const override {
        return false;
    }
    bool IsEnterTheVisionRangeForTarget(const Actor*) const override {
        return false;
    }
    bool IsCanAttackForTarget(const Actor*) const override {
        return false;
    }

    int GetExtraValue() const { return extraValue_; }

private:
    int extraValue_ = 0;
};

}  // namespace ai
