/*
 * Holds the sprite by one reference, taken through the setter in the constructor and given up in
 * the destructor.
 */
#include "state/entity/kxAeroBat.h"

#include "engine/Sprite.h"

kxAeroBat* kxAeroBat::create() {
    kxAeroBat* holder = new kxAeroBat;
    holder->autorelease();
    return holder;
}

kxAeroBat::kxAeroBat() { setJnSprite(eng::Sprite::create()); }

kxAeroBat::~kxAeroBat() { eng::releaseAndClear(m_jnSprite); }

void kxAeroBat::setJnSprite(eng::Sprite* sprite) { eng::assignRetained(m_jnSprite, sprite); }
