/*
 * Runs one purchase from display to request. ShowInfo reads the offer's product record into the
 * widgets and keeps the entry id, price, price type and bought count as plain values, which the
 * later steps use instead of the offer object. OnBtnBuy asks for confirmation, ToBuy compares the
 * balance with price times count, and SendBuy looks the offer up again before sending. A shortage
 * ends in a toast or, for the merchant kind, in a second question that can lead to the pay screen.
 */
#include "screens/merchant/cvMysteriousBuyLayer.h"

#include <string>

#include "base/table/CXmlReader.h"
#include "base/table/EquipmentTable_s.h"
#include "base/table/GoodsTable_s.h"
#include "base/table/MysteriousProductTable_s.h"
#include "core/kxMainSys.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "screens/merchant/cvMysteriousItems.h"
#include "state/entity/MysteriousManInfo.h"
#include "state/entity/cvBag.h"
#include "state/entity/cvGoodsItem.h"
#include "state/entity/kxPlayer.h"
#include "ui/ConfirmBox.h"
#include "ui/ScreenKit.h"
#include "ui/UiText.h"
#include "ui/UiTextFormat.h"
#include "ui/kxUIMgr.h"
#include "ui/widget/cvItemQualityFrame.h"

KX_REGISTER_LOADER("cvMysteriousBuyLayer", cvMysteriousBuyLayerLoader)

namespace {

const char* const kMoneyMembers[4] = {"mLabMoney1", "mLabMoney2", "mLabMoney3", "mLabMoney4"};

float widthOf(const eng::Node* node) { return node ? node->getContentSize().width : 0.0f; }

}  // namespace

cvMysteriousBuyLayer* cvMysteriousBuyLayer::create() { return kxNewScreen<cvMysteriousBuyLayer>(); }

cvMysteriousBuyLayer* cvMysteriousBuyLayer::Open(MysteriousManInfo* entry, CUR_TYPE kind, int count) {
    auto* dialog = dynamic_cast<cvMysteriousBuyLayer*>(
        kxUIMgr::OpenByClassName(kClassName));
    if (!dialog) return nullptr;
    dialog->ShowInfo(entry, kind);
    // This has to follow ShowInfo, which sets the count back to 1; the other way round, a
    // requested count of 3 would be lost.
    dialog->SetBuyCount(count);
    return dialog;
}

cvMysteriousBuyLayer::~cvMysteriousBuyLayer() {
    kxReleaseMembers(mLabName, mLabNum, mLabPrice, mBtnBuy, mSprIcon, mSpDi, mSprSuipian, mSpKuang, mLabContent);
    for (eng::Label*& label : mLabMoney) kxReleaseMembers(label);
}

bool cvMysteriousBuyLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvMysteriousBuyLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    if (BindRootNode(name, node) || KX_BIND(name, node, mLabName) || KX_BIND(name, node, mLabNum) ||
        KX_BIND(name, node, mLabPrice) || KX_BIND(name, node, mBtnBuy) || KX_BIND(name, node, mSprIcon) ||
        KX_BIND(name, node, mSpDi) || KX_BIND(name, node, mSprSuipian) || KX_BIND(name, node, mSpKuang) ||
        KX_BIND(name, node, mLabContent)) {
        return true;
    }
    for (int i = 0; i < 4; ++i) {
        // The index here is also the price type that ShowInfo matches, so the order of the names
        // in kMoneyMembers decides which label belongs to which currency.
        if (KX_BIND_MEMBER(name, kMoneyMembers[i], node, mLabMoney[i])) return true;
    }
    return false;
}

eng::MenuSelector cvMysteriousBuyLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnBuy", &cvMysteriousBuyLayer::OnBtnBuy);
    return nullptr;
}

eng::ControlSelector cvMysteriousBuyLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvMysteriousBuyLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {}

void cvMysteriousBuyLayer::UpdatePanel(int kind, eng::Ref* entry) {
    // The dynamic_cast turns a null or an object of another class into null, and the dialog then
    // keeps what it showed before.
    if (auto* offer = dynamic_cast<MysteriousManInfo*>(entry)) ShowInfo(offer, static_cast<CUR_TYPE>(kind));
}

void cvMysteriousBuyLayer::ShowInfo(MysteriousManInfo* entry, CUR_TYPE kind) {
    if (!entry) return;
    mKind = kind;
    mCount = 1;
    mBought = entry->getMysteryGoodsBuys();
    // This label is hidden before the product is looked up, so it stays hidden when the record is
    // missing or the price type is outside 0 to 3. For price type 2 the loop further down shows it
    // again.
    if (mLabMoney[2]) mLabMoney[2]->setVisible(false);
    if (mBtnBuy) {
        // An offer bought at least once gets the pressed look and a disabled button, so its
        // purchase cannot be started from here. The else branch restores the normal look when the
        // dialog is filled again with another offer.
        if (mBought > 0) {
            mBtnBuy->selected();
        } else {
            mBtnBuy->unselected();
        }
        mBtnBuy->setEnabled(mBought <= 0);
    }
    mEntryId = entry->getMysteryGoodsId();
    const MysteriousProductTable_s* product =
        CXmlReader::GetInstance()->GetMysteriousProductMapTable(entry->getMysteryGoodsSysId());
    if (!product) {
        eng::log("[ERROR] exchange offer %d: product %d has no record", mEntryId, entry->getMysteryGoodsSysId());
        return;
    }
    mPriceType = product->price_type;
    mPrice = product->price;
    ScreenKit::SetText(mLabPrice, std::to_string(mPrice));
    // A price type outside 0 to 3 has no label, so the other labels then keep the visibility they
    // had.
    if (mPriceType >= 0 && mPriceType < 4) {
        for (int i = 0; i < 4; ++i) {
            if (mLabMoney[i]) mLabMoney[i]->setVisible(i == mPriceType);
        }
    }

    CXmlReader* tables = CXmlReader::GetInstance();
    // All items write to the same widgets, so when a product holds several, the name and
    // description of the last one with a table record remain. Items of other kinds, or without a
    // record, are passed over.
    for (const cvMysteriousItems::Item& item : cvMysteriousItems::Parse(product->content)) {
        if (item.kind == cvMysteriousItems::kGoods) {
            const GoodsTable_s* goods = tables->GetGoodsTable(item.id);
            if (!goods) continue;
            if (mSprSuipian) mSprSuipian->setVisible(goods->type == cvMysteriousItems::kGoodsTypeFragment);
            kxPlayer* player = ScreenKit::Player();
            // The bag is searched by the goods type together with the id; no player, no bag or no
            // such item all read as an owned count of 0.
            const cvGoodsItem* owned =
                player && player->GetBag() ? player->GetBag()->getGoodsItemByLocalId(goods->type, item.id) : nullptr;
            ScreenKit::SetText(mLabNum, std::to_string(owned ? owned->GetCount() : 0));
            ScreenKit::SetText(mLabContent, goods->description);
            ScreenKit::SetText(mLabName, goods->name);
            if (eng::SpriteFrame* frame = cvMysteriousItems::IconFrame(goods->resource)) {
                // The former frame is removed by its tag first, since filling the dialog again
                // would otherwise stack a second frame on the first.
                if (mSpKuang) mSpKuang->removeChildByTag(cvItemQualityFrame::kFrameTag);
                cvItemQualityFrame::AddGridFrame(mSpKuang, goods->star);
                if (mSprIcon) {
                    mSprIcon->setDisplayFrame(frame);
                    // The width test keeps a missing or empty background sprite from causing a
                    // division by zero; the icon then keeps its scale.
                    if (goods->sub_type == 1 && widthOf(mSpDi) > 0.0f) {
                        mSprIcon->setScale(widthOf(mSprIcon) / widthOf(mSpDi) / 0.54f);
                    }
                }
            }
        } else if (item.kind == cvMysteriousItems::kEquipment) {
            const EquipmentTable_s* equipment = tables->GetEquipmentTable(item.id);
            if (!equipment) continue;
            ScreenKit::SetText(mLabContent, "");
            ScreenKit::SetText(mLabName, equipment->name);
            if (eng::SpriteFrame* frame = cvMysteriousItems::IconFrame(equipment->resource)) {
                if (mSprIcon) {
                    mSprIcon->setDisplayFrame(frame);
                    if (widthOf(mSpDi) > 0.0f) mSprIcon->setScale(widthOf(mSprIcon) / widthOf(mSpDi));
                }
                if (mSpKuang) mSpKuang->removeChildByTag(cvItemQualityFrame::kFrameTag);
                cvItemQualityFrame::AddGridFrame(mSpKuang, equipment->equipment_color);
            }
        }
    }
}

// The kind, and for the merchant also the price type, picks the question's text. A pair without a
// text, such as the merchant kind with price type 2, leaves the key null and the button does
// nothing.
void cvMysteriousBuyLayer::OnBtnBuy(eng::Ref*) {
    const char* key = nullptr;
    if (mKind == CUR_TYPE_MYSTERIOUS && mPriceType == 0) {
        key = "UI_BUY_GOODS_TIP";
    } else if (mKind == CUR_TYPE_MYSTERIOUS && mPriceType == 1) {
        key = "UI_BUY_GOODSYIN_TIP";
    } else if (mKind == CUR_TYPE_PVP) {
        key = "UI_BUY_PVPDUIHUAN_TIP";
    } else if (mKind == CUR_TYPE_STAR) {
        key = "UI_BUY_SLXK_TIP";
    }
    if (!key) return;
    // Widening the price before multiplying keeps the total exact: 50000 times 50000 is
    // 2500000000, more than a 32-bit int can hold. ToBuy compares with the same product.
    ConfirmBox::ShowConfirm(FormatUiTextKey(key, {static_cast<long long>(mPrice) * mCount}), UiText("UI_Game_ExitYes"),
                            UiText("UI_Game_ExitNo"), this,
                            static_cast<ConfirmBox::ConfirmCallback>(&cvMysteriousBuyLayer::ToBuy), nullptr);
}

// The output is written only when the result is true, so the caller must test the result before
// using the balance. The initial kind 0, from a dialog not yet filled, matches no case and yields
// false.
bool cvMysteriousBuyLayer::Balance(long long& balance) const {
    const kxPlayer* player = ScreenKit::Player();
    if (!player) return false;
    switch (mKind) {
        case CUR_TYPE_MYSTERIOUS:
            if (mPriceType == 0) balance = player->getMoney();
            if (mPriceType == 1) balance = player->getGold();
            return mPriceType == 0 || mPriceType == 1;
        case CUR_TYPE_PVP:
            balance = player->getIntegral();
            return true;
        case CUR_TYPE_STAR:
            balance = player->getStarMoney();
            return true;
    }
    return false;
}

// The balance is read when the answer arrives, not when the question was asked, so a change in
// between counts.
void cvMysteriousBuyLayer::ToBuy(bool yes, eng::Ref*) {
    if (!yes) return;
    long long balance = 0;
    if (!Balance(balance)) return;
    // An exact match is enough: price 30 and count 3 need 90, and a balance of 90 goes through.
    if (balance >= static_cast<long long>(mPrice) * mCount) {
        SendBuy();
        return;
    }
    // Only the merchant kind offers the way to the pay screen; points and star coins get just a
    // message.
    if (mKind == CUR_TYPE_MYSTERIOUS) {
        ConfirmBox::ShowConfirm(UiText(kShortOfMoneyKey), UiText("UI_Game_ExitYes"), UiText("UI_Game_ExitNo"), this,
                                static_cast<ConfirmBox::ConfirmCallback>(&cvMysteriousBuyLayer::ToBuyMoney), nullptr);
    } else {
        kxUIMgr::EchoMessage(UiText(mKind == CUR_TYPE_PVP ? kShortOfPointsKey : kShortOfStarsKey));
    }
}

void cvMysteriousBuyLayer::SendBuy() {
    kxPlayer* player = ScreenKit::Player();
    // Only the id was kept, so a listing replaced in the meantime leaves no stale pointer here;
    // the id either finds an offer in the present list or the purchase is dropped.
    if (!player || !player->GetMysteriousGoodsById(mEntryId)) {
        // The shop's goods changed while the dialog was open: this offer is gone.
        eng::log("[INFO] exchange offer %d is no longer listed: not bought", mEntryId);
        removeFromParent();
        return;
    }
    kxMainSys::OnRequestMysteriousBuy(mEntryId, mCount);
}

void cvMysteriousBuyLayer::ToBuyMoney(bool yes, eng::Ref*) {
    if (yes) kxUIMgr::OpenByClassName("cvStorePayLayer");
}

void cvMysteriousBuyLayer::onTouchEnded(eng::Touch*) {
    // The message appears only for a bought offer, whose button is disabled; the dialog closes in
    // both cases.
    if (mBought > 0) kxUIMgr::EchoMessage(UiText(kBoughtKey));
    removeFromParent();
}
