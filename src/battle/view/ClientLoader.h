#pragma once
// Feeds the battle engine with the actors of the battle being fought.
#include "battle/ai/Loader.h"

class ClientLoader : public ai::Loader {
public:
    static ClientLoader* Instance();
    int Load(ai::BattleEngine* engine) override;

private:
    ClientLoader() = default;
};
