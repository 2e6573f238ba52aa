#pragma once
// The effect manager's holder of one flying skill object of the battle: a
// blank sprite that follows the flyer, the flyer (not owned) and two ids.
#include "state/entity/kxEntity.h"

namespace ai {
class Aerobat;
}
namespace eng {
class Sprite;
}

class kxAeroBat : public kxEntity {
public:
    // A new autoreleased holder with a blank sprite.
    static kxAeroBat* create();
    ~kxAeroBat() override;

    virtual eng::Sprite* getJnSprite() const { return m_jnSprite; }
    // Retains the new sprite and releases the old one.
    virtual void setJnSprite(eng::Sprite* sprite);
    virtual ai::Aerobat* getFlyer() const { return m_flyer; }
    virtual void setFlyer(ai::Aerobat* flyer) { m_flyer = flyer; }
    virtual int getTId() const { return m_tId; }
    virtual void setTId(int id) { m_tId = id; }
    virtual int getUId() const { return m_uId; }
    virtual void setUId(int id) { m_uId = id; }

protected:
    kxAeroBat();

private:
    eng::Sprite* m_jnSprite = nullptr;
    ai::Aerobat* m_flyer = nullptr;
    int m_tId = 0;
    int m_uId = 0;
};
