#pragma once
// A pet of the player's for the battle tests: its table record looked up,
// the same fighting numbers for every pet, its formation position, skills
// and ultimates.
#include <vector>

#include "engine/Array.h"
#include "engine/Integer.h"
#include "state/entity/cvPet.h"

inline cvPet* MakeTestPet(int thisId, int baseId, int position, const std::vector<int>& skills,
                          const std::vector<int>& ultimates = {}, int health = 1600) {
    cvPet* pet = cvPet::Create();
    pet->setPetThisId(thisId);
    pet->setPetBaseId(baseId);
    pet->LoadPetLocalData();
    cvPet::cvPetProperty_s a;
    a.Set(PET_ATTR_PROPERTY_HP, health);
    a.Set(PET_ATTR_PROPERTY_WGQD, 140);
    a.Set(PET_ATTR_PROPERTY_NGQD, 90);
    a.Set(PET_ATTR_PROPERTY_WFHJ, 40);
    a.Set(PET_ATTR_PROPERTY_NFKX, 30);
    a.Set(PET_ATTR_PROPERTY_WGBJ, 11);
    a.Set(PET_ATTR_PROPERTY_NBZ, 12);
    a.Set(PET_ATTR_PROPERTY_LV, 10);
    a.Set(PET_ATTR_PROPERTY_MZ, 95);
    a.Set(PET_ATTR_PROPERTY_SB, 5);
    a.Set(PET_ATTR_PROPERTY_WZ, position);
    pet->setPetProperty(a);
    for (int s : skills) pet->getPetSkills()->addObject(eng::Integer::create(s));
    for (int s : ultimates) pet->getPetUltimateSkills()->addObject(eng::Integer::create(s));
    return pet;
}
