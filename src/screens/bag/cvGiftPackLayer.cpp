/*
 * Fills a popup with the contents of one gift pack. The layout loader binds the labels first, then
 * onLayoutLoaded takes the price format from the layout and hides the places. After that a caller
 * uses ShowGift for a shop product or ShowGiftWithGoodsID for plain goods. Both end in
 * ShowPlacesOf, which walks the goods' effect entries, turns them into frame names with PictureOf
 * and passes these to ShowGeftGoodsSprite.
 */
#include "screens/bag/cvGiftPackLayer.h"

#include <cstdio>

#include "base/table/CXmlReader.h"
#include "base/table/GoodsTable_s.h"
#include "base/table/PetTable_s.h"
#include "base/table/ProductTable_s.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "screens/bag/cvItemScreens.h"
#include "state/entity/cvStore.h"
#include "ui/UiText.h"
#include "ui/widget/cvLoadCardResource.h"

KX_REGISTER_LOADER("cvGiftPackLayer", cvGiftPackLayerLoader)

cvGiftPackLayer* cvGiftPackLayer::create() { return kxNewScreen<cvGiftPackLayer>(); }

// Names the same three members that assignLayoutMember binds; a member bound there belongs in this
// list too.
cvGiftPackLayer::~cvGiftPackLayer() { kxReleaseMembers(mEquipment, mNameLabel, mPrice); }

bool cvGiftPackLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvGiftPackLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mEquipment) || KX_BIND(name, node, mNameLabel) ||
           KX_BIND(name, node, mPrice);
}

eng::MenuSelector cvGiftPackLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnClickBuy", &cvGiftPackLayer::OnClickBuy);
    return nullptr;
}

eng::ControlSelector cvGiftPackLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvGiftPackLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    if (mPrice) {
        // The layout text has to be saved before setString overwrites it, because ShowGift formats
        // the price with it later.
        mPriceFormat = mPrice->getString();
        mPrice->setString(UiFormatInt(mPriceFormat, 0));
    }
    cvLoadCardResource::LoadSmallCarListResource();
    InitGiftGoodsSprite();
    SetToVisiblePos(this);
}

void cvGiftPackLayer::onTouchEnded(eng::Touch*) {
    // Removal may drop the last reference to the popup, so no member may be used after this call.
    removeFromParent();
}

void cvGiftPackLayer::InitGiftGoodsSprite() {
    for (int i = 0; i < kPlaces - 1; ++i) ShowGeftGoodsSprite(i, std::string(), false);
}

void cvGiftPackLayer::ShowGeftGoodsSprite(int place, const std::string& frameName, bool show) {
    // The range check also absorbs gifts with more than nine effects: ShowPlacesOf keeps counting,
    // and place 9 and above are ignored here.
    if (place < 0 || place >= kPlaces || !mRootNode) return;
    for (int tag : {kPlaceTag + place, kPlaceSecondTag + place}) {
        if (eng::Node* part = mRootNode->getChildByTag(tag)) part->setVisible(show);
    }
    if (frameName.empty()) return;
    // The cast gives null both for a missing child and for one that is not a sprite, and the
    // picture is then skipped.
    if (auto* picture = dynamic_cast<eng::Sprite*>(mRootNode->getChildByTag(kPictureTag + place))) {
        cvLoadCardResource::ShowFrame(picture, frameName);
    }
}

// For goods the frame name is the resource plus an extension, so resource "box" gives "box.png".
// An empty result makes ShowGeftGoodsSprite show the place but leave its picture as it was.
std::string cvGiftPackLayer::PictureOf(const goodsEffect& effect) {
    if (effect.kind == 2) {
        const GoodsTable_s* goods = CXmlReader::GetInstance()->GetGoodsTable(effect.id);
        return goods ? goods->resource + ".png" : std::string();
    }
    if (effect.kind == 3) {
        const PetTable_s* pet = CXmlReader::GetInstance()->GetPetTable(effect.id);
        return pet ? cvLoadCardResource::GetCarHeadImageByID(pet->res_portrait) : std::string();
    }
    return std::string();
}

void cvGiftPackLayer::ShowPlacesOf(int goodsId) {
    const GoodsTable_s* goods = CXmlReader::GetInstance()->GetGoodsTable(goodsId);
    if (!goods) return;
    int place = 0;
    // An effect without a picture still uses up a place, so place numbers match the positions in
    // the effect list.
    for (const goodsEffect& effect : goods->effects) ShowGeftGoodsSprite(place++, PictureOf(effect), true);
}

void cvGiftPackLayer::ShowGiftWithGoodsID(int goodsId) {
    const GoodsTable_s* goods = CXmlReader::GetInstance()->GetGoodsTable(goodsId);
    if (!goods) return;
    if (mNameLabel) mNameLabel->setString(goods->name);
    if (mEquipment) mEquipment->setVisible(false);
    if (mPrice) mPrice->setVisible(false);
    ShowPlacesOf(goodsId);
}

void cvGiftPackLayer::ShowGift(int productId) {
    cvStore* store = cvItemScreens::PlayerStore();
    const ProductTable_s* product = store ? store->GetProductTable(productId) : nullptr;
    // A missing store, product or goods record ends up as a null goods pointer, so one check below
    // covers the three cases.
    const GoodsTable_s* goods = product ? CXmlReader::GetInstance()->GetGoodsTable(product->goods_id) : nullptr;
    if (mEquipment) mEquipment->setVisible(false);
    if (!goods) {
        char text[64];
        // The fixed text is 21 characters and an int takes at most 11, so with the terminator 33
        // of the 64 bytes are enough.
        std::snprintf(text, sizeof text, "can not find gift ID:%d", productId);
        if (mNameLabel) mNameLabel->setString(text);
        if (mPrice) mPrice->setString(UiFormatInt(mPriceFormat, 0));
        return;
    }
    if (mNameLabel) mNameLabel->setString(goods->name);
    if (mPrice) mPrice->setString(UiFormatInt(mPriceFormat, product->price));
    ShowPlacesOf(goods->id);
}
