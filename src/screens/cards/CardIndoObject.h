#pragma once
// The small record that names a pet for the first-generation card screens:
// its instance id, its pet-table id, its level and hit points, and a fight
// number that nothing fills or reads.
#include "engine/Ref.h"

class cvPet;

class CardIndoObject : public eng::Ref {
public:
    // A new autoreleased record with every field 0.
    static CardIndoObject* create();
    // A new autoreleased record of the pet: instance id, base id, attribute 1
    // as hit points, attribute 14 as level, fight number 0. Null for no pet.
    static CardIndoObject* createFromPet(const cvPet* pet);

    virtual int getPetThisId() const { return mPetThisId; }
    virtual void setPetThisId(int id) { mPetThisId = id; }
    virtual int getPetId() const { return mPetId; }
    virtual void setPetId(int id) { mPetId = id; }
    virtual int getPetLv() const { return mPetLv; }
    virtual void setPetLv(int level) { mPetLv = level; }
    virtual int getPetHp() const { return mPetHp; }
    virtual void setPetHp(int hp) { mPetHp = hp; }
    virtual int getPetFightNum() const { return mPetFightNum; }
    virtual void setPetFightNum(int number) { mPetFightNum = number; }

protected:
    CardIndoObject() = default;

    int mPetThisId = 0;
    int mPetId = 0;
    int mPetLv = 0;
    int mPetHp = 0;
    int mPetFightNum = 0;
};
