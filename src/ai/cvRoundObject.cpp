/*
 * Ties a monster to its turn: init resets its flags and takes the attack interval as sort key, and
 * Update copies the ultimate-used flag into done_.
 */
#include "ai/cvRoundObject.h"

#include "ai/Monster.h"

cvRoundObject* cvRoundObject::create(ai::Monster* monster) {
    if (!monster) return nullptr;
    cvRoundObject* object = new cvRoundObject;
    object->init(monster);
    return object;
}

bool cvRoundObject::init(ai::Monster* monster) {
    monster_ = monster;
    done_ = false;
    if (monster) {
        monster->SetUltimateUsed(false);
        monster->SetHitOnce(false);
        orderKey_ = monster->GetAttackInterval();
    }
    return true;
}

void cvRoundObject::Update(int) {
    if (monster_) done_ = monster_->IsUltimateUsed();
}
