/*
 * Builds the battle map from one tile file and a map id, and links the actors, the fight points
 * and the battle screen. Init reads the file, then SetMapId derives the sizes, the obstacle grid
 * and the fight points and passes the grid to the path finder. Which monster stands on a point
 * depends on the world's battle round, so each new round raises the round and runs Init again on
 * the same map. Two static port objects answer questions about the current map, and the later
 * methods forward battle events to the battle screen if it is open.
 */
#include "battle/view/kxGameMap.h"

#include <cstdio>

#include "ai/Astar.h"
#include "ai/BattleEngine.h"
#include "base/config/GameStore.h"
#include "base/table/CXmlReader.h"
#include "base/table/ZoneMapTable_s.h"
#include "battle/view/cvBattleMainLayer.h"
#include "battle/view/cvBattleSys.h"
#include "core/cvDataeyesMgr.h"
#include "engine/Array.h"
#include "engine/CompositeActions.h"
#include "engine/Dictionary.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/TMXObjectGroup.h"
#include "flow/GameWorld.h"
#include "state/mgr/kxActorMgr.h"
#include "state/mgr/kxBattleLineupPort.h"
#include "state/mgr/kxSoundPlayerMgr.h"
#include "ui/UiText.h"
#include "ui/kxGameLayer.h"
#include "ui/kxGameMapPort.h"
#include "ui/kxUIMgr.h"

namespace {

// Tells the game layer the current map's id (its background tiles).
// Registered at static initialisation; removed when it goes.
class CurrentMapId : public kxGameMapPort {
public:
    CurrentMapId() { kxGameMapPort::Register(this); }
    ~CurrentMapId() override {
        // Cleared only if this object is still the registered one, so a port registered later is
        // not lost.
        if (kxGameMapPort::Get() == this) kxGameMapPort::Register(nullptr);
    }

    int GetCurrentMapId() override {
        kxGameMap* map = kxGameMap::GetCurrGameMap();
        return map ? map->GetMapId() : 0;
    }
};

CurrentMapId g_currentMapId;

// Tells the actor manager where the current map's fight points are, which
// monsters stand on them and which star chapter is being fought. Registered
// at static initialisation; removed when it goes.
class BattleLineup : public kxBattleLineupPort {
public:
    BattleLineup() { kxBattleLineupPort::Register(this); }
    ~BattleLineup() override {
        if (kxBattleLineupPort::Get() == this) kxBattleLineupPort::Register(nullptr);
    }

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

BattleLineup g_battleLineup;

// The map id plays no part here: all maps share this file's grid and spawn points, and differ by
// zone row and monsters.
std::string tmxFile() {
    char name[32];
    std::snprintf(name, sizeof name, "data/tmx/%d", kxGameMap::kTmxFileId);
    return std::string(name) + ".tmx";
}

// A missing object, a missing key or a value that is not a string reads as 0, the same as a real
// 0.
int intProperty(eng::Dictionary* object, const char* key) {
    eng::String* text = object ? dynamic_cast<eng::String*>(object->objectForKey(key)) : nullptr;
    return text ? text->intValue() : 0;
}

// Null while the battle screen is not open, so each caller tests the result and otherwise does
// nothing.
cvBattleMainLayer* hud() { return kxUIMgr::FindUI<cvBattleMainLayer>(); }

eng::Node* plainLayer() {
    eng::Node* layer = eng::Node::create();
    layer->setPosition(eng::Point(0.0f, 0.0f));
    return layer;
}

}  // namespace

// Each layer is held twice, by the setter's retain and as a child, and the destructor gives back
// the first. The orders 1 to 4 leave 0 free for the dark layer, which lies under all of them.
kxGameMap::kxGameMap() : m_aStar(new ai::Astar) {
    eng::LayerColor* ground = eng::LayerColor::create();
    setFullScreenGroundGxLayer(ground);
    addChild(ground, 1);
    setLayerBottom(plainLayer());
    addChild(m_layerBottom, 2);
    setLayerMiddle(plainLayer());
    addChild(m_layerMiddle, 3);
    setLayerTop(plainLayer());
    addChild(m_layerTop, 4);
}

kxGameMap::~kxGameMap() {
    eng::releaseAndClear(m_fullScreenGroundGxLayer);
    eng::releaseAndClear(m_layerBottom);
    eng::releaseAndClear(m_layerMiddle);
    eng::releaseAndClear(m_layerTop);
}

// The new map starts with one reference. On failure it is released at once; on success it is
// autoreleased, so a caller that wants to keep it must retain it or hand it to an owner.
kxGameMap* kxGameMap::CreateMapWithID(int mapId) {
    kxGameMap* map = new kxGameMap;
    if (!map->Init(mapId)) {
        map->release();
        return nullptr;
    }
    map->autorelease();
    return map;
}

void kxGameMap::setFullScreenGroundGxLayer(eng::LayerColor* layer) { eng::assignRetained(m_fullScreenGroundGxLayer, layer); }
void kxGameMap::setLayerBottom(eng::Node* layer) { eng::assignRetained(m_layerBottom, layer); }
void kxGameMap::setLayerMiddle(eng::Node* layer) { eng::assignRetained(m_layerMiddle, layer); }
void kxGameMap::setLayerTop(eng::Node* layer) { eng::assignRetained(m_layerTop, layer); }
void kxGameMap::setAStar(ai::Astar* astar) { m_aStar.reset(astar); }

kxGameMap* kxGameMap::GetCurrGameMap() { return dynamic_cast<kxGameMap*>(kxGameLayer::GetInst()->GetGameMap()); }

void kxGameMap::SetCurrGameMap(kxGameMap* map) { kxGameLayer::GetInst()->SetGameMap(map); }

void kxGameMap::OnEnterMapRespone() {
    // The old map is let go before the new one is built. If the new one cannot be created, there
    // is no current map afterwards.
    SetCurrGameMap(nullptr);
    SetCurrGameMap(CreateMapWithID(GameWorld::GetInst()->getEnterMapId()));
}

// Also run on a map already in use, by GoNextRound. When the file cannot be read it returns before
// SetMapId, so the earlier zone, grid and fight points stay.
bool kxGameMap::Init(int mapId) {
    if (!initWithTMXFile(tmxFile())) return false;
    SetMapId(mapId);
    return true;
}

// The order matters: loading sets the sizes and the grid, which the content size and the path
// finder then use. With 40 x 20 tiles of 32 x 32 points, the map and the game layer become 1280 x
// 640. The path finder comes last, since it needs the filled grid.
void kxGameMap::SetMapId(int mapId) {
    CleanupMap();
    m_zone = CXmlReader::GetInstance()->GetZoneMapTable(mapId);
    LoadMapInfoFromTileMap();
    InitBackGroundMusic();
    eng::Size pictureSize(static_cast<float>(m_mapPicWidth), static_cast<float>(m_mapPicHeight));
    setContentSize(pictureSize);
    kxGameLayer::GetInst()->setContentSize(pictureSize);
    m_aStar->InitWithMap(m_mapWidth, m_mapHeight, m_blockWidth, m_blockHeight, m_obstacles);
}

void kxGameMap::CleanupMap() {
    m_obstacles.clear();
    m_internalIds.clear();
}

void kxGameMap::LoadMapInfoFromTileMap() {
    LoadObstacleInfo();
    LoadCreatureInfo();
}

bool kxGameMap::LoadObstacleInfo() {
    int width = static_cast<int>(getMapSize().width);
    int height = static_cast<int>(getMapSize().height);
    // A map without tiles is refused before any of the measures change.
    if (width < 1 || height < 1) return false;
    m_mapWidth = width;
    m_mapHeight = height;
    m_blockWidth = static_cast<int>(getTileSize().width);
    m_blockHeight = static_cast<int>(getTileSize().height);
    m_mapPicWidth = m_mapWidth * m_blockWidth;
    m_mapPicHeight = m_mapHeight * m_blockHeight;
    InitObstacleInfo();
    return true;
}

void kxGameMap::InitObstacleInfo() {
    // One zero per tile. The factors are widened before multiplying, so the product is not
    // computed in int.
    m_obstacles.assign(static_cast<size_t>(m_mapWidth) * static_cast<size_t>(m_mapHeight), 0);
}

// Without a "spawn" group the earlier fight points are kept, because the list is only cleared once
// the group is found. An entry that is not a dictionary ends the reading.
bool kxGameMap::LoadCreatureInfo() {
    eng::TMXObjectGroup* spawn = objectGroupNamed("spawn");
    if (!spawn) return false;
    m_fightPoints.clear();
    eng::Array* objects = spawn->getObjects();
    for (unsigned int i = 0; objects && i < objects->count(); ++i) {
        eng::Dictionary* object = dynamic_cast<eng::Dictionary*>(objects->objectAtIndex(i));
        if (!object) break;
        __FightPoint point;
        point.number = intProperty(object, "name");
        // Looked up for the round at the time of loading and then stored, so a later change of
        // round has no effect until the map is loaded again.
        point.monsterId = GetMonsterIdFromCsv(point.number);
        point.copy = point.number;
        point.position = eng::Point(static_cast<float>(intProperty(object, "x")),
                                    static_cast<float>(intProperty(object, "y")));
        m_fightPoints.push_back(point);
    }
    return true;
}

// The first point with the number wins. An unknown number gives a default point, which a caller
// cannot tell from a real point at that place.
eng::Point kxGameMap::GetFightPointByNum(int n) const {
    for (const __FightPoint& point : m_fightPoints) {
        if (point.number == n) return point.position;
    }
    return eng::Point();
}

int kxGameMap::GetMonsterIdByIndex(int n) const {
    for (const __FightPoint& point : m_fightPoints) {
        if (point.number == n) return point.monsterId;
    }
    return 0;
}

// Turns a point's number into a place in the round's wave. Rounds count from 0: in round 0 point
// 21 is place 1, and in round 1 point 31 is, as 31 - 10 - 20 = 1. The round must therefore be set
// before the map is loaded.
int kxGameMap::GetMonsterIdFromCsv(int n) const {
    GameWorld* world = GameWorld::GetInst();
    int round = world->getBattleRound();
    return CXmlReader::GetInstance()->GetMonsterIdFromWave(world->getEnterMapId(), round, n - 10 * round - 20);
}

int kxGameMap::GetMapId() const { return m_zone ? m_zone->id : 0; }

// The last digit of the id decides: 1013 gives true, 1010 gives false, and so does a map without a
// zone row.
bool kxGameMap::IsFuben() const { return m_zone && m_zone->id % 10 != 0; }

// The tier is the last digit, and only 1 to 6 have a name. Id 1013 gives tier 3 and the text key
// "UI_TeamOperate_HardName_3"; 1010 gives an empty string.
std::string kxGameMap::GetMapHard(int mapId) {
    int tier = mapId % 10;
    if (tier < 1 || tier > 6) return std::string();
    return UiText(("UI_TeamOperate_HardName_" + std::to_string(tier)).c_str());
}

void kxGameMap::SetMapDark(bool on) {
    // A repeated call must not add a second layer, which would darken the map further and leave
    // the first one without a pointer to remove it by.
    if (on == m_dark) return;
    m_dark = on;
    if (on) {
        eng::LayerColor* dark = eng::LayerColor::create(eng::Color4B(0, 0, 0, 150));
        dark->setContentSize(getContentSize());
        dark->setAnchorPoint(eng::Point(0.0f, 0.0f));
        addChild(dark, 0);
        m_darkLayer = dark;
    } else if (m_darkLayer) {
        m_darkLayer->removeFromParent();
        m_darkLayer = nullptr;
    }
}

// Three pairs of moves up and down within 0.24 seconds. The moves are relative and each pair
// cancels out, so the map ends where it began. The last pair uses integer half: amplitude 5 gives
// 5, 5 and then 2.
void kxGameMap::ShakeScreen(int amplitude) {
    float a = static_cast<float>(amplitude);
    float h = static_cast<float>(amplitude / 2);
    runAction(eng::Sequence::create({eng::MoveBy::create(0.04f, eng::Point(0, a)),
                                     eng::MoveBy::create(0.04f, eng::Point(0, -a)),
                                     eng::MoveBy::create(0.04f, eng::Point(0, a)),
                                     eng::MoveBy::create(0.04f, eng::Point(0, -a)),
                                     eng::MoveBy::create(0.04f, eng::Point(0, h)),
                                     eng::MoveBy::create(0.04f, eng::Point(0, -h))}));
}

void kxGameMap::InitBackGroundMusic() { EnableBackGroundMusic(GameStore::GetInst()->getIsOpenBackgroundMusic() != 0); }

void kxGameMap::EnableBackGroundMusic(bool) {
    kxSoundPlayerMgr::GetInst()->fireBackGroundMusic();
}

bool kxGameMap::OnEnterMapRequest(int, int) {
    return true;
}

// The round is raised first because Init picks the monsters by it, and Init comes before
// LoadActors because the actor manager gets points and monsters from this map. A failed read is
// only logged, and the round still goes on with the earlier points.
void kxGameMap::GoNextRound() {
    GameWorld* world = GameWorld::GetInst();
    int round = world->getBattleRound() + 1;
    world->setBattleRound(round);
    if (!Init(world->getEnterMapId())) eng::log("[ERROR] the next round's map could not be read again");
    kxActorMgr::GetInst()->LoadActors();
    if (ai::BattleEngine* engine = world->GetBattleEngine()) engine->TheManipulatorEnterNextRound();
    // The analytics level event: the round's number from 1 and the map id.
    cvDataeyesMgr::GetInstence()->SetGate(0, round + 1, std::to_string(world->getEnterMapId()), std::string());
    if (cvBattleMainLayer* screen = hud()) screen->ChangeCamera();
}

void kxGameMap::EnableActors() { kxActorMgr::GetInst()->EnableActors(m_layerMiddle, m_layerBottom); }

// The point is both input and result: it is overwritten with the nearest position the path finder
// offers.
void kxGameMap::MoveCommond(int, eng::Point& point) {
    ai::Point nearest = m_aStar->GetNearestPos(ai::Point(point.x, point.y));
    point = eng::Point(nearest.x, nearest.y);
}

// Adds new markers at each call without removing earlier ones; they are children of the middle
// layer.
void kxGameMap::RefreshFightPoint() {
    for (const __FightPoint& point : m_fightPoints) {
        eng::Sprite* marker = eng::Sprite::create("img/unpackimg/1.png");
        if (!marker) continue;
        marker->setAnchorPoint(eng::Point(0.0f, 0.0f));
        marker->setPosition(point.position);
        marker->addChild(eng::Label::create(std::to_string(point.number), "Arial", 20.0f));
        m_layerMiddle->addChild(marker);
    }
}

void kxGameMap::ShowDialog(int) {
    if (cvBattleMainLayer* screen = hud()) screen->GuideLoop(1002);
}

void kxGameMap::SetUltimateSkillHitCount(float damage, float bonus) {
    if (cvBattleMainLayer* screen = hud()) screen->SetUltimateSkillHitCount(damage, bonus);
}

void kxGameMap::ShowBaoJiDieAni() {
    if (cvBattleMainLayer* screen = hud()) screen->ShowBaoJiDieAni();
}

void kxGameMap::UpdateBattleMainUltimateOrderLine(int) {
    if (cvBattleMainLayer* screen = hud()) screen->UpdateOrderLineProcess();
}

void kxGameMap::UseBiShaJi(int petThisId) {
    if (cvBattleMainLayer* screen = hud()) screen->playUltimateSkill(petThisId);
}

void kxGameMap::refreshBattleMain() {
    if (cvBattleMainLayer* screen = hud()) screen->EndUltimateSkillCallFunc();
}

// Starts the preview and a timer that ends it if nothing else does. An earlier timer is stopped
// first, or it would cut a second preview short. Without the battle screen neither the flag nor
// the timer is set.
void kxGameMap::ShowBiShaPreAni(int petThisId) {
    cvBattleMainLayer* screen = hud();
    if (!screen) return;
    screen->ShowUltimateSkillPreAni(petThisId);
    m_isDuringUltAni = true;
    // An action of the map: it goes with the map.
    stopActionByTag(kPreviewWatchdogTag);
    eng::Action* watchdog = eng::Sequence::create(
        {eng::DelayTime::create(kPreviewWatchdogSeconds), eng::CallFunc::create([this] { OnPreviewWatchdog(); })});
    watchdog->setTag(kPreviewWatchdogTag);
    runAction(watchdog);
}

void kxGameMap::OnPreviewWatchdog() {
    // The preview may have ended by another way, in which case there is nothing to do.
    if (!m_isDuringUltAni) return;
    eng::log("[WARN] the ultimate's preview did not end: it counts as ended");
    StopBiShaPreAni();
    m_isDuringUltAni = false;  // without the battle screen the flag goes all the same
}

// Without the battle screen it returns early and leaves the flag and the timer alone, so a running
// timer can still clear the flag later.
void kxGameMap::StopBiShaPreAni() {
    cvBattleMainLayer* screen = hud();
    if (!screen) return;
    stopActionByTag(kPreviewWatchdogTag);
    screen->StopUltimateSkillPreAni();
    m_isDuringUltAni = false;
}

void kxGameMap::ComboUpdate() {
    if (cvBattleMainLayer* screen = hud()) screen->ShowCombo();
}
