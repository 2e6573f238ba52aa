// The battle view's answer to the game world: the battle stage's actors, from
// the battle engine to their sprites on the current map, and its camera.
// Registered at static initialisation; main thread.
#include <algorithm>

#include "ai/BattleEngine.h"
#include "ai/Monster.h"
#include "battle/view/cvBattleSys.h"
#include "battle/view/kxGameMap.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "flow/GameWorld.h"
#include "flow/GameWorldBattlePort.h"
#include "state/entity/kxMonster.h"
#include "state/entity/kxPlayer.h"
#include "state/mgr/kxActorMgr.h"
#include "ui/kxGameLayer.h"

namespace {

class GameWorldBattleAnswer : public GameWorldBattlePort {
public:
    GameWorldBattleAnswer() { GameWorldBattlePort::Register(this); }
    ~GameWorldBattleAnswer() override {
        if (GameWorldBattlePort::Get() == this) GameWorldBattlePort::Register(nullptr);
    }

    void CleanupBattleActors() override;
    void UpdateBattleObjectActivity(float dt) override;
    void UpdateViewpointCenter(const eng::Point& point) override;
};

// The battle stage's leave step: the current map, the monsters and the owner's enemy pets.
void GameWorldBattleAnswer::CleanupBattleActors() {
    kxGameMap::SetCurrGameMap(nullptr);
    kxActorMgr* actors = kxActorMgr::GetInst();
    actors->CleanupAllMonsters();
    if (kxPlayer* owner = actors->getOwnerPlayer()) owner->ClearupPetEnemy();
}

// The battle stage's update step, from the engine's actors to their sprites, the battle map and screens.
void GameWorldBattleAnswer::UpdateBattleObjectActivity(float) {
    GameWorld* world = GameWorld::GetInst();
    ai::BattleEngine* engine = world->GetBattleEngine();
    kxActorMgr* actors = kxActorMgr::GetInst();
    eng::Point focus;
    int bestIndex = 10;
    bool hold = false;
    if (engine) {
        for (ai::Actor* actor : engine->GetMonstersInBattle()) {
            kxMonster* sprite = actors->GetMonsterByID(actor->GetUid());
            if (!sprite) continue;
            const ai::Point& moving = actor->get_moving_position();
            eng::Point position(moving.x, moving.y);
            if (eng::Node* handle = sprite->getHandleNode()) handle->setPosition(position);
            sprite->setNormalizeDirection(eng::Point(actor->GetDirection().x, actor->GetDirection().y));
            float health = actor->GetMaxHealth() > 0
                               ? static_cast<float>(actor->GetHealth()) / static_cast<float>(actor->GetMaxHealth())
                               : 0.0f;
            sprite->SetHealthBar(health);
            if (sprite->getFightPointIndex() < bestIndex) {
                bestIndex = sprite->getFightPointIndex();
                focus = position;
            }
            ai::Monster* fighter = dynamic_cast<ai::Monster*>(actor);
            if (fighter && !fighter->ChooseOneOfTheMostHatedTargetsForAttack() && fighter->GetBattleResult() == 0) {
                hold = true;
            }
        }
    }
    if (!hold) world->UpdateViewpointCenter(focus);

    for (eng::Ref* r : *actors->getMonsters()) {
        kxMonster* sprite = static_cast<kxMonster*>(r);
        eng::Node* handle = sprite->getHandleNode();
        if (!handle) continue;
        handle->setZOrder(kxGameMap::GetNodeZOder(static_cast<int>(handle->getPositionY())));
        if (eng::Node* shadow = sprite->getShadow()) shadow->setPosition(handle->getPosition());
    }

    cvBattleSys::RefreshUI();
    if (kxGameMap* map = kxGameMap::GetCurrGameMap()) {
        if (map->getLayerMiddle()) map->getLayerMiddle()->sortAllChildren();
    }
}

// The battle stage's camera, over the current map and the game layer.
void GameWorldBattleAnswer::UpdateViewpointCenter(const eng::Point& point) {
    if (GameWorld::GetInst()->IsPVP()) return;
    kxGameMap* map = kxGameMap::GetCurrGameMap();
    if (!map) return;
    eng::Size window = eng::Director::getInstance()->getWinSize();
    float w = window.width, h = window.height;
    float x = std::min(std::max(point.x, w / 2.0f), map->getMapPicWidth() - w / 2.0f);
    float y = std::min(std::max(point.y, h / 2.0f), map->getMapPicHeight() - h / 2.0f);
    kxGameLayer::GetInst()->setPosition(w / 2.0f - x, h / 2.0f - y);
}

GameWorldBattleAnswer g_gameWorldBattleAnswer;

}  // namespace
