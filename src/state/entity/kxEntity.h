#pragma once
// The common base of actors and game records.
#include "engine/Ref.h"

// Numeric properties asked through GetProperty (ids 0 to 22).
enum ENTITY_PROPERTY {
    ENTITY_PROPERTY_PHYSICAL_DAMAGE = 7,
    ENTITY_PROPERTY_MANA_DAMAGE = 8,
    ENTITY_PROPERTY_ARMOR = 9,
    ENTITY_PROPERTY_MANA_RESISTANCE = 10,
    ENTITY_PROPERTY_HIT = 11,
    ENTITY_PROPERTY_DODGE = 12,
    ENTITY_PROPERTY_CRITICAL = 15,
    ENTITY_PROPERTY_ANTI_CRITICAL = 16,
    ENTITY_PROPERTY_FIGHTING_CAPACITY = 21,
    ENTITY_PROPERTY_HEALTH = 22,
};

class kxEntity : public eng::Ref {
public:
    virtual bool init() { return true; }
    // 0 for every id unless a class overrides it.
    virtual int GetProperty([[maybe_unused]] ENTITY_PROPERTY property) {
        return 0;
    }

protected:
    kxEntity() = default;
};
