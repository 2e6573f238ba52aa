/*
 * Holds one lazily made layer with two retained children, a background layer at z -2 and the
 * current map at z -1. SetGameMap swaps the map and has the background tiles rebuilt to match it.
 * A touch is stored in whole layer coordinates and stays readable through GetTouchPos until
 * CleanupTouchPos puts back -1.
 */
#include "ui/kxGameLayer.h"

#include <cstdio>

#include "base/table/CXmlReader.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "flow/GameWorld.h"
#include "ui/kxGameMapPort.h"

namespace {
kxGameLayer* g_gameLayer = nullptr;
}  // namespace

kxGameLayer* kxGameLayer::GetInst() {
    if (!g_gameLayer) {
        g_gameLayer = new kxGameLayer;
        g_gameLayer->init();
    }
    return g_gameLayer;
}

bool kxGameLayer::HasInst() { return g_gameLayer != nullptr; }

// The pointer is cleared first, so HasInst already answers false while the layer is taken down.
// GetInst made the layer with new and never autoreleased it, so the last release gives up that
// first reference.
void kxGameLayer::DestroyInstance() {
    if (!g_gameLayer) return;
    kxGameLayer* layer = g_gameLayer;
    g_gameLayer = nullptr;
    layer->SetGameMap(nullptr);
    layer->removeFromParentAndCleanup(true);
    eng::Director::getInstance()->getTouchDispatcher()->removeDelegate(layer);
    layer->release();
}

kxGameLayer::~kxGameLayer() {
    if (g_gameLayer == this) g_gameLayer = nullptr;
    eng::releaseAndClear(mGameMap);
    eng::releaseAndClear(mLayerBackGroud);
}

bool kxGameLayer::init() {
    if (!eng::Layer::init()) return false;
    mTouchX = mTouchY = -1;
    eng::Layer* background = eng::Layer::create();
    setLayerBackGroud(background);
    addChild(background, -2);
    touchPriority_ = kTouchPriority;
    swallowsTouches_ = false;
    touchEnabled_ = true;
    registerWithTouchDispatcher();
    return true;
}

void kxGameLayer::registerWithTouchDispatcher() {
    eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
}

void kxGameLayer::setLayerBackGroud(eng::Layer* layer) { eng::assignRetained(mLayerBackGroud, layer); }

void kxGameLayer::GetTouchPos(int& x, int& y) const {
    x = mTouchX;
    y = mTouchY;
}

void kxGameLayer::CleanupTouchPos() { mTouchX = mTouchY = -1; }

bool kxGameLayer::onTouchBegan(eng::Touch* touch) {
    if (GameWorld::IsBeInStage(GAME_STAGE_MAIN_BATTLE) || GameWorld::IsBeInStage(GAME_STAGE_MAIN_SCENE)) {
        // Taking off the layer's own position keeps the point fixed to the map when the layer has
        // moved: a touch at x 300 on a layer standing at x -100 is stored as 400.
        eng::Point at = touch->getLocation() - getPosition();
        mTouchX = static_cast<int>(at.x);
        mTouchY = static_cast<int>(at.y);
    }
    // True is answered in every stage, also when nothing was recorded; the registration does not
    // swallow, so other delegates can still receive the touch.
    return true;
}

void kxGameLayer::onTouchMoved(eng::Touch*) {}

void kxGameLayer::onTouchEnded(eng::Touch*) {}

void kxGameLayer::SetGameMap(eng::Node* map) {
    setPosition(0.0f, 0.0f);
    // The new map is retained before the old one is released, so passing the current map again
    // does not free it.
    if (map) map->retain();
    if (mGameMap) {
        eng::Node* old = mGameMap;
        // Cleared before the removal, so GetGameMap answers null while the old map is leaving.
        mGameMap = nullptr;
        old->removeFromParent();
        old->release();
        if (mLayerBackGroud) mLayerBackGroud->removeAllChildren();
    }
    mGameMap = map;
    if (!map) return;
    map->setPosition(0.0f, 0.0f);
    addChild(map, -1);
    AddGameMapBackImage();
}

// Only adds tiles; SetGameMap empties the background layer beforehand when it replaces a map.
// Outside PVP the picture folder comes from the current map's zone record, or is 0 when there is
// no record.
void kxGameLayer::AddGameMapBackImage() {
    if (!mLayerBackGroud) return;
    const bool pvp = GameWorld::GetInst()->IsPVP();
    const int columns = pvp ? 5 : 16;
    int scene = 0;
    if (!pvp) {
        const ZoneMapTable_s* zone = CXmlReader::GetInstance()->GetZoneMapTable(kxGameMapPort::CurrentMapId());
        scene = zone ? zone->background : 0;
    }
    eng::FileUtils* files = eng::FileUtils::getInstance();
    char path[128];
    for (int row = 3; row >= 1; --row) {
        for (int column = 1; column <= columns; ++column) {
            if (pvp) {
                std::snprintf(path, sizeof path, "img/scene/pvp/%d_%02d.png", row, column);
            } else {
                std::snprintf(path, sizeof path, "img/scene/%d/%d_%02d.png", scene, row, column);
            }
            // A missing picture leaves its slot empty, and the later columns keep their places.
            if (!files->isFileExist(files->fullPathForFilename(path))) continue;
            eng::Sprite* tile = eng::Sprite::create(path);
            if (!tile || tile->getContentSize().height <= 0.0f) continue;
            eng::Size size = tile->getContentSize();
            // Every tile is scaled to 240 high. A 480 x 480 picture gets f = 0.5, so column 2 is
            // centred at x 240 + 120 = 360. Row 3 is the bottom one at y 120, row 1 the top one at
            // y 600. The x sum uses the tile's own width, so a row joins up only when its pictures
            // have the same proportions.
            float f = 240.0f / size.height;
            tile->setScale(f);
            tile->setPosition((column - 1) * size.width * f + size.width * f / 2.0f, 120.0f + (3 - row) * 240.0f);
            mLayerBackGroud->addChild(tile);
        }
    }
}

void kxGameLayer::ShakeScreen(int amplitude) {
    float a = static_cast<float>(amplitude);
    // Halved as an integer, so an amplitude of 5 gives 2. Each move is followed by its opposite,
    // which brings the layer back to its starting place after 0.24 s.
    float h = static_cast<float>(amplitude / 2);
    runAction(eng::Sequence::create({eng::MoveBy::create(0.04f, eng::Point(a, 0)),
                                     eng::MoveBy::create(0.04f, eng::Point(-a, 0)),
                                     eng::MoveBy::create(0.04f, eng::Point(a, 0)),
                                     eng::MoveBy::create(0.04f, eng::Point(-a, 0)),
                                     eng::MoveBy::create(0.04f, eng::Point(h, 0)),
                                     eng::MoveBy::create(0.04f, eng::Point(-h, 0))}));
}
