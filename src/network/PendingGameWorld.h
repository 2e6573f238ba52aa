#pragma once
// Stand-in for the game world's login account id (GameWorld::GetInst()->
// getLoginAccountId(), in src/core/flow) until GameWorld joins the build: the
// role-list request reads the id here. Starts at 0. Main thread.
#include <cstdint>

class PendingGameWorld {
public:
    static int64_t getLoginAccountId();
    static void setLoginAccountId(int64_t id);
};
