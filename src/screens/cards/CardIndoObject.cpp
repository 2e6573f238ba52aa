/*
 * Builds autoreleased records that copy a pet's numbers at the moment of the call, so a later
 * change to the pet does not reach a record already made.
 */
#include "screens/cards/CardIndoObject.h"

#include "state/entity/cvPet.h"

CardIndoObject* CardIndoObject::create() {
    CardIndoObject* record = new CardIndoObject;
    record->autorelease();
    return record;
}

CardIndoObject* CardIndoObject::createFromPet(const cvPet* pet) {
    if (!pet) return nullptr;
    CardIndoObject* record = create();
    record->setPetHp(pet->GetPetProperty(PET_ATTR_PROPERTY_HP));
    record->setPetLv(pet->GetPetProperty(PET_ATTR_PROPERTY_LV));
    record->setPetId(pet->getPetBaseId());
    record->setPetThisId(pet->getPetThisId());
    record->setPetFightNum(0);
    return record;
}
