#pragma once
// An actor taking part in a battle.

namespace ai {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;
};

class Actor {
public:
    virtual ~Actor() = default;

    bool IsAlreadyDead() const { return hitPoints <= 0; }

    int uid = 0;
    int side = 0;  // 1 to 9: the player's side
    Vector2 movingPosition;
    Vector2 direction;
    int hitPoints = 0;
    int maxHitPoints = 0;
};

}  // namespace ai
