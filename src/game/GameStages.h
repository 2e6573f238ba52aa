#pragma once
// What each stage of the game flow does, and the screens it opens by class
// name: the game world's services, registered by the root node.
#include "flow/GameWorldServices.h"

namespace eng {
class Node;
}

class GameStages : public GameWorldServices {
public:
    static GameStages* GetInst();

    void ExecuteGameStage(int stage, int step, float dt) override;
    void OpenScreen(const std::string& className) override;

    // Opens a screen by its layout path (centred).
    static eng::Node* OpenLayout(const char* path);

private:
    GameStages() = default;

    void Login(int step);
    void Loading(int step);
    void MainScene(int step);
    void Battle(int step, float dt);
    void UpdateRes(int step, float dt);
};
