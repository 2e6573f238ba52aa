/*
 * Gives the item screens null-tolerant access to the player's data. A missing player or bag is
 * passed on as null, so callers need to check just the final pointer.
 */
#include "screens/bag/cvItemScreens.h"

#include "state/entity/cvBag.h"
#include "state/entity/kxPlayer.h"
#include "ui/cvCcbMgr.h"

cvBag* cvItemScreens::PlayerBag() {
    kxPlayer* player = Player();
    return player ? player->GetBag() : nullptr;
}

cvStore* cvItemScreens::PlayerStore() {
    kxPlayer* player = Player();
    return player ? player->GetStore() : nullptr;
}

cvEquipItem* cvItemScreens::PlayerEquipment(int uniqueId) {
    cvBag* bag = PlayerBag();
    return bag ? bag->getEquipmentById(uniqueId) : nullptr;
}

const char* cvItemScreens::PathOf(const char* className) { return cvCcbMgr::PathOf(className); }
