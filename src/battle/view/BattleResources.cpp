// The resource manager's questions about the battle being loaded, answered by
// the current battle map (nothing without one). Registered at static
// initialisation; main thread.
#include "battle/view/kxGameMap.h"
#include "state/mgr/kxBattleResourcePort.h"

namespace {

// Each list comes from the current map; without one nothing is added.
#define BATTLE_MAP_LIST(name)                                                  \
    void name(Files& files) override {                                         \
        if (kxGameMap* map = kxGameMap::GetCurrGameMap()) map->name(files);    \
    }

class BattleResources : public kxBattleResourcePort {
public:
    BattleResources() { kxBattleResourcePort::Register(this); }
    ~BattleResources() override {
        if (kxBattleResourcePort::Get() == this) kxBattleResourcePort::Register(nullptr);
    }

    BATTLE_MAP_LIST(GetMonsterResoursePVE)
    BATTLE_MAP_LIST(GetMonsterResoursLC)
    BATTLE_MAP_LIST(GetMonsterResoursLCTeam)
    BATTLE_MAP_LIST(GetMonsterResourseGuide)
    BATTLE_MAP_LIST(GetMonsterResoursePVP)
    BATTLE_MAP_LIST(GetMonsterSkillsResoursePVE)
    BATTLE_MAP_LIST(GetMonsterSkillsResourseForGuide)
    BATTLE_MAP_LIST(GetMonsterCommonSkillsResoursePVE)
    BATTLE_MAP_LIST(GetMonsterCommonSkillsResourseLC)
    BATTLE_MAP_LIST(GetMonsterCommonSkillsResourseLCTeam)
    BATTLE_MAP_LIST(GetMonsterCommonSkillsResourseGuide)
    BATTLE_MAP_LIST(GetMonsterCommonSkillsResoursePVP)

    void GetMonsterResourse(Files& files, int round) override {
        if (kxGameMap* map = kxGameMap::GetCurrGameMap()) map->GetMonsterResourse(files, round);
    }
    void GoNextRound() override {
        if (kxGameMap* map = kxGameMap::GetCurrGameMap()) map->GoNextRound();
    }
};

#undef BATTLE_MAP_LIST

BattleResources g_battleResources;

}  // namespace
