/*
 * Builds a loading picture from two sprites, each held both as a child and as a retained member. A
 * sprite whose image cannot be created is left out and init still succeeds, so either getter may
 * answer null.
 */
#include "ui/kxLoadingLayer.h"

#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"

kxLoadingLayer* kxLoadingLayer::create() {
    kxLoadingLayer* layer = new kxLoadingLayer;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

kxLoadingLayer::~kxLoadingLayer() {
    // Ends the endless rotation while the member reference still keeps the sprite alive.
    if (mLoadingSprite) mLoadingSprite->stopAllActions();
    eng::releaseAndClear(mLoadingSprite);
    eng::releaseAndClear(mLoadingBk);
}

bool kxLoadingLayer::init() {
    eng::Size win = eng::Director::getInstance()->getWinSize();
    if (!initWithColor(eng::Color4B(100, 100, 100, 100), win.width, win.height)) return false;
    eng::Point centre(win.width / 2.0f, win.height / 2.0f);
    if (eng::Sprite* spinner = eng::Sprite::create(kSpinnerImage)) {
        setLoadingSprite(spinner);
        spinner->setPosition(centre);
        // One full turn every 1.5 s, repeated until the actions are stopped.
        spinner->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.5f, -360.0f)));
        addChild(spinner);
    }
    if (eng::Sprite* background = eng::Sprite::create(kBackgroundImage)) {
        setLoadingBk(background);
        background->setPosition(centre);
        // The order -1 puts the picture behind the spinner, although it is added later.
        addChild(background, -1);
    }
    return true;
}

void kxLoadingLayer::setLoadingBk(eng::Sprite* sprite) { eng::assignRetained(mLoadingBk, sprite); }

void kxLoadingLayer::setLoadingSprite(eng::Sprite* sprite) { eng::assignRetained(mLoadingSprite, sprite); }
