#include "core/IsUserInforExit.h"

#include "core/config/GameStore.h"

bool IsUserInforExit() {
    GameStore* store = GameStore::GetInst();
    return !store->getLastLoginUsername().empty() && !store->getLastLoginPassword().empty();
}
