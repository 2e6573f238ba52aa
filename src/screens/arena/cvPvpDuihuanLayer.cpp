/*
 * Shows the offers of one shop type in a fixed set of cells and requests new ones. Opening the
 * screen loads the item art, requests an automatic refresh and at once draws the offers the player
 * already holds through showGoods. The refresh button leads through a confirmation to
 * ToStarShuaxin, which sends the paid request but draws nothing itself. mGoodsArray holds a
 * reference to the list last drawn, and the destructor drops both the list and the item art.
 */
#include "screens/arena/cvPvpDuihuanLayer.h"

#include <string>

#include "core/kxMainSys.h"
#include "engine/Array.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "screens/arena/cvPvpDuihuanLineLayer.h"
#include "state/entity/MysteriousManInfo.h"
#include "state/entity/kxPlayer.h"
#include "ui/ConfirmBox.h"
#include "ui/ScreenKit.h"
#include "ui/UiText.h"
#include "ui/UiTextFormat.h"
#include "ui/widget/cvLoadCardResource.h"

KX_REGISTER_LOADER("cvPvpDuihuanLayer", cvPvpDuihuanLayerLoader)

namespace {

// Layout names in cell order, so "mCcb1" binds to mCells[0] and "mCcb8" to mCells[7]. A change to
// kCellCount needs a matching change here and in the layout.
const char* const kCellMembers[cvPvpDuihuanLayer::kCellCount] = {"mCcb1", "mCcb2", "mCcb3", "mCcb4",
                                                                  "mCcb5", "mCcb6", "mCcb7", "mCcb8"};

}  // namespace

cvPvpDuihuanLayer* cvPvpDuihuanLayer::create() { return kxNewScreen<cvPvpDuihuanLayer>(); }

cvPvpDuihuanLayer::~cvPvpDuihuanLayer() {
    kxReleaseMembers(mLabNowStarNum, mLabTime, mBtnUpdata, mGoodsArray);
    // Taken by reference so that kxReleaseMembers works on the array slot itself and not on a copy
    // of the pointer.
    for (cvPvpDuihuanLineLayer*& cell : mCells) kxReleaseMembers(cell);
    cvLoadCardResource::RemoveGoodsItemResource();
    cvLoadCardResource::RemoveEquipmentResource();
}

bool cvPvpDuihuanLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvPvpDuihuanLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    if (BindRootNode(name, node) || KX_BIND(name, node, mLabNowStarNum) || KX_BIND(name, node, mLabTime) ||
        KX_BIND(name, node, mBtnUpdata)) {
        return true;
    }
    for (int i = 0; i < kCellCount; ++i) {
        if (KX_BIND_MEMBER(name, kCellMembers[i], node, mCells[i])) return true;
    }
    return false;
}

eng::MenuSelector cvPvpDuihuanLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvPvpDuihuanLayer::OnBtnClose);
    KX_MENU_SELECTOR(name, "OnBtnUpdata", &cvPvpDuihuanLayer::OnBtnUpdata);
    return nullptr;
}

eng::ControlSelector cvPvpDuihuanLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvPvpDuihuanLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(mRootNode);
    // The item art is loaded before showGoods, because the cells set their icons from it while
    // they are being filled.
    cvLoadCardResource::LoadGoodsItemResource();
    cvLoadCardResource::LoadEquipmentResource();
    kxPlayer* player = ScreenKit::Player();
    // The player is told to expect a listing of this type before the request is sent;
    // ToStarShuaxin keeps the same order.
    if (player) player->ExpectMysteriousListing(kShopType);
    kxMainSys::OnRequestMysteriousAutoRefresh(kShopType);
    showGoods();
}

void cvPvpDuihuanLayer::showGoods() {
    kxPlayer* player = ScreenKit::Player();
    if (mLabNowStarNum && player) mLabNowStarNum->setString(std::to_string(player->getIntegral()));
    if (mLabTime) mLabTime->setString(std::to_string(kRestockHour) + ":00");
    // Without a player an empty array takes the place of the list, so the count below is 0 and no
    // cell is touched.
    eng::assignRetained(mGoodsArray, player ? player->GetMysteriousGoodsByType(kShopType) : eng::Array::create());
    const unsigned int count = mGoodsArray->count();
    // Offers beyond the eighth are not shown. With fewer offers, say five, cells 5 to 7 are left
    // as they are.
    for (unsigned int i = 0; i < count && i < static_cast<unsigned int>(kCellCount); ++i) {
        if (mCells[i]) mCells[i]->ShowPvpInfo(static_cast<MysteriousManInfo*>(mGoodsArray->objectAtIndex(i)));
    }
}

void cvPvpDuihuanLayer::OnBtnClose(eng::Ref*) {
    removeFromParent();
}

void cvPvpDuihuanLayer::OnBtnUpdata(eng::Ref*) {
    const std::string message = FormatUiTextKey("UI_BUY_GOODSYIN_TIPCOST_SLXK", {kRefreshCost});
    // The cast turns a member function of this class into the box's general callback type. That
    // holds only because the target passed along with it is this same object.
    ConfirmBox::ShowConfirm(message, UiText("UI_Game_ExitYes"), UiText("UI_Game_ExitNo"), this,
                            static_cast<ConfirmBox::ConfirmCallback>(&cvPvpDuihuanLayer::ToStarShuaxin), nullptr);
}

void cvPvpDuihuanLayer::ToStarShuaxin(bool yes, eng::Ref*) {
    // The box reports both answers here, and a refusal must end before anything is requested.
    if (!yes) return;
    if (kxPlayer* player = ScreenKit::Player()) player->ExpectMysteriousListing(kShopType);
    kxMainSys::OnRequestMysteriousRefresh(kShopType);
}
