/*
 * Builds the bar as a small node tree under one handle, so moving or hiding the handle carries
 * both pictures along. The object holds its own references to the three nodes, beside those of the
 * tree, until its destructor.
 */
#include "state/entity/kxHealthBar.h"

#include "engine/Node.h"
#include "engine/Point.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace {

constexpr const char* kSheet = "img/ui/version40/fight/fighting.plist";

// The sprite of a frame of the sheet; an empty one (after the cache's log
// line) when the frame is missing, so that the bar still works.
eng::Sprite* frameSprite(const char* frame) {
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(frame);
    return sprite ? sprite : eng::Sprite::create();
}

}  // namespace

kxHealthBar::kxHealthBar(eng::Node* parent) {
    // The sheet must be loaded before its frames are looked up by name.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    mHandleNode = eng::Node::create();
    mHandleNode->retain();
    mBackground = frameSprite("HealthyBarBg.png");
    mBackground->retain();
    mBar = frameSprite("HealthyBar.png");
    mBar->retain();
    // Scaling works from the anchor, so the left edge stays put as the bar shortens. A 100 x 10
    // bar is placed at (-51, -6).
    mBar->setAnchorPoint(eng::Point(0.0f, 0.0f));
    const eng::Size& size = mBar->getContentSize();
    mBar->setPosition(eng::Point(-size.width / 2.0f - 1.0f, -size.height / 2.0f - 1.0f));
    mHandleNode->addChild(mBackground);
    mHandleNode->addChild(mBar);
    if (parent) parent->addChild(mHandleNode);
}

kxHealthBar::~kxHealthBar() {
    eng::releaseAndClear(mBar);
    eng::releaseAndClear(mBackground);
    eng::releaseAndClear(mHandleNode);
}

void kxHealthBar::SetPosition(const eng::Point& position) { mHandleNode->setPosition(position); }

void kxHealthBar::SetBarLength(float fraction) { mBar->setScaleX(fraction); }

float kxHealthBar::GetBarLength() const { return mBar->getScaleX(); }

void kxHealthBar::IsVisible(bool visible) { mHandleNode->setVisible(visible); }
