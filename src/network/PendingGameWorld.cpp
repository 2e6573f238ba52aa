/*
 * Holds one process-wide id without a lock; the last one set wins.
 */
#include "network/PendingGameWorld.h"

namespace {

int64_t loginAccountId = 0;

}  // namespace

int64_t PendingGameWorld::getLoginAccountId() {
    return loginAccountId;
}

void PendingGameWorld::setLoginAccountId(int64_t id) {
    loginAccountId = id;
}
