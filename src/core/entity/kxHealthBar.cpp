/*
 * Shows a health bar as two sprites under one handle node, so position and visibility act on both
 * while the length scales the front sprite alone.
 */
#include "core/entity/kxHealthBar.h"

#include "engine/Node.h"
#include "engine/Point.h"
#include "engine/Sprite.h"

kxHealthBar::kxHealthBar(eng::Node* parent) {
    mHandleNode = eng::Node::create();
    mHandleNode->retain();
    mBackground = eng::Sprite::create();
    mBackground->retain();
    mBar = eng::Sprite::create();
    mBar->retain();
    // Scaling keeps the anchor in place, so with the corner as anchor a fraction of 0.5 shortens
    // the bar from its right end instead of from both sides.
    mBar->setAnchorPoint(eng::Point(0.0f, 0.0f));
    mHandleNode->addChild(mBackground);
    mHandleNode->addChild(mBar);
    if (parent) parent->addChild(mHandleNode);
}

// Gives up this object's own references only; a handle node still attached to a parent stays
// there.
kxHealthBar::~kxHealthBar() {
    eng::releaseAndClear(mBar);
    eng::releaseAndClear(mBackground);
    eng::releaseAndClear(mHandleNode);
}

void kxHealthBar::SetPosition(const eng::Point& position) { mHandleNode->setPosition(position); }

void kxHealthBar::SetBarLength(float fraction) { mBar->setScaleX(fraction); }

float kxHealthBar::GetBarLength() const { return mBar->getScaleX(); }

void kxHealthBar::IsVisible(bool visible) { mHandleNode->setVisible(visible); }
