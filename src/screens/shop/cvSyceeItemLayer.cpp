/*
 * Draws one currency pack and runs its purchase dialogue. SetData stores the amount that both the
 * digits and the later question use, so it has to come before a press; SetIcon is independent of
 * it. A press leads from mBtnChongzhi through the confirm box to ToBuyMoney, which ends in a note.
 */
#include "screens/shop/cvSyceeItemLayer.h"

#include <string>

#include "engine/Label.h"
#include "engine/LabelAtlas.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "ui/ConfirmBox.h"
#include "ui/NoteBox.h"
#include "ui/UiText.h"
#include "ui/UiTextFormat.h"

KX_REGISTER_LOADER("cvSyceeItemLayer", cvSyceeItemLayerLoader)

cvSyceeItemLayer* cvSyceeItemLayer::create() { return kxNewScreen<cvSyceeItemLayer>(); }

cvSyceeItemLayer::~cvSyceeItemLayer() { kxReleaseMembers(mLabMoney, mSprIcon, mBtnChongzhiItem); }

bool cvSyceeItemLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    // The layout uses the name "mBtnChongzhi" for the button node and for its handler. The method
    // has that name here, so the node is bound to mBtnChongzhiItem.
    return BindRootNode(name, node) || KX_BIND(name, node, mLabMoney) || KX_BIND(name, node, mSprIcon) ||
           KX_BIND_MEMBER(name, "mBtnChongzhi", node, mBtnChongzhiItem);
}

eng::MenuSelector cvSyceeItemLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "mBtnChongzhi", &cvSyceeItemLayer::mBtnChongzhi);
    return nullptr;
}

eng::ControlSelector cvSyceeItemLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvSyceeItemLayer::SetData(int amount) {
    mAmount = amount;
    const std::string text = std::to_string(amount);
    if (mLabMoney) mLabMoney->setString(text);
    // Takes away the digits of an earlier call, so a repeated SetData does not draw two numbers
    // over each other.
    if (mAmountLabel) mAmountLabel->removeFromParent();
    mAmountLabel = eng::LabelAtlas::create("0", kDigitSheet, kDigitWidth, kDigitHeight, '0');
    // Leaving here keeps mLabMoney visible, so the amount can still be read without the digit
    // sheet.
    if (!mAmountLabel) return;
    mAmountLabel->setString(text);
    if (mLabMoney) mAmountLabel->setPosition(mLabMoney->getPosition());
    // Anchored at its right edge, so longer amounts grow to the left from the position of
    // mLabMoney.
    mAmountLabel->setAnchorPoint(eng::Point(1.0f, 0.5f));
    addChild(mAmountLabel);
    if (mLabMoney) mLabMoney->setVisible(false);
}

void cvSyceeItemLayer::SetIcon(int index) {
    // Index 2 gives "40194154.png". If the cache has no such frame, the icon stays as it was.
    const std::string name = std::to_string(kFirstIconFrame + index) + ".png";
    eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->spriteFrameByName(name);
    if (mSprIcon && frame) mSprIcon->setDisplayFrame(frame);
}

void cvSyceeItemLayer::mBtnChongzhi(eng::Ref*) {
    // For an amount of 30 the text receives 30 and 300.
    ConfirmBox::ShowConfirm(FormatUiTextKey("OPEN_RECHARGE_PANEL", {mAmount, mAmount * kCurrencyPerAmount}),
                            UiText("UI_Game_ExitYes"), UiText("UI_Game_ExitNo"), this,
                            static_cast<ConfirmBox::ConfirmCallback>(&cvSyceeItemLayer::ToBuyMoney), nullptr);
}

void cvSyceeItemLayer::ToBuyMoney(bool yes, eng::Ref*) {
    if (!yes) return;
    std::string text = UiText("UI_ZHIFU_NOT_OPEN");
    NoteBox::ShowNote(text, eng::Size(0.0f, 0.0f));
}
