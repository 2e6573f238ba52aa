#pragma once
// A turn order of monsters: the longest attack interval first, equal
// intervals in the order they came; the current monster keeps its turn until
// its ultimate counts as used or it dies. The engine has a slot for one
// (whose round tag the buffs read) but never makes one.
#include <vector>

namespace ai {
class Monster;
}
class cvRoundObject;

class cvBattleRoundMgr {
public:
    cvBattleRoundMgr() = default;
    ~cvBattleRoundMgr();
    cvBattleRoundMgr(const cvBattleRoundMgr&) = delete;
    cvBattleRoundMgr& operator=(const cvBattleRoundMgr&) = delete;

    // Takes the object (owned from now on) before the first one of a smaller key.
    void InsertMonster(cvRoundObject* object);
    // A new list from the monsters, in that order of insertion; 1.
    int InitRoundMonsterList(const std::vector<ai::Monster*>& monsters);
    // The current object, moving on past done and dead ones.
    cvRoundObject* GetNestMonster();
    cvRoundObject* GetCurrentMonster() const { return current_; }
    void Update(int ms);

    const std::vector<cvRoundObject*>& GetRoundObjects() const { return objects_; }
    int IsAllDone() const { return allDone_; }
    int GetRoundTag() const { return roundTag_; }

private:
    void Clear();

    std::vector<cvRoundObject*> objects_;
    int allDone_ = 0;
    cvRoundObject* current_ = nullptr;
    int roundTag_ = 0;
    [[maybe_unused]] int extra_ = 0;
};
