/*
 * Builds an autoreleased holder that retains its sprite until it is replaced or the holder dies,
 * and merely stores the treasure pointer.
 */
#include "state/entity/kxSupplier.h"

#include "engine/Sprite.h"

kxSupplier* kxSupplier::create() {
    kxSupplier* holder = new kxSupplier;
    holder->autorelease();
    return holder;
}

kxSupplier::kxSupplier() { setJnSprite(eng::Sprite::create()); }

kxSupplier::~kxSupplier() { eng::releaseAndClear(m_jnSprite); }

void kxSupplier::setJnSprite(eng::Sprite* sprite) { eng::assignRetained(m_jnSprite, sprite); }
