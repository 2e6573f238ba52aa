/*
 * Keeps the round objects sorted by falling key and hands the turn to the front one. Update drives
 * the current object; once that is done or its monster dead, GetNestMonster deletes it and moves
 * on, until an empty list sets allDone_.
 */
#include "ai/cvBattleRoundMgr.h"

#include "ai/Monster.h"
#include "ai/cvRoundObject.h"

cvBattleRoundMgr::~cvBattleRoundMgr() { Clear(); }

void cvBattleRoundMgr::Clear() {
    for (cvRoundObject* object : objects_) delete object;
    objects_.clear();
    current_ = nullptr;
}

void cvBattleRoundMgr::InsertMonster(cvRoundObject* object) {
    if (!object) return;
    for (auto it = objects_.begin(); it != objects_.end(); ++it) {
        // The strict comparison puts equal keys behind each other: into 500, 300 a new 300 goes
        // last, a new 400 between.
        if ((*it)->GetOrderKey() < object->GetOrderKey()) {
            objects_.insert(it, object);
            return;
        }
    }
    objects_.push_back(object);
}

int cvBattleRoundMgr::InitRoundMonsterList(const std::vector<ai::Monster*>& monsters) {
    Clear();
    // A null monster gives a null round object, which InsertMonster ignores.
    for (ai::Monster* monster : monsters) InsertMonster(cvRoundObject::create(monster));
    current_ = GetNestMonster();
    return 1;
}

cvRoundObject* cvBattleRoundMgr::GetNestMonster() {
    if (!current_) {
        current_ = objects_.empty() ? nullptr : objects_.front();
        return current_;
    }
    while (current_) {
        ai::Monster* monster = current_->GetMonster();
        if (!current_->IsDone() && monster && !monster->IsAlreadyDead()) return current_;
        // A dead monster is marked as having used its ultimate too, so it holds up no turn.
        if (monster) monster->SetUltimateUsed(true);
        current_->SetDone(true);
        if (!objects_.empty()) {
            delete objects_.front();
            objects_.erase(objects_.begin());
        }
        current_ = objects_.empty() ? nullptr : objects_.front();
    }
    return nullptr;
}

void cvBattleRoundMgr::Update(int ms) {
    if (cvRoundObject* object = GetNestMonster()) {
        object->Update(ms);
    } else {
        allDone_ = 1;
    }
}
