#include "battle/view/kxGameMap.h"

#include "battle/view/cvBattleSys.h"
#include "core/flow/GameWorld.h"
#include "core/mgr/kxActorMgr.h"
#include "core/mgr/kxBattleLineupPort.h"
#include "core/mgr/kxSoundPlayerMgr.h"
#include "core/utils/PlaceholderCalls.h"
#include "ui/kxGameLayer.h"
#include "ui/kxGameMapPort.h"

namespace {

// Tells the game layer the current map's id (its background tiles).
class CurrentMapId : public kxGameMapPort {
public:
    int GetCurrentMapId() override {
        kxGameMap* map = kxGameMap::GetCurrGameMap();
        return map ? map->GetMapId() : 0;
    }
};

const bool kPortRegistered = (kxGameMapPort::Register(new CurrentMapId), true);

// Tells the actor manager where the current map's fight points are, which
// monsters stand on them and which star chapter is being fought.
class BattleLineup : public kxBattleLineupPort {
public:
    eng::Point GetFightPointByNum(int n) override {
        kxGameMap* map = kxGameMap::GetCurrGameMap();
        return map ? map->GetFightPointByNum(n) : eng::Point();
    }
    int GetMonsterIdByIndex(int n) override {
        kxGameMap* map = kxGameMap::GetCurrGameMap();
        return map ? map->GetMonsterIdByIndex(n) : 0;
    }
    int StarrySkyBattleId() override { return cvBattleSys::mStarrySkyBattleId; }
};

const bool kLineupRegistered = (kxBattleLineupPort::Register(new BattleLineup), true);

}  // namespace

kxGameMap* kxGameMap::create(int mapId) {
    kxGameMap* map = new kxGameMap;
    if (!map->initWithMapId(mapId)) {
        delete map;
        return nullptr;
    }
    map->autorelease();
    return map;
}

bool kxGameMap::initWithMapId(int mapId) {
    if (!init()) return false;
    mMapId = mapId;
    mLayerMiddle = eng::Node::create();
    addChild(mLayerMiddle);
    return true;
}

kxGameMap* kxGameMap::GetCurrGameMap() { return dynamic_cast<kxGameMap*>(kxGameLayer::GetInst()->GetGameMap()); }

void kxGameMap::SetCurrGameMap(kxGameMap* map) { kxGameLayer::GetInst()->SetGameMap(map); }

void kxGameMap::OnEnterMapRespone() {
    RecordPlaceholderCall("kxGameMap::OnEnterMapRespone");
    SetCurrGameMap(create(GameWorld::GetInst()->getEnterMapId()));
}

bool kxGameMap::IsFuben() {
    kxGameMap* map = GetCurrGameMap();
    return map && map->GetMapId() % 10 != 0;
}

void kxGameMap::EnableBackGroundMusic(bool on) {
    (void)on;
    kxSoundPlayerMgr::GetInst()->fireBackGroundMusic();
}

bool kxGameMap::OnEnterMapRequest(int mapId, int arg) {
    (void)mapId;
    (void)arg;
    return true;
}

// The tiled map is not read yet: setting the map up again keeps the entered map id.
void kxGameMap::GoNextRound() {
    RecordPlaceholderCall("kxGameMap::GoNextRound");
    GameWorld* world = GameWorld::GetInst();
    world->setBattleRound(world->getBattleRound() + 1);
    mMapId = world->getEnterMapId();
    kxActorMgr::GetInst()->LoadActors();
}

eng::Point kxGameMap::GetFightPointByNum(int n) const {
    (void)n;
    return eng::Point();
}

int kxGameMap::GetMonsterIdByIndex(int n) const {
    (void)n;
    return 0;
}

bool kxGameMap::HasMonsterId(int n) const { return GetMonsterIdByIndex(n) != 0; }

#define KX_RESOURCE_LIST(name)                                 \
    void kxGameMap::name(std::set<std::string>& files) {       \
        (void)files;                                           \
        RecordPlaceholderCall("kxGameMap::" #name);            \
    }

KX_RESOURCE_LIST(GetMonsterResoursePVE)
KX_RESOURCE_LIST(GetMonsterResoursLC)
KX_RESOURCE_LIST(GetMonsterResoursLCTeam)
KX_RESOURCE_LIST(GetMonsterResourseGuide)
KX_RESOURCE_LIST(GetMonsterResoursePVP)
KX_RESOURCE_LIST(GetMonsterSkillsResoursePVE)
KX_RESOURCE_LIST(GetMonsterSkillsResourseForGuide)
KX_RESOURCE_LIST(GetMonsterCommonSkillsResoursePVE)
KX_RESOURCE_LIST(GetMonsterCommonSkillsResourseLC)
KX_RESOURCE_LIST(GetMonsterCommonSkillsResourseLCTeam)
KX_RESOURCE_LIST(GetMonsterCommonSkillsResourseGuide)
KX_RESOURCE_LIST(GetMonsterCommonSkillsResoursePVP)

#undef KX_RESOURCE_LIST

void kxGameMap::GetMonsterResourse(std::set<std::string>& files, int round) {
    (void)files;
    (void)round;
    RecordPlaceholderCall("kxGameMap::GetMonsterResourse");
}
