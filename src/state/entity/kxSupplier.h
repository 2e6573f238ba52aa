#pragma once
// The effect manager's holder of one treasure lying on the battle field: a
// blank sprite, the treasure (not owned) and two ids.
#include "state/entity/kxEntity.h"

namespace ai {
class Supplier;
}
namespace eng {
class Sprite;
}

class kxSupplier : public kxEntity {
public:
    // A new autoreleased holder with a blank sprite.
    static kxSupplier* create();
    ~kxSupplier() override;

    virtual eng::Sprite* getJnSprite() const { return m_jnSprite; }
    // Retains the new sprite and releases the old one.
    virtual void setJnSprite(eng::Sprite* sprite);
    virtual ai::Supplier* getLostTreasure() const { return m_lostTreasure; }
    virtual void setLostTreasure(ai::Supplier* treasure) { m_lostTreasure = treasure; }
    virtual int getTId() const { return m_tId; }
    virtual void setTId(int id) { m_tId = id; }
    virtual int getUId() const { return m_uId; }
    virtual void setUId(int id) { m_uId = id; }

protected:
    kxSupplier();

private:
    eng::Sprite* m_jnSprite = nullptr;
    ai::Supplier* m_lostTreasure = nullptr;
    int m_tId = 0;
    int m_uId = 0;
};
