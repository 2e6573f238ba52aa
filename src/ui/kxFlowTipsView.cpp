/*
 * Builds a short-lived toast: a translucent black box fitted around a text, centred in the window,
 * that rises and then removes itself. InitWithTitle settles the box size, which ShowInUINode needs
 * for centring, so creation must come first.
 */
#include "ui/kxFlowTipsView.h"

#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"

kxFlowTipsView* kxFlowTipsView::Create(std::string text) {
    kxFlowTipsView* tips = new kxFlowTipsView;
    if (!tips->InitWithTitle(text)) {
        delete tips;
        return nullptr;
    }
    tips->autorelease();
    return tips;
}

bool kxFlowTipsView::InitWithTitle(std::string text) {
    mStartFrame = eng::Director::getInstance()->getTotalFrames();
    eng::Size win = eng::Director::getInstance()->getWinSize();
    if (!initWithColor(eng::Color4B(0, 0, 0, 150), win.width, win.height)) return false;
    const float third = static_cast<float>(static_cast<int>(win.width / 3.0f));
    // Measures the text unwrapped to choose the width. In a window 960 wide the limit is 320: a
    // text 200 wide shrinks the label to 200, while one 500 wide wraps at 320.
    float natural = eng::Label::create(text, kFontName, kFontSize)->getContentSize().width;
    mLabel = eng::Label::create(text, kFontName, kFontSize, eng::Size(third, 0), eng::TextHAlignment::Center);
    if (natural <= third) mLabel->setDimensions(eng::Size(natural, 0));
    setAnchorPoint(eng::Point(0.5f, 0.5f));
    eng::Size label = mLabel->getContentSize();
    // Replaces the window-sized area given to initWithColor with the label plus a margin of 10 at
    // each side and 5 above and below.
    setContentSize(eng::Size(label.width + 20.0f, label.height + 10.0f));
    mLabel->setPosition(contentSize_.width / 2.0f, contentSize_.height / 2.0f);
    addChild(mLabel);
    return true;
}

bool kxFlowTipsView::ShowInUINode(eng::Node* node, float seconds) {
    eng::Size win = eng::Director::getInstance()->getWinSize();
    setPosition(win.width / 2.0f - contentSize_.width / 2.0f, win.height / 2.0f - contentSize_.height / 2.0f);
    // The rise is run first, so that it takes its last step in the frame that removes the toast.
    runAction(eng::MoveBy::create(seconds, eng::Point(0.0f, kRise)));
    runAction(eng::Sequence::create(
        {eng::DelayTime::create(seconds), eng::CallFuncN::create(this, eng::callfuncNSelector(&kxFlowTipsView::Hide))}));
    // With a null node the toast is left unattached, and the answer is still true.
    if (node) node->addChild(this, kZOrder);
    return true;
}

void kxFlowTipsView::Hide(eng::Node*) {
    removeFromParent();
}
