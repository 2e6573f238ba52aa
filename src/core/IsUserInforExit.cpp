/*
 * Reads both remembered login fields from the game store; one empty field is enough for false.
 */
#include "core/IsUserInforExit.h"

#include "base/config/GameStore.h"

bool IsUserInforExit() {
    GameStore* store = GameStore::GetInst();
    return !store->getLastLoginUsername().empty() && !store->getLastLoginPassword().empty();
}
