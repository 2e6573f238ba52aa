#pragma once
// The battle's touch input: the game layer's last touch, read once a frame,
// and the manipulator's orders of the battle engine (nothing calls them and
// nothing reads the touch yet).
#include "engine/Point.h"

class ClientToucher {
public:
    static ClientToucher* Instance();

    // Elapsed time 0, last touch (-1, -1).
    void Cleanup();
    // Adds the frame time to the counter and takes the game layer's last
    // touch; a touch whose coordinates are both other than -1 becomes the
    // stored one and restarts the counter.
    void Update(float dt);
    // The running battle's manipulator casts the skill; 0 without a battle.
    int UseSkill(int skillId);
    // The running battle takes in its next round.
    void OnEnterBattleNextRound();

    const eng::Point& GetTouch() const { return mTouch; }
    int GetElapsedMilliseconds() const { return mElapsedMs; }

private:
    ClientToucher() = default;

    eng::Point mTouch{-1.0f, -1.0f};
    int mElapsedMs = 0;
};
