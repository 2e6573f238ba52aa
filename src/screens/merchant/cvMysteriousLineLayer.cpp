/*
 * Fills one offer cell from two sources: the offer gives the product id and the bought count, and
 * the product table gives price, currency and content text. ShowInfo draws the parsed items one
 * after another onto the same icon and name label, then passes the offer to SetDataInfo, which
 * retains it. A tap arrives in OnBtnShow, which checks the kept offer against the player's current
 * one before the dialog opens. The icon sheets are loaded with the layout and dropped in the
 * destructor.
 */
#include "screens/merchant/cvMysteriousLineLayer.h"

#include <string>

#include "base/table/CXmlReader.h"
#include "base/table/GoodsTable_s.h"
#include "base/table/MysteriousProductTable_s.h"
#include "engine/Label.h"
#include "engine/LabelAtlas.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "screens/merchant/cvMysteriousBuyLayer.h"
#include "screens/merchant/cvMysteriousItems.h"
#include "state/entity/MysteriousManInfo.h"
#include "state/entity/kxPlayer.h"
#include "ui/ScreenKit.h"
#include "ui/widget/cvItemQualityFrame.h"
#include "ui/widget/cvLoadCardResource.h"

KX_REGISTER_LOADER("cvMysteriousLineLayer", cvMysteriousLineLayerLoader)

cvMysteriousLineLayer* cvMysteriousLineLayer::create() { return kxNewScreen<cvMysteriousLineLayer>(); }

cvMysteriousLineLayer::~cvMysteriousLineLayer() {
    kxReleaseMembers(mBtnShow, mSprIcon, mSprMoney1, mSprMoney2, mSprYiBuys, mLabName, mLabPrice, mLabNum, mSprSuipian,
                     mEntry);
    // These three calls mirror the three loads in onLayoutLoaded; a sheet added there needs its
    // removal here.
    cvLoadCardResource::RemoveGoodsItemResource();
    cvLoadCardResource::RemoveEquipmentResource();
    cvLoadCardResource::RemoveHunYuItemResource();
}

bool cvMysteriousLineLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mBtnShow) || KX_BIND(name, node, mSprIcon) ||
           KX_BIND(name, node, mSprMoney1) || KX_BIND(name, node, mSprMoney2) || KX_BIND(name, node, mSprYiBuys) ||
           KX_BIND(name, node, mLabName) || KX_BIND(name, node, mLabPrice) || KX_BIND(name, node, mLabNum) ||
           KX_BIND(name, node, mSprSuipian);
}

eng::MenuSelector cvMysteriousLineLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnShow", &cvMysteriousLineLayer::OnBtnShow);
    return nullptr;
}

eng::ControlSelector cvMysteriousLineLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvMysteriousLineLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    cvLoadCardResource::LoadGoodsItemResource();
    cvLoadCardResource::LoadEquipmentResource();
    cvLoadCardResource::LoadHunYuItemResource();
}

// Places the number by its left edge, 18 short of the icon's right side: an icon 90 wide puts it
// at x 72, with its middle at y 20. As a child of the icon it also follows the icon's scale.
void cvMysteriousLineLayer::ShowCount(int count) {
    if (!mSprIcon) return;
    // Without this removal each further call would stack another number on the icon.
    mSprIcon->removeChildByTag(kCountTag);
    eng::LabelAtlas* label = eng::LabelAtlas::create("0", kCountDigits, 45, 65, '0');
    if (!label) label = eng::LabelAtlas::create();  // the digit sheet is missing: the count stays readable
    // At a starting scale of 1 the 45 x 65 digits shrink to about 16 x 23.
    label->setScale(label->getScale() * 0.36f);
    label->setAnchorPoint(eng::Point(0.0f, 0.5f));
    label->setPosition(mSprIcon->getContentSize().width - 18.0f, 20.0f);
    label->setString(std::to_string(count));
    mSprIcon->addChild(label, 0, kCountTag);
}

// A null offer leaves the cell untouched, the kept offer included. An offer whose product has no
// record still updates the bought stamp and is kept, while price, currency and icon stay as they
// were.
void cvMysteriousLineLayer::ShowInfo(MysteriousManInfo* entry) {
    if (!entry) return;
    CXmlReader* tables = CXmlReader::GetInstance();
    const MysteriousProductTable_s* product = tables->GetMysteriousProductMapTable(entry->getMysteryGoodsSysId());
    if (product) {
        // Type 0 shows the first currency sign and type 1 the second; another type leaves both as
        // they are.
        if (product->price_type == 0 || product->price_type == 1) {
            if (mSprMoney1) mSprMoney1->setVisible(product->price_type == 0);
            if (mSprMoney2) mSprMoney2->setVisible(product->price_type == 1);
        }
        if (mLabPrice) mLabPrice->setString(std::to_string(product->price));
    }
    if (mSprYiBuys) mSprYiBuys->setVisible(entry->getMysteryGoodsBuys() > 0);
    const std::vector<cvMysteriousItems::Item> items =
        product ? cvMysteriousItems::Parse(product->content) : std::vector<cvMysteriousItems::Item>();
    // All items share one icon and one label, so the last one drawn stays visible: "0,5,2;1,7,1"
    // first shows goods 5 with count 2, then equipment 7 with count 1, if both records and frames
    // are found.
    for (const cvMysteriousItems::Item& item : items) {
        ShowCount(item.count);
        if (mLabNum) mLabNum->setVisible(false);
        // The quality frame hangs on the icon as a tagged child, so the one of an earlier item or
        // offer goes before the next is drawn.
        if (mSprIcon) mSprIcon->removeChildByTag(cvItemQualityFrame::kFrameTag);
        if (item.kind == cvMysteriousItems::kGoods) {
            const GoodsTable_s* goods = cvMysteriousItems::ShowGoods(item.id, mSprSuipian, mLabName);
            if (!goods) continue;
            eng::SpriteFrame* frame = cvMysteriousItems::IconFrame(goods->resource);
            if (!frame || !mSprIcon) continue;
            mSprIcon->setDisplayFrame(frame);
            const float iconWidth = mSprIcon->getContentSize().width;
            // Fits the icon to the button's width: a button of 90 and a frame of 120 give scale
            // 0.75. The width is read after the frame change because it depends on the frame, and
            // a zero width is never divided by.
            if (mBtnShow && iconWidth > 0.0f) mSprIcon->setScale(mBtnShow->getContentSize().width / iconWidth);
            if (eng::Sprite* ring = cvItemQualityFrame::AddGridFrame(mSprIcon, goods->star)) {
                // The factors multiply the scale the ring already has: from 0.8, a fragment of sub
                // type 1 reaches 0.944 and type 1 reaches 0.88, moved down by 1.5. Other goods
                // keep the ring as it was added.
                if (goods->type == cvMysteriousItems::kGoodsTypeFragment && goods->sub_type == 1) {
                    ring->setScale(ring->getScale() * 1.18f);
                } else if (goods->type == 1) {
                    ring->setScale(ring->getScale() * 1.1f);
                    ring->setPositionY(ring->getPositionY() - 1.5f);
                }
            }
        } else if (item.kind == cvMysteriousItems::kEquipment) {
            cvMysteriousItems::ShowEquipment(item.id, mSprIcon, mLabName);
        }
    }
    SetDataInfo(entry);
}

void cvMysteriousLineLayer::SetDataInfo(MysteriousManInfo* entry) {
    // mEntry holds the reference that keeps the offer alive, so it has to change together with the
    // button's user data. Null empties both.
    eng::assignRetained(mEntry, entry);
    if (mBtnShow) mBtnShow->setUserData(entry);
}

void cvMysteriousLineLayer::OnBtnShow(eng::Ref*) {
    if (!mEntry) return;
    // Only an offer the player still holds can be bought.
    kxPlayer* player = ScreenKit::Player();
    // Compares objects, not just ids: a new object under the same id is refused until ShowInfo has
    // been given it.
    if (!player || player->GetMysteriousGoodsById(mEntry->getMysteryGoodsId()) != mEntry) return;
    cvMysteriousBuyLayer::Open(mEntry, CUR_TYPE_MYSTERIOUS);
}
