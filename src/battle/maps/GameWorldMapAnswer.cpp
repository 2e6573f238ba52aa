// The battle maps' answer to the game world: the zone map the main scene
// reopens. Registered at static initialisation; main thread.
#include "battle/maps/cvZoneMapLayer.h"
#include "flow/GameWorldMapPort.h"

namespace {

class GameWorldMapAnswer : public GameWorldMapPort {
public:
    GameWorldMapAnswer() { GameWorldMapPort::Register(this); }
    ~GameWorldMapAnswer() override {
        if (GameWorldMapPort::Get() == this) GameWorldMapPort::Register(nullptr);
    }

    void OpenZoneMap(int worldId) override { cvZoneMapLayer::CreateWithWID(worldId); }
};

GameWorldMapAnswer g_gameWorldMapAnswer;

}  // namespace
