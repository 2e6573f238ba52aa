/*
 * Shows one bag item as either a goods row or an equipment row; both sets of nodes sit in the same
 * layout and one is hidden. The owner fills it through SetBagItemData, which also stores the
 * item's id, and sets a listener. A click on the button passes that stored id to the listener.
 * Since rows are reused, a fill has to set the visible half, the texts and the button anew.
 */
#include "screens/bag/cvBagLineLayer.h"

#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "screens/bag/cvItemScreens.h"

KX_REGISTER_LOADER("cvBagLineLayer", cvBagLineLayerLoader)

cvBagLineLayer* cvBagLineLayer::create() { return kxNewScreen<cvBagLineLayer>(); }

cvBagLineLayer::~cvBagLineLayer() {
    kxReleaseMembers(mGoodsNode, mGoodName, mGoodBrief, mGoodsSprite, mUseLabel, mEquipmentNode, mEquName, mEquLv,
                     mEquHP, mEquSpeed, mStrenghedLabel, mGoodsIcon, mCount, mDispatcher, mBtnGetAttouch,
                     mSelectedPicture);
}

bool cvBagLineLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mGoodsNode) || KX_BIND(name, node, mGoodName) ||
           KX_BIND(name, node, mGoodBrief) || KX_BIND(name, node, mGoodsSprite) || KX_BIND(name, node, mUseLabel) ||
           KX_BIND(name, node, mEquipmentNode) || KX_BIND(name, node, mEquName) || KX_BIND(name, node, mEquLv) ||
           KX_BIND(name, node, mEquHP) || KX_BIND(name, node, mEquSpeed) || KX_BIND(name, node, mStrenghedLabel) ||
           KX_BIND(name, node, mGoodsIcon) || KX_BIND(name, node, mCount) || KX_BIND(name, node, mDispatcher) ||
           KX_BIND(name, node, mBtnGetAttouch) || KX_BIND(name, node, mSelectedPicture);
}

eng::MenuSelector cvBagLineLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnClickStrengthenBtn", &cvBagLineLayer::OnClickStrengthenBtn);
    return nullptr;
}

eng::ControlSelector cvBagLineLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

// Starts as an unselected goods row until data arrives.
void cvBagLineLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    cvItemScreens::Show(mGoodsNode, true);
    cvItemScreens::Show(mEquipmentNode, false);
    cvItemScreens::Show(mSelectedPicture, false);
}

void cvBagLineLayer::SetBagItemData(int kind, const std::string& name, const std::string& brief,
                                    const std::string& text3, const std::string& text4, int id, int count,
                                    bool equipment, const std::string& icon, bool showButton) {
    mKind = kind;
    // Kept as a member because the button's listener receives its address later.
    mItemId = id;
    cvItemScreens::Show(mGoodsNode, !equipment);
    cvItemScreens::Show(mEquipmentNode, equipment);
    if (equipment) {
        cvItemScreens::SetText(mEquName, name);
        // For equipment the second text carries the level instead of a description.
        cvItemScreens::SetText(mEquLv, brief);
        // The last two texts cross over here: the fourth goes to mEquHP and the third to
        // mEquSpeed, so callers pass the first attribute last.
        cvItemScreens::SetText(mEquHP, text4);
        cvItemScreens::SetText(mEquSpeed, text3);
    } else {
        cvItemScreens::SetText(mGoodName, name);
        cvItemScreens::SetText(mGoodBrief, brief);
    }
    eng::Texture2D* texture = icon.empty() ? nullptr : eng::TextureCache::getInstance()->textureForKey(icon);
    if (texture && mGoodsSprite) mGoodsSprite->setTexture(texture);
    // The count is written for both kinds; the data source passes 1 for equipment.
    cvItemScreens::SetText(mCount, std::to_string(count));
    SetVisibleBtn(showButton);
}

void cvBagLineLayer::SetItemClickListener(eng::Ref* target, ItemClickListener callback) {
    mListenerTarget = target;
    mListener = callback;
}

void cvBagLineLayer::Selected(bool on) { cvItemScreens::Show(mSelectedPicture, on); }

// The picture's visibility is the only record of the mark, so a row without that picture reports
// unselected.
bool cvBagLineLayer::IsSelected() const { return mSelectedPicture && mSelectedPicture->isVisible(); }

// The button and its two labels are switched together, so no label is left without its button.
void cvBagLineLayer::SetVisibleBtn(bool on) {
    cvItemScreens::Show(mBtnGetAttouch, on);
    cvItemScreens::Show(mUseLabel, on);
    cvItemScreens::Show(mStrenghedLabel, on);
}

void cvBagLineLayer::OnClickStrengthenBtn(eng::Ref*) {
    // The listener gets a pointer into this row, valid only as long as the row lives, and must
    // copy the id if it may close the screen. Without both a target and a callback the click does
    // nothing.
    if (mListenerTarget && mListener) (mListenerTarget->*mListener)(this, &mItemId);
}
