#include "battle/view/kxGameMap.h"

#include "core/flow/GameWorld.h"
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
