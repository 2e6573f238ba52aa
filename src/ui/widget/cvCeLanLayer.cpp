/*
 * Slides a side bar's content node between two fixed places and answers its shortcut buttons with
 * one shared note. The layout binding fills the node members, and the button names in the layout
 * are matched to handlers in resolveMenuSelector. mSlidIn records which place the bar is heading
 * for, and OnBtanShowHide flips it on each accepted press.
 */
#include "ui/widget/cvCeLanLayer.h"

#include <string>

#include "engine/EaseActions.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"
#include "ui/NoteBox.h"
#include "ui/UiText.h"

KX_REGISTER_LOADER("cvCeLanLayer", cvCeLanLayerLoader)

cvCeLanLayer* cvCeLanLayer::create() {
    cvCeLanLayer* bar = new cvCeLanLayer;
    if (!bar->init()) {
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

cvCeLanLayer::~cvCeLanLayer() {
    eng::releaseAndClear(mSprArrowIn);
    eng::releaseAndClear(mSprArrowOut);
    eng::releaseAndClear(mMoveNode);
}

bool cvCeLanLayer::init() { return kxCcbControl::init(); }

bool cvCeLanLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mSprArrowIn) || KX_BIND(name, node, mSprArrowOut) ||
           KX_BIND(name, node, mMoveNode);
}

eng::MenuSelector cvCeLanLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    // The names below are the ones the layout must use for its buttons; a different spelling there
    // leaves the button without a handler.
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtanShowHide", &cvCeLanLayer::OnBtanShowHide);
    KX_MENU_SELECTOR(name, "OnClickTrask", &cvCeLanLayer::OnClickTrask);
    KX_MENU_SELECTOR(name, "OnClickMessage", &cvCeLanLayer::OnClickMessage);
    KX_MENU_SELECTOR(name, "OnClickStore", &cvCeLanLayer::OnClickStore);
    return nullptr;
}

eng::ControlSelector cvCeLanLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvCeLanLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {}

void cvCeLanLayer::OnBtanShowHide(eng::Ref*) {
    if (!mMoveNode) return;
    // A press during a slide must end the running move first, or two moves would set the position
    // in the same frame.
    mMoveNode->stopAllActions();
    // The flag changes when the slide starts, so a press halfway reverses it: at x = -60 on the
    // way to -140, the node turns back to 0. The return goes to (0, 0), not to a remembered place,
    // so the layout should rest mMoveNode there.
    if (mSlidIn) {
        mSlidIn = false;
        mMoveNode->runAction(
            eng::EaseOut::create(eng::MoveTo::create(kSlideSeconds, eng::Point(0.0f, 0.0f)), kEaseRate));
        if (mSprArrowIn) mSprArrowIn->setVisible(true);
    } else {
        mSlidIn = true;
        mMoveNode->runAction(
            eng::EaseIn::create(eng::MoveTo::create(kSlideSeconds, eng::Point(-kSlideDistance, 0.0f)), kEaseRate));
        if (mSprArrowIn) mSprArrowIn->setVisible(false);
    }
}

void cvCeLanLayer::ShowToBeContinued() {
    std::string text = UiText("UI_CommonInfo_ToBeContinue");
    NoteBox::ShowNote(text, eng::Size(0.0f, 0.0f));
}

void cvCeLanLayer::OnClickTrask(eng::Ref*) {
    ShowToBeContinued();
}

void cvCeLanLayer::OnClickMessage(eng::Ref*) {
    ShowToBeContinued();
}

void cvCeLanLayer::OnClickStore(eng::Ref*) {
    ShowToBeContinued();
}
