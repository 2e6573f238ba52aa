#pragma once
// A loader that builds a battle from a few lines of C++: a map of blocks with
// obstacles, the own side's fighters and the enemy waves. It fills each
// monster as the client's loader does from its records (name "monster", move
// speed, combat values, attack interval, cast length by column, born point on
// the fight point, facing by side, the skills and then the normal attack), and
// makes skills, treasures and buffs of the ids it is asked for.
//
// Fight points stand on a 1280 x 720 field: the own side's columns at x 500,
// 380, 260 (locations 1-3, 4-6, 7-9), the enemy's at x 780, 900, 1020; lanes at
// y 460, 360, 260. An enemy of wave r has the uid 10r + its fight point.
#include <functional>
#include <vector>

#include "ai/Loader.h"
#include "ai/Point.h"
#include "ai/kit/Fighter.h"

namespace ai {
class Buff;
class Supplier;
}  // namespace ai

namespace battlekit {

struct MapSpec {
    int width = 32;   // blocks
    int height = 18;
    int block = 40;   // pixels
    std::vector<unsigned char> obstacles;  // width x height, 1 = blocked; empty: none
};

struct BattleSpec {
    MapSpec map;
    bool withMap = true;
    std::vector<Fighter> own;
    std::vector<std::vector<Fighter>> waves;  // enemy waves, the first loaded at the start
};

// The position of a fight point on the test field.
ai::Point FightPointPosition(int fightPoint);

class TestLoader : public ai::Loader {
public:
    explicit TestLoader(BattleSpec spec) : spec_(std::move(spec)) {}

    int Load(ai::BattleEngine* engine) override;
    int LoadBattleNext(ai::BattleEngine* engine) override;
    ai::Map* CreateMap(ai::BattleEngine* engine, int id, const void* data) override;
    // `data` is a `Placement`.
    ai::Monster* CreateMonster(ai::BattleEngine* engine, int uid, const void* data) override;
    ai::Skill* CreateSkill(ai::BattleEngine* engine, int id, const void* data) override;
    ai::Supplier* CreateSupplier(ai::BattleEngine* engine, int id, const void* data) override;
    ai::Buff* CreateBuff(ai::BattleEngine* engine, int id, const void* data) override;

    // Called on every monster the loader has made, before it joins.
    std::function<void(ai::Monster*)> onMonster;
    // Filled into a treasure or buff prototype of that id.
    std::function<void(ai::Supplier*)> onSupplier;
    std::function<void(ai::Buff*)> onBuff;
    // A hook run inside Load, after the troops joined.
    std::function<void(ai::BattleEngine*)> onLoaded;

    int GetLoadedWave() const { return wave_; }
    int GetWaveCount() const { return static_cast<int>(spec_.waves.size()); }
    const BattleSpec& GetSpec() const { return spec_; }

    struct Placement {
        const Fighter* fighter;
        int wave;
    };

private:
    void JoinWave(ai::BattleEngine* engine, const std::vector<Fighter>& fighters, int wave);

    BattleSpec spec_;
    int wave_ = -1;
};

}  // namespace battlekit
