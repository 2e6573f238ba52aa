/*
 * Runs one cart of the raid map, whose map id is stored in the user data of its two buttons.
 * SetDataInfo writes that id, and both tap handlers read it back from the sender, so an id of 0
 * makes them return at once. OnBtnChe flips the selection and passes it to the open raid screen,
 * while OnBtnBattle asks for the battle or shows a note.
 */
#include "screens/raid/cvCheLineLayer.h"

#include <cstdint>

#include "battle/view/cvBattleSys.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "screens/raid/cvLiangCheLayer.h"
#include "ui/NoteBox.h"
#include "ui/UiText.h"
#include "ui/kxUIMgr.h"

KX_REGISTER_LOADER("cvCheLineLayer", cvCheLineLayerLoader)

cvCheLineLayer* cvCheLineLayer::create() { return kxNewScreen<cvCheLineLayer>(); }

cvCheLineLayer::~cvCheLineLayer() { kxReleaseMembers(mIconKill, mSprLanjie, mBtnBattle, mBtnChe); }

bool cvCheLineLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mIconKill) || KX_BIND(name, node, mSprLanjie) ||
           KX_BIND(name, node, mBtnBattle) || KX_BIND(name, node, mBtnChe);
}

eng::MenuSelector cvCheLineLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnChe", &cvCheLineLayer::OnBtnChe);
    KX_MENU_SELECTOR(name, "OnBtnBattle", &cvCheLineLayer::OnBtnBattle);
    return nullptr;
}

eng::ControlSelector cvCheLineLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvCheLineLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(this);
    ShowIconKill(false);
    if (mBtnBattle) mBtnBattle->setVisible(false);
    if (mSprLanjie) mSprLanjie->setVisible(false);
}

// The id is stored in the pointer value itself, so there is nothing to dereference or free. A null
// node and empty user data both give 0, which the tap handlers take as no cart.
int cvCheLineLayer::MapIdOf(const eng::Node* node) {
    return node ? static_cast<int>(reinterpret_cast<intptr_t>(node->getUserData())) : 0;
}

void cvCheLineLayer::SetDataInfo(int mapId) {
    mCurMapId = mapId;
    void* data = reinterpret_cast<void*>(static_cast<intptr_t>(mapId));
    if (mBtnBattle) mBtnBattle->setUserData(data);
    if (mBtnChe) mBtnChe->setUserData(data);
}

void cvCheLineLayer::ShowIconKill(bool killed) {
    // The kill mark only enables or disables the attack button; whether it shows depends on the
    // selection.
    if (mBtnBattle) mBtnBattle->setEnabled(!killed);
    if (mIconKill) mIconKill->setVisible(killed);
}

void cvCheLineLayer::OnBtnChe(eng::Ref* sender) {
    const int mapId = MapIdOf(dynamic_cast<eng::Node*>(sender));
    if (mapId == 0) return;
    mSelected = !mSelected;
    if (cvLiangCheLayer* raid = kxUIMgr::FindUI<cvLiangCheLayer>()) {
        raid->ShowItem(mSelected);
        raid->ShowItemInfo(mapId);
        raid->UpdateReward(mapId);
    }
    if (mBtnBattle) mBtnBattle->setVisible(mSelected);
    if (mSprLanjie) mSprLanjie->setVisible(mSelected);
}

void cvCheLineLayer::OnBtnBattle(eng::Ref* sender) {
    const int mapId = MapIdOf(dynamic_cast<eng::Node*>(sender));
    if (mapId == 0) return;
    cvLiangCheLayer* raid = kxUIMgr::FindUI<cvLiangCheLayer>();
    // The note appears only when the raid screen is open with pet id 0. With no raid screen found,
    // the request goes out without that check.
    if (!raid || raid->IsSelectPet()) {
        cvBattleSys::OnRequestBattleLC(mapId);
        return;
    }
    std::string note = UiText("LiangChe_Battle_Tips");
    NoteBox::ShowNote(note, eng::Size());
}
