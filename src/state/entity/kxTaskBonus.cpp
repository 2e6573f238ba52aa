/*
 * Creates autoreleased reward units; reading one from a message succeeds without storing anything.
 */
#include "state/entity/kxTaskBonus.h"

#include "svcommon/protos/item_info.pb.h"

kxTaskBonus* kxTaskBonus::Create() {
    kxTaskBonus* bonus = new kxTaskBonus;
    bonus->autorelease();
    return bonus;
}

bool kxTaskBonus::FromBasicMessage(const solvane::RewardUnit&) {
    return true;
}
