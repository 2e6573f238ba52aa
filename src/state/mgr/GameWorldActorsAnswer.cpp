// The actor manager's answer to the game world: the players removed on the
// way back to login. Registered at static initialisation; main thread.
#include "flow/GameWorldActorsPort.h"
#include "state/mgr/kxActorMgr.h"

namespace {

class GameWorldActorsAnswer : public GameWorldActorsPort {
public:
    GameWorldActorsAnswer() { GameWorldActorsPort::Register(this); }
    ~GameWorldActorsAnswer() override {
        if (GameWorldActorsPort::Get() == this) GameWorldActorsPort::Register(nullptr);
    }

    void CleanupAllPlayers() override { kxActorMgr::GetInst()->CleanupAllPlayers(); }
};

GameWorldActorsAnswer g_gameWorldActorsAnswer;

}  // namespace
