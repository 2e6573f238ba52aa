/*
 * Fills the merchant's cells from the offers the player object holds and asks the server for a
 * fresh list. Loading the layout sends the unpaid request and then draws what is already held; the
 * refresh button first asks for confirmation, and a yes sends the paid request. Both requests pass
 * through RequestListing, which does not redraw: GetUpdataArrat does that, setting each bound cell
 * anew.
 */
#include "screens/merchant/cvMysteriousBusinessmanLayer.h"

#include <string>

#include "core/kxMainSys.h"
#include "core/kxServerClock.h"
#include "engine/Array.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "screens/merchant/cvMysteriousLineLayer.h"
#include "state/entity/MysteriousManInfo.h"
#include "state/entity/kxPlayer.h"
#include "ui/ConfirmBox.h"
#include "ui/ScreenKit.h"
#include "ui/UiText.h"
#include "ui/UiTextFormat.h"

KX_REGISTER_LOADER("cvMysteriousBusinessmanLayer", cvMysteriousBusinessmanLayerLoader)

namespace {

const char* const kCellMembers[cvMysteriousBusinessmanLayer::kCellCount] = {
    "mCcbGoods1", "mCcbGoods2", "mCcbGoods3", "mCcbGoods4", "mCcbGoods5", "mCcbGoods6", "mCcbGoods7", "mCcbGoods8"};

}  // namespace

cvMysteriousBusinessmanLayer* cvMysteriousBusinessmanLayer::create() {
    return kxNewScreen<cvMysteriousBusinessmanLayer>();
}

cvMysteriousBusinessmanLayer::~cvMysteriousBusinessmanLayer() {
    kxReleaseMembers(mLabTime, mBtnShuaXin, mOffers);
    for (cvMysteriousLineLayer*& cell : mCells) kxReleaseMembers(cell);
}

bool cvMysteriousBusinessmanLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvMysteriousBusinessmanLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    if (BindRootNode(name, node) || KX_BIND(name, node, mLabTime) || KX_BIND(name, node, mBtnShuaXin)) {
        return true;
    }
    for (int i = 0; i < kCellCount; ++i) {
        if (KX_BIND_MEMBER(name, kCellMembers[i], node, mCells[i])) return true;
    }
    return false;
}

eng::MenuSelector cvMysteriousBusinessmanLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvMysteriousBusinessmanLayer::OnBtnClose);
    KX_MENU_SELECTOR(name, "OnBtnShuaXin", &cvMysteriousBusinessmanLayer::OnBtnShuaXin);
    return nullptr;
}

eng::ControlSelector cvMysteriousBusinessmanLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvMysteriousBusinessmanLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(mRootNode);
    RequestListing(false);
    GetUpdataArrat();
}

void cvMysteriousBusinessmanLayer::RequestListing(bool paid) {
    // The player object is told which shop's listing to expect before the request goes out, on the
    // paid and the unpaid path alike. Without a player the request is still sent.
    if (kxPlayer* player = ScreenKit::Player()) player->ExpectMysteriousListing(kShopType);
    if (paid) {
        kxMainSys::OnRequestMysteriousRefresh(kShopType);
    } else {
        kxMainSys::OnRequestMysteriousAutoRefresh(kShopType);
    }
}

// Each limit lies one hour below a restock, so the restock hour itself already points to the next
// one: 8 gives 9, but 9 gives 12. From 21 on the result wraps to 9, the next morning.
int cvMysteriousBusinessmanLayer::RestockHour(int hour) {
    if (hour <= 8) return 9;
    if (hour <= 11) return 12;
    if (hour <= 17) return 18;
    if (hour <= 20) return 21;
    return 9;
}

// The integer division raises the price one step after every second refresh: after 3 refreshes, 3
// / 2 is 1, so the next costs (1 + 1) * 20 = 40.
int cvMysteriousBusinessmanLayer::RefreshCost(int refreshes) { return (refreshes / 2 + 1) * kRefreshStep; }

void cvMysteriousBusinessmanLayer::GetUpdataArrat() {
    if (mLabTime) mLabTime->setString(std::to_string(RestockHour(kxServerClock::LocalNow().tm_hour)));
    kxPlayer* player = ScreenKit::Player();
    // Without a player an empty array stands in, so the count is 0 and the loop below hides every
    // bound cell. Offers past the eighth are not shown.
    eng::assignRetained(mOffers, player ? player->GetMysteriousGoodsByType(kShopType) : eng::Array::create());
    const unsigned int shown = mOffers->count();
    for (unsigned int i = 0; i < static_cast<unsigned int>(kCellCount); ++i) {
        cvMysteriousLineLayer* cell = mCells[i];
        if (!cell) continue;
        if (i < shown) {
            cell->setVisible(true);
            cell->ShowInfo(static_cast<MysteriousManInfo*>(mOffers->objectAtIndex(i)));
        } else {
            cell->setVisible(false);
            // Hiding alone would leave the former offer attached to the cell after the list has
            // shrunk.
            cell->SetDataInfo(nullptr);
        }
    }
}

void cvMysteriousBusinessmanLayer::OnBtnClose(eng::Ref*) {
    removeFromParent();
}

void cvMysteriousBusinessmanLayer::OnBtnShuaXin(eng::Ref*) {
    kxPlayer* player = ScreenKit::Player();
    const int refreshes = player ? player->getShuaXinNum() : 0;
    // The text takes three numbers in this order: the price, the refreshes so far and the step.
    // After 5 refreshes they are 60, 5 and 20.
    const std::string message = FormatUiTextKey(kRefreshKey, {RefreshCost(refreshes), refreshes, kRefreshStep});
    ConfirmBox::ShowConfirm(message, UiText("UI_Game_ExitYes"), UiText("UI_Game_ExitNo"), this,
                            static_cast<ConfirmBox::ConfirmCallback>(&cvMysteriousBusinessmanLayer::ToShuaxin),
                            nullptr);
}

void cvMysteriousBusinessmanLayer::ToShuaxin(bool yes, eng::Ref*) {
    // Only the shop type is sent; the price quoted in the question is not part of the request.
    if (yes) RequestListing(true);
}
