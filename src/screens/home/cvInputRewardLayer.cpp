/*
 * Takes a typed gift code and requests the gift for it. The label, not the edit box, holds the
 * code: the box borrows the label's text when editing begins, hands it back on return and is
 * emptied. OnBtnConfirm reads the label alone, so text not yet returned from the box is not sent.
 */
#include "screens/home/cvInputRewardLayer.h"

#include <string>

#include "core/kxMainSys.h"
#include "engine/Label.h"
#include "ui/UiText.h"
#include "ui/kxUIMgr.h"

KX_REGISTER_LOADER("cvInputRewardLayer", cvInputRewardLayerLoader)

cvInputRewardLayer* cvInputRewardLayer::create() { return kxNewScreen<cvInputRewardLayer>(); }

cvInputRewardLayer::~cvInputRewardLayer() {
    // A box that is still held elsewhere would otherwise call back into a destroyed popup.
    if (mEditBox) mEditBox->setDelegate(nullptr);
    kxReleaseMembers(mEditBox, mLabelInputBar);
}

bool cvInputRewardLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvInputRewardLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mLabelInputBar);
}

eng::MenuSelector cvInputRewardLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnConfirm", &cvInputRewardLayer::OnBtnConfirm);
    return nullptr;
}

eng::ControlSelector cvInputRewardLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvInputRewardLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(this);
    // Without the label no box is made, and OnBtnConfirm then sees an empty code.
    if (!mLabelInputBar) return;
    mEditBox = AddEditBoxTo(mLabelInputBar);
    if (mEditBox) {
        // This reference pairs with the release in the destructor.
        mEditBox->retain();
        mEditBox->setDelegate(this);
        mEditBox->setMaxLength(kMaxLength);
        mEditBox->setPlaceHolder("");
    }
    mLabelInputBar->setString("");
}

void cvInputRewardLayer::editBoxEditingDidBegin(eng::EditBox* box) {
    if (box && mLabelInputBar) box->setText(mLabelInputBar->getString());
}

void cvInputRewardLayer::editBoxReturn(eng::EditBox* box) {
    if (!box || !mLabelInputBar) return;
    mLabelInputBar->setString(box->getText());
    box->setText("");
}

void cvInputRewardLayer::OnBtnConfirm(eng::Ref*) {
    const std::string code = mLabelInputBar ? mLabelInputBar->getString() : std::string();
    // size() counts bytes, not characters, and the box accepts up to 16, so a code can be too long
    // as well as too short. Either way the popup stays open for another try.
    if (code.size() != kCodeBytes) {
        kxUIMgr::EchoMessage(UiText("RET_CDKEY_ERROR"));
        return;
    }
    kxMainSys::OnRequestKeyGift(code);
}

void cvInputRewardLayer::onTouchEnded(eng::Touch*) {
    removeFromParent();
}
