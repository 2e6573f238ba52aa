/*
 * Shows a mission in one of two nodes and reports its button to a listener. ShowMission can be
 * called again and again on the same row, so it first hides both nodes and then fills and shows
 * one. A click runs through OnClickGoMenu to the method stored by RegistListener, with a pointer
 * to the id that ShowMission set last.
 */
#include "screens/missions/cvMissionLineLayer.h"

#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"

KX_REGISTER_LOADER("cvMissionLineLayer", cvMissionLineLayerLoader)

cvMissionLineLayer* cvMissionLineLayer::create() { return eng::initAndAutorelease(new cvMissionLineLayer); }

cvMissionLineLayer::~cvMissionLineLayer() {
    // Each member bound in assignLayoutMember has its release here. The listener's target has
    // none, since the row holds no reference to it.
    eng::releaseAndClear(mMissionPicture);
    eng::releaseAndClear(mMissionShowNode);
    eng::releaseAndClear(mMissionName);
    eng::releaseAndClear(mMissionBonus);
    eng::releaseAndClear(mMissionDoneNode);
    eng::releaseAndClear(mMissionName2);
    eng::releaseAndClear(mMissionBonus2);
    eng::releaseAndClear(mAttachMenu);
    eng::releaseAndClear(mBtnGetAttouch);
}

bool cvMissionLineLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mMissionPicture) || KX_BIND(name, node, mMissionShowNode) ||
           KX_BIND(name, node, mMissionName) || KX_BIND(name, node, mMissionBonus) ||
           KX_BIND(name, node, mMissionDoneNode) || KX_BIND(name, node, mMissionName2) ||
           KX_BIND(name, node, mMissionBonus2) || KX_BIND(name, node, mAttachMenu) ||
           KX_BIND(name, node, mBtnGetAttouch);
}

eng::MenuSelector cvMissionLineLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnClickGoMenu", &cvMissionLineLayer::OnClickGoMenu);
    return nullptr;
}

eng::ControlSelector cvMissionLineLayer::resolveControlSelector(eng::Ref*, const char*) { return nullptr; }

void cvMissionLineLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {}

void cvMissionLineLayer::ShowMission(int, const std::string& name, const std::string& content, int id, bool done,
                                     bool submitted) {
    if (mMissionShowNode) mMissionShowNode->setVisible(false);
    if (mMissionDoneNode) mMissionDoneNode->setVisible(false);
    mMissionId = id;
    if (done) {
        if (mMissionDoneNode) mMissionDoneNode->setVisible(true);
        if (mMissionName2) mMissionName2->setString(name);
        if (mMissionBonus2) mMissionBonus2->setString(content);
        // This changes only the button's look; SetIsSubmit also sets whether it is enabled.
        if (submitted && mBtnGetAttouch) mBtnGetAttouch->selected();
    }
    // A reused row does not keep the claim button of the mission it showed before.
    if (mBtnGetAttouch && !(done && submitted)) mBtnGetAttouch->unselected();
    if (!done) {
        if (mMissionShowNode) mMissionShowNode->setVisible(true);
        if (mMissionName) mMissionName->setString(name);
        if (mMissionBonus) mMissionBonus->setString(content);
    }
}

// A later call replaces the earlier listener. The target must outlive the row's clicks or be
// replaced by null first.
void cvMissionLineLayer::RegistListener(eng::Ref* target, Listener method) {
    mListenerTarget = target;
    mListener = method;
}

void cvMissionLineLayer::SetIsSubmit(bool submitted) {
    if (!mBtnGetAttouch) return;
    if (submitted) {
        mBtnGetAttouch->selected();
    } else {
        mBtnGetAttouch->unselected();
    }
    mBtnGetAttouch->setEnabled(!submitted);
}

void cvMissionLineLayer::OnClickGoMenu(eng::Ref*) {
    // The method was cast to a member of eng::Ref, so the target must really be an object of the
    // class it was taken from. The pointer leads to the row's own field, whose value changes when
    // the row is reused; a listener that needs the id later should copy it.
    if (mListenerTarget && mListener) (mListenerTarget->*mListener)(this, &mMissionId);
}
