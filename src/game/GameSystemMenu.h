#pragma once
// What the settings screen and the GM console ask of the game, answered by
// the battle map's hooks and the settings actions: registered by the root node.
#include "ui/kxSystemMenuPort.h"

class GameSystemMenu : public kxSystemMenuPort {
public:
    static GameSystemMenu* GetInst();

    void EnableBackGroundMusic(bool on) override;
    void EnterMapRequest(int mapId, int arg) override;
    void ChangeRole() override;
    void ExecuteCmd(const std::string& command) override;

private:
    GameSystemMenu() = default;
};
