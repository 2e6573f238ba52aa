/*
 * Shows one opponent and starts a fight against them. Update fills the labels and portrait and
 * stores the role id on the select button, the only place the row keeps it. A tap reads the id
 * back from the button and passes it to Challenge, unless SetBtnTouch has blocked the row, in
 * which case a message appears.
 */
#include "screens/arena/cvPlayerLineLayer.h"

#include <string>

#include "battle/view/cvBattleSys.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "screens/arena/ArenaScreens.h"
#include "state/entity/cvRoleCache.h"
#include "ui/UiText.h"
#include "ui/kxLoadingControl.h"
#include "ui/kxUIMgr.h"

KX_REGISTER_LOADER("cvPlayerLineLayer", cvPlayerLineLayerLoader)

cvPlayerLineLayer* cvPlayerLineLayer::create() { return kxNewScreen<cvPlayerLineLayer>(); }

cvPlayerLineLayer::~cvPlayerLineLayer() { kxReleaseMembers(mLabPvpRank, mLabName, mLabFight, mIconPlayer, mBtnSelect); }

bool cvPlayerLineLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mLabPvpRank) || KX_BIND(name, node, mLabName) ||
           KX_BIND(name, node, mLabFight) || KX_BIND(name, node, mIconPlayer) || KX_BIND(name, node, mBtnSelect);
}

eng::MenuSelector cvPlayerLineLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnSelect", &cvPlayerLineLayer::OnBtnSelect);
    return nullptr;
}

eng::ControlSelector cvPlayerLineLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvPlayerLineLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(this);
}

void cvPlayerLineLayer::Update(cvRoleCache* role) {
    // A null role leaves the row showing the previous opponent, id included.
    if (!role) return;
    if (mLabFight) mLabFight->setString(std::to_string(role->getFight()));
    if (mLabName) mLabName->setString(role->getName());
    if (mLabPvpRank) mLabPvpRank->setString(std::to_string(role->getFightRank()));
    if (mBtnSelect) arena_screens::SetId(mBtnSelect, role->getRoleId());
    arena_screens::ShowPortrait(mIconPlayer, role->getPortrait());
}

// 0 before the first Update or when the layout has no select button.
int cvPlayerLineLayer::GetRoleId() const { return mBtnSelect ? arena_screens::IdOf(mBtnSelect) : 0; }

void cvPlayerLineLayer::SetBtnTouch(bool enabled) {
    // Stored before the button is checked, because OnBtnSelect decides by this flag and not by the
    // button's look.
    mBtnTouch = enabled;
    if (!mBtnSelect) return;
    if (enabled) {
        mBtnSelect->setEnabled(true);
        // Undoes the pressed image that blocking the row left on the button.
        mBtnSelect->unselected();
    } else {
        // Greyed by its pressed image; still enabled, so a tap reaches the toast.
        mBtnSelect->selected();
    }
}

void cvPlayerLineLayer::Challenge(int roleId) {
    cvBattleSys::OnRequestBattlePK(roleId);
    // The mask goes up right after the request; nothing in this class takes it down.
    kxLoadingControl::CreateMask();
}

void cvPlayerLineLayer::OnBtnSelect(eng::Ref* sender) {
    if (!mBtnTouch) {
        kxUIMgr::EchoMessage(UiText("PVP_TIAOZHAN_ERROR_TIP"));
        return;
    }
    eng::Node* button = dynamic_cast<eng::Node*>(sender);
    // The sender's own id comes first; a sender that is not a node falls back to the id on the
    // row's button.
    Challenge(button ? arena_screens::IdOf(button) : GetRoleId());
}
