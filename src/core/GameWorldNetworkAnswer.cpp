// The game core's answer to the game world: the frame's network pump and the
// login facade's watch on its requests. Registered at static initialisation;
// main thread.
#include "core/AnswerWatch.h"
#include "flow/GameWorldNetworkPort.h"
#include "network/kxMsgMgr.h"

namespace {

class GameWorldNetworkAnswer : public GameWorldNetworkPort {
public:
    GameWorldNetworkAnswer() { GameWorldNetworkPort::Register(this); }
    ~GameWorldNetworkAnswer() override {
        if (GameWorldNetworkPort::Get() == this) GameWorldNetworkPort::Register(nullptr);
    }

    void PumpNetwork(float dt) override {
        kxMsgMgr::GetInst();
        kxMsgMgr::Update(dt);
        // After the answers the pump brought; in every stage, since the road's
        // last requests are also made over a battle (the guide's name screen).
        AnswerWatch::Update();
    }
};

GameWorldNetworkAnswer g_gameWorldNetworkAnswer;

}  // namespace
