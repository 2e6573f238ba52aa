/*
 * Turns a scroll view's vertical offset into the place and height of a thumb sprite inside a
 * track. The layout binding fills the two sprite members, AttachWithScrollView sizes the track,
 * and scrollViewDidScroll then works the thumb out afresh from the view's current offsets. No
 * scroll state is kept between calls, and either sprite may be absent.
 */
#include "ui/widget/ScrollBar.h"

#include "engine/NineSliceSprite.h"
#include "engine/Sprite.h"

KX_REGISTER_LOADER("ScrollBar", ScrollBarLoader)

ScrollBar* ScrollBar::create() {
    ScrollBar* bar = new ScrollBar;
    if (!bar->init()) {
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

ScrollBar::~ScrollBar() {
    eng::releaseAndClear(mSprBackLine);
    eng::releaseAndClear(mSprBar);
}

bool ScrollBar::init() { return kxCcbControl::init(); }

bool ScrollBar::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mSprBackLine) || KX_BIND(name, node, mSprBar);
}

eng::MenuSelector ScrollBar::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector ScrollBar::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void ScrollBar::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    if (mSprBar) mSprBar->setVisible(false);
}

void ScrollBar::AttachWithScrollView(eng::ScrollView* scrollView) {
    if (!scrollView) return;
    if (!dynamic_cast<eng::TableView*>(scrollView)) scrollView->setDelegate(this);
    if (mSprBackLine) {
        mSprBackLine->setPreferredSize(
            eng::Size(mSprBackLine->getPreferredSize().width, scrollView->getViewSize().height));
    }
}

void ScrollBar::scrollViewDidScroll(eng::ScrollView* view) {
    if (!view || !mSprBar) return;
    float trackHeight = mSprBackLine ? mSprBackLine->getPreferredSize().height : 0.0f;
    float thumbHeight = mSprBar->getContentSize().height;
    float minOffset = view->minContainerOffset().y;
    float maxOffset = view->maxContainerOffset().y;
    float range = maxOffset - minOffset;
    // Leaving here when there is nothing to scroll also keeps a zero range out of the division
    // below.
    if (range < 0.00005f) {
        mSprBar->setVisible(false);
        return;
    }
    mSprBar->setVisible(true);
    float offset = static_cast<float>(static_cast<int>(view->getContentOffset().y));
    float scale = 1.0f;
    float shift = 0.0f;
    // The shift keeps the squashed thumb's outer edge on the track's end. With a track of 200, a
    // thumb of 40 and 50 points of overshoot, scale is 0.75 and shift is 5, half of the 10 points
    // lost.
    if (offset < minOffset) {
        scale = trackHeight > 0.0f ? 1.0f - (minOffset - offset) / trackHeight : 1.0f;
        shift = (thumbHeight - scale * thumbHeight) / 2.0f;
        offset = static_cast<float>(static_cast<int>(minOffset));
    } else if (offset > maxOffset) {
        scale = trackHeight > 0.0f ? 1.0f - (offset - maxOffset) / trackHeight : 1.0f;
        shift = -(thumbHeight - scale * thumbHeight) / 2.0f;
        offset = static_cast<float>(static_cast<int>(maxOffset));
    }
    mSprBar->setScaleY(scale);
    // Offsets run from minOffset (top of the content) up to maxOffset. With limits -300 and 0,
    // track 200 and thumb 40, offset -300 gives 160 + 20 = 180 and offset 0 gives 20, the thumb's
    // centre at either end.
    mSprBar->setPositionY(-offset / range * (trackHeight - thumbHeight) + shift + thumbHeight / 2.0f);
}
