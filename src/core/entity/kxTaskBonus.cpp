/*
 * Creates autoreleased reward units; a caller that keeps one must retain it.
 */
#include "core/entity/kxTaskBonus.h"

kxTaskBonus* kxTaskBonus::Create() {
    kxTaskBonus* bonus = new kxTaskBonus;
    bonus->autorelease();
    return bonus;
}
