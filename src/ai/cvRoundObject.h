#pragma once
// One monster's place in the turn order of `cvBattleRoundMgr`, keyed by its
// attack interval. The battle logic links no engine object model, so a round
// object is a plain object that the manager's list owns.
namespace ai {
class Monster;
}

class cvRoundObject {
public:
    // A new round object (owned by the caller until a manager takes it), or
    // null for a null monster.
    static cvRoundObject* create(ai::Monster* monster);
    // Clears the monster's ultimate-used and hit-once flags; true.
    bool init(ai::Monster* monster);
    // Done once the monster's ultimate counts as used.
    void Update(int ms);

    ai::Monster* GetMonster() const { return monster_; }
    int GetOrderKey() const { return orderKey_; }
    bool IsDone() const { return done_; }
    void SetDone(bool done) { done_ = done; }

private:
    cvRoundObject() = default;

    ai::Monster* monster_ = nullptr;
    int orderKey_ = 0;
    bool done_ = false;
};
