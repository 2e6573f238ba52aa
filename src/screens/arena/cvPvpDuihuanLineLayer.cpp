/*
 * Draws one shop offer and opens the buy dialog for it. ShowPvpInfo looks up the offer's product,
 * writes the price, parses the product's content into items and draws each of them on the same
 * icon, so with several items the last one drawn is what remains. SetDataInfo then keeps a
 * reference to the entry, which OnBtnBuy later hands to the dialog. The cell can be filled again
 * at any time, since the count label and the quality frame are removed by tag before new ones are
 * added.
 */
#include "screens/arena/cvPvpDuihuanLineLayer.h"

#include <string>
#include <vector>

#include "base/table/CXmlReader.h"
#include "base/table/GoodsTable_s.h"
#include "base/table/MysteriousProductTable_s.h"
#include "battle/view/BattleScreens.h"
#include "engine/Label.h"
#include "engine/LabelAtlas.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "screens/arena/ArenaScreens.h"
#include "screens/merchant/cvMysteriousBuyLayer.h"
#include "screens/merchant/cvMysteriousItems.h"
#include "state/entity/MysteriousManInfo.h"
#include "ui/widget/cvItemQualityFrame.h"

KX_REGISTER_LOADER("cvPvpDuihuanLineLayer", cvPvpDuihuanLineLayerLoader)

namespace {

constexpr const char* kCountDigits = "img/unpackimg/num/hit_frame_normal_num.png";

}  // namespace

cvPvpDuihuanLineLayer* cvPvpDuihuanLineLayer::create() { return kxNewScreen<cvPvpDuihuanLineLayer>(); }

cvPvpDuihuanLineLayer::~cvPvpDuihuanLineLayer() {
    kxReleaseMembers(mSprIcon, mSprYiBuys, mSprSuipian, mLabName, mLabMoney, mBtnBuy, mEntry);
}

bool cvPvpDuihuanLineLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mSprIcon) || KX_BIND(name, node, mSprYiBuys) ||
           KX_BIND(name, node, mSprSuipian) || KX_BIND(name, node, mLabName) || KX_BIND(name, node, mLabMoney) ||
           KX_BIND(name, node, mBtnBuy);
}

eng::MenuSelector cvPvpDuihuanLineLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnBuy", &cvPvpDuihuanLineLayer::OnBtnBuy);
    return nullptr;
}

eng::ControlSelector cvPvpDuihuanLineLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvPvpDuihuanLineLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {}

// The caller must have checked mSprIcon, which is used here without a test. The label is returned
// so that ShowPvpInfo can adjust it for fragments.
eng::Node* cvPvpDuihuanLineLayer::ShowCount(int count) {
    mSprIcon->removeChildByTag(kCountTag);
    eng::LabelAtlas* label = battle_screens::DigitLabel("0", kCountDigits, 45, 65);
    label->setScale(label->getScale() * 0.36f);
    mSprIcon->addChild(label, 1, kCountTag);
    label->setAnchorPoint(eng::Point(0.0f, 0.5f));
    // The offset is worked out from the icon's own position in the cell, though the label is
    // placed inside the icon. An icon at (50, 50) gives (52, 14), so moving the icon in the layout
    // also shifts the count on it.
    label->setPosition(mSprIcon->getPositionX() + 2.0f, mSprIcon->getPositionY() / 5.0f + 4.0f);
    label->setString(std::to_string(count));
    return label;
}

void cvPvpDuihuanLineLayer::ShowPvpInfo(MysteriousManInfo* entry) {
    if (!entry) return;
    CXmlReader* tables = CXmlReader::GetInstance();
    // Without a product row the price stays as it was and the item list is empty, but the bought
    // stamp is still updated and the entry is still stored.
    const MysteriousProductTable_s* product = tables->GetMysteriousProductMapTable(entry->getMysteryGoodsSysId());
    if (mSprYiBuys) mSprYiBuys->setVisible(entry->getMysteryGoodsBuys() > 0);
    if (product && mLabMoney) mLabMoney->setString(std::to_string(product->price));
    const std::vector<cvMysteriousItems::Item> items =
        product ? cvMysteriousItems::Parse(product->content) : std::vector<cvMysteriousItems::Item>();
    for (const cvMysteriousItems::Item& item : items) {
        if (!mSprIcon) break;
        eng::Node* count = ShowCount(item.count);
        // The old frame goes before the kind is known, because an item that is skipped below, or
        // is no goods item, must not keep the frame of the one before it.
        mSprIcon->removeChildByTag(cvItemQualityFrame::kFrameTag);
        if (item.kind == cvMysteriousItems::kGoods) {
            const GoodsTable_s* goods = cvMysteriousItems::ShowGoods(item.id, mSprSuipian, mLabName);
            // Leaves the icon picture unchanged, though the count has already been replaced.
            if (!goods) continue;
            eng::SpriteFrame* frame = cvMysteriousItems::IconFrame(goods->resource);
            if (!frame) continue;
            mSprIcon->setDisplayFrame(frame);
            mSprIcon->setScale(1.05f);
            eng::Sprite* ring = cvItemQualityFrame::AddGridFrame(mSprIcon, goods->star);
            // Fragments get a smaller icon with a larger ring. Their count moves from 2 to 13
            // units right of the icon's x and grows by 1.2, from a factor of 0.36 to 0.432, which
            // makes up for part of the icon's reduction from 1.05 to 0.85.
            if (goods->type == cvMysteriousItems::kGoodsTypeFragment && goods->sub_type == 1) {
                mSprIcon->setScale(0.85f);
                if (ring) ring->setScale(1.3f);
                count->setPosition(mSprIcon->getPositionX() + 13.0f, mSprIcon->getPositionY() / 5.0f + 4.0f);
                count->setScale(count->getScale() * 1.2f);
            } else if (goods->type == 1 && ring) {
                ring->setScale(ring->getScale() * 1.01f);
                ring->setPositionY(ring->getPositionY() - 1.5f);
            }
        } else if (item.kind == cvMysteriousItems::kEquipment) {
            cvMysteriousItems::ShowEquipment(item.id, mSprIcon, mLabName);
        }
    }
    SetDataInfo(entry);
}

void cvPvpDuihuanLineLayer::SetDataInfo(MysteriousManInfo* entry) {
    // The retained reference keeps the entry alive while the cell shows it, even if the shop's
    // list is replaced. The button's user data is set along with it so that both point to the same
    // entry.
    eng::assignRetained(mEntry, entry);
    if (mBtnBuy) mBtnBuy->setUserData(entry);
}

void cvPvpDuihuanLineLayer::OnBtnBuy(eng::Ref*) {
    if (mEntry) cvMysteriousBuyLayer::Open(mEntry, CUR_TYPE_PVP);
}
