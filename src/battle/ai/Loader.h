#pragma once
// Where the battle engine gets its data from (the actors of each side).

namespace ai {

class BattleEngine;

class Loader {
public:
    virtual ~Loader() = default;
    // Fills the engine's troops; false when the data cannot be loaded.
    virtual bool Load(BattleEngine& engine) { (void)engine; return true; }
};

}  // namespace ai
