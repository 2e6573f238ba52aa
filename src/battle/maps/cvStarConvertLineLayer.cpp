/*
 * Fills one cell of the star-coin exchange from an offer and starts its purchase. ShowConvertInfo
 * finds the product row, writes the price and bought mark, passes the content pieces to showPiece
 * and stores the offer on the buy button. OnBtnBuy reads it back from the button, which is the one
 * place the cell keeps it, so a cell must be filled before a tap can do anything.
 */
#include "battle/maps/cvStarConvertLineLayer.h"

#include <string>

#include "base/table/CXmlReader.h"
#include "battle/maps/StarSkyScreens.h"
#include "battle/view/BattleScreens.h"
#include "engine/Label.h"
#include "engine/LabelAtlas.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "state/entity/MysteriousManInfo.h"
#include "ui/widget/cvItemQualityFrame.h"

KX_REGISTER_LOADER("cvStarConvertLineLayer", cvStarConvertLineLayerLoader)

namespace {

constexpr int kStarCoins = 3;  // the buy dialog's currency kind of this shop
constexpr int kGoodsTypeConsumable = 1;
constexpr int kGoodsTypeFragment = 2;

eng::SpriteFrame* frameNamed(const std::string& name) {
    return eng::SpriteFrameCache::getInstance()->spriteFrameByName(name);
}

}  // namespace

cvStarConvertLineLayer* cvStarConvertLineLayer::create() {
    cvStarConvertLineLayer* cell = new cvStarConvertLineLayer;
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

// These are the pointers that assignLayoutMember binds; a newly bound member needs an entry in
// both places.
cvStarConvertLineLayer::~cvStarConvertLineLayer() {
    eng::releaseAndClear(mSprIcon);
    eng::releaseAndClear(mSprYiBuys);
    eng::releaseAndClear(mSprSuipian);
    eng::releaseAndClear(mLabName);
    eng::releaseAndClear(mLabMoney);
    eng::releaseAndClear(mBtnBuy);
}

bool cvStarConvertLineLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mSprIcon) || KX_BIND(name, node, mSprYiBuys) ||
           KX_BIND(name, node, mSprSuipian) || KX_BIND(name, node, mLabName) || KX_BIND(name, node, mLabMoney) ||
           KX_BIND(name, node, mBtnBuy);
}

eng::MenuSelector cvStarConvertLineLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnBuy", &cvStarConvertLineLayer::OnBtnBuy);
    return nullptr;
}

eng::ControlSelector cvStarConvertLineLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvStarConvertLineLayer::ShowConvertInfo(MysteriousManInfo* offer) {
    if (!offer) return;
    const MysteriousProductTable_s* product = offer->GetMysteriousProductData();
    // An offer may come without its product row; the goods id then finds it in the tables. If that
    // fails too, price and icon stay as they were, but the button still receives the offer.
    if (!product) product = CXmlReader::GetInstance()->GetMysteriousProductMapTable(offer->getMysteryGoodsSysId());
    if (mSprYiBuys) mSprYiBuys->setVisible(offer->getMysteryGoodsBuys() > 0);
    if (product) {
        if (mLabMoney) mLabMoney->setString(std::to_string(product->price));
        for (const std::vector<int>& piece : star_screens::RewardPieces(product->content)) {
            // A piece is kind, id and count, so {0, 501, 10} shows goods 501 with the count 10.
            // Shorter pieces are skipped.
            if (piece.size() >= 3) showPiece(piece[0], piece[1], piece[2]);
        }
    }
    SetConvertDataInfo(offer);
}

// Kind 1 is equipment and kind 0 is goods, unlike the numbering in
// cvStarFubenLayer::CreateRewardGrid. Another kind, or an id without a table row, changes the
// count but leaves the name and picture alone.
void cvStarConvertLineLayer::showPiece(int kind, int id, int count) {
    if (!mSprIcon) return;
    // A cell is refilled for later pieces and offers, so the old count goes first or the labels
    // would pile up.
    mSprIcon->removeChildByTag(kCountTag);
    eng::LabelAtlas* label = star_screens::CountLabel(std::to_string(count));
    const eng::Point at = mSprIcon->getPosition();
    label->setPosition(at.x + 2.0f, at.y / 5.0f + 4.0f);
    mSprIcon->addChild(label, 1, kCountTag);
    mSprIcon->removeChildByTag(kFrameTag);

    CXmlReader* tables = CXmlReader::GetInstance();
    if (kind == 1) {
        const EquipmentTable_s* equipment = tables->GetEquipmentTable(id);
        if (!equipment) return;
        if (mLabName) mLabName->setString(equipment->name);
        if (eng::SpriteFrame* frame = frameNamed(equipment->resource + ".png")) {
            mSprIcon->setDisplayFrame(frame);
            mSprIcon->setScale(1.2f);
            cvItemQualityFrame::AddGridFrame(mSprIcon, equipment->equipment_color);
        }
    } else if (kind == 0) {
        const GoodsTable_s* goods = tables->GetGoodsTable(id);
        if (!goods) return;
        if (mSprSuipian) mSprSuipian->setVisible(goods->type == kGoodsTypeFragment);
        if (mLabName) mLabName->setString(goods->name);
        eng::SpriteFrame* frame = frameNamed(goods->resource + ".png");
        if (!frame) return;
        mSprIcon->setDisplayFrame(frame);
        mSprIcon->setScale(1.05f);
        eng::Sprite* ring = cvItemQualityFrame::AddGridFrame(mSprIcon, goods->star);
        // This kind of fragment gets a smaller icon, 0.85 instead of 1.05, and its count is
        // enlarged by 1.2 and starts 13 instead of 2 to the right of at.x.
        if (goods->type == kGoodsTypeFragment && goods->sub_type == 1) {
            mSprIcon->setScale(0.85f);
            if (ring) ring->setScale(1.3f);
            label->setPosition(at.x + 13.0f, at.y / 5.0f + 4.0f);
            label->setScale(label->getScale() * 1.2f);
        } else if (goods->type == kGoodsTypeConsumable && ring) {
            // Both corrections are relative to the scale and height the ring arrives with.
            ring->setScale(ring->getScale() * 1.01f);
            ring->setPositionY(ring->getPositionY() - 1.5f);
        }
    }
}

void cvStarConvertLineLayer::SetConvertDataInfo(MysteriousManInfo* offer) {
    if (mBtnBuy) mBtnBuy->setUserObject(offer);
}

void cvStarConvertLineLayer::OnBtnBuy(eng::Ref* sender) {
    auto* button = dynamic_cast<eng::Node*>(sender);
    // A button that was never given an offer yields null here, and the tap does nothing.
    auto* offer = button ? dynamic_cast<MysteriousManInfo*>(button->getUserObject()) : nullptr;
    if (!offer) return;
    if (auto* dialog = dynamic_cast<kxCcbControl*>(battle_screens::OpenByName("cvMysteriousBuyLayer"))) {
        dialog->UpdatePanel(kStarCoins, offer);
    }
}
