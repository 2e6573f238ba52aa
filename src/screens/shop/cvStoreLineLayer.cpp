/*
 * Shows one product row of the store and hands a press of its buy button to the open store screen.
 * The layout's nodes are bound by name first, onLayoutLoaded then sets the starting state, and
 * SetContent fills in a product. Row number and product id are stored together, so a press reports
 * the pair from the latest SetContent. The row keeps no pointer to the store and looks it up at
 * each press.
 */
#include "screens/shop/cvStoreLineLayer.h"

#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "screens/shop/cvStoreLayer.h"
#include "ui/kxUIMgr.h"

KX_REGISTER_LOADER("cvStoreLineLayer", cvStoreLineLayerLoader)

cvStoreLineLayer* cvStoreLineLayer::create() { return kxNewScreen<cvStoreLineLayer>(); }

cvStoreLineLayer::~cvStoreLineLayer() {
    // A node bound in assignLayoutMember has to be listed here as well. mListenerTarget is absent
    // because RegistClickListen takes no reference to it.
    kxReleaseMembers(mGoodsNode, mGoodsName, mGoodsBrief, mGoodsPrice, mGoodsPicture, mGoodsIcon, mDispatcher,
                     mBtnGetAttouch, mSelectedPicture);
}

bool cvStoreLineLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mGoodsNode) || KX_BIND(name, node, mGoodsName) ||
           KX_BIND(name, node, mGoodsBrief) || KX_BIND(name, node, mGoodsPrice) || KX_BIND(name, node, mGoodsPicture) ||
           KX_BIND(name, node, mGoodsIcon) || KX_BIND(name, node, mDispatcher) || KX_BIND(name, node, mBtnGetAttouch) ||
           KX_BIND(name, node, mSelectedPicture);
}

eng::MenuSelector cvStoreLineLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnClickBuy", &cvStoreLineLayer::OnClickBuy);
    return nullptr;
}

eng::ControlSelector cvStoreLineLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvStoreLineLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    if (mDispatcher) mDispatcher->setTouchEnabled(true);
    if (mSelectedPicture) mSelectedPicture->setVisible(false);
}

void cvStoreLineLayer::SetContent(int productId, const std::string& name, const std::string& brief,
                                  const std::string& price, int row, const std::string& icon) {
    if (mGoodsName) mGoodsName->setString(name);
    if (mGoodsBrief) mGoodsBrief->setString(brief);
    if (mGoodsPrice) mGoodsPrice->setString(price);
    mRow = row;
    mProductId = productId;
    // An empty icon name skips the cache lookup. Without a texture the sprite keeps the picture it
    // already has, while the texts and ids still change.
    eng::Texture2D* texture = icon.empty() ? nullptr : eng::TextureCache::getInstance()->textureForKey(icon);
    if (texture && mGoodsPicture) mGoodsPicture->setTexture(texture);
}

void cvStoreLineLayer::OnClickBuy(eng::Ref*) {
    // With no store open the press does nothing.
    if (cvStoreLayer* store = kxUIMgr::FindUI<cvStoreLayer>()) store->OnTableItemClick(mRow, mProductId);
}

void cvStoreLineLayer::RegistClickListen(eng::Ref* target, eng::MenuSelector callback) {
    // Stored as a plain pointer: registering does not keep the target alive.
    mListenerTarget = target;
    mListener = callback;
}

void cvStoreLineLayer::Selected() {
    if (mSelectedPicture) mSelectedPicture->setVisible(true);
}

void cvStoreLineLayer::UnSelected() {
    if (mSelectedPicture) mSelectedPicture->setVisible(false);
}
