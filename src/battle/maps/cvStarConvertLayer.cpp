/*
 * Shows the exchange offers of one shop kind with the player's star money, and asks before a paid
 * refresh. Loading the layout requests the automatic refresh and then fills the screen from the
 * player's records; UpdataConvertArrat does the filling and can be called again whenever they
 * change. The refresh button only opens a question, and its callback sends the request.
 */
#include "battle/maps/cvStarConvertLayer.h"

#include <string>

#include "battle/maps/cvStarConvertLineLayer.h"
#include "core/kxMainSys.h"
#include "engine/Array.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "state/entity/MysteriousManInfo.h"
#include "state/entity/kxPlayer.h"
#include "ui/ConfirmBox.h"
#include "ui/ScreenKit.h"
#include "ui/TextFormat.h"
#include "ui/UiText.h"

KX_REGISTER_LOADER("cvStarConvertLayer", cvStarConvertLayerLoader)

int cvStarConvertLayer::RefreshPrice(int refreshes) { return refreshes / 2 * 20 + 20; }

cvStarConvertLayer* cvStarConvertLayer::create() {
    cvStarConvertLayer* screen = new cvStarConvertLayer;
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

cvStarConvertLayer::~cvStarConvertLayer() {
    eng::releaseAndClear(mOffers);
    eng::releaseAndClear(mLabNowStarNum);
    eng::releaseAndClear(mLabTime);
    eng::releaseAndClear(mBtnUpdata);
    cvStarConvertLineLayer** cells[] = {&mCcb1, &mCcb2, &mCcb3, &mCcb4, &mCcb5, &mCcb6, &mCcb7, &mCcb8};
    for (cvStarConvertLineLayer** cell : cells) eng::releaseAndClear(*cell);
}

bool cvStarConvertLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvStarConvertLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mLabNowStarNum) || KX_BIND(name, node, mLabTime) ||
           KX_BIND(name, node, mBtnUpdata) || KX_BIND(name, node, mCcb1) || KX_BIND(name, node, mCcb2) ||
           KX_BIND(name, node, mCcb3) || KX_BIND(name, node, mCcb4) || KX_BIND(name, node, mCcb5) ||
           KX_BIND(name, node, mCcb6) || KX_BIND(name, node, mCcb7) || KX_BIND(name, node, mCcb8);
}

eng::MenuSelector cvStarConvertLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvStarConvertLayer::OnBtnClose);
    KX_MENU_SELECTOR(name, "OnBtnUpdata", &cvStarConvertLayer::OnBtnUpdata);
    return nullptr;
}

eng::ControlSelector cvStarConvertLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvStarConvertLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    if (mRootNode) SetToVisiblePos(mRootNode);
    // The drawing that follows does not look at the outcome of this request; it takes the offers
    // the player holds at that moment.
    kxMainSys::OnRequestMysteriousAutoRefresh(kShopKind);
    UpdataConvertArrat();
}

// Index 0 is mCcb1. Callers test for null, which also covers a cell the layout did not bind.
cvStarConvertLineLayer* cvStarConvertLayer::Cell(int i) const {
    cvStarConvertLineLayer* const cells[kCells] = {mCcb1, mCcb2, mCcb3, mCcb4, mCcb5, mCcb6, mCcb7, mCcb8};
    return i >= 0 && i < kCells ? cells[i] : nullptr;
}

void cvStarConvertLayer::UpdataConvertArrat() {
    kxPlayer* player = ScreenKit::Player();
    if (mLabNowStarNum) mLabNowStarNum->setString(std::to_string(player ? player->getStarMoney() : 0));
    if (mLabTime) mLabTime->setString(std::to_string(kRefreshHour) + ":00");
    // The list is held until the next call replaces it or the screen is destroyed.
    eng::assignRetained(mOffers, player ? player->GetMysteriousGoodsByType(kShopKind) : nullptr);
    const int n = mOffers ? static_cast<int>(mOffers->count()) : 0;
    // With no offers the cells keep the state they had; the money and the hour above are already
    // up to date.
    if (n == 0) return;
    // Hiding all cells first clears those left over from a longer list: with five offers only
    // cells 0 to 4 are shown again.
    for (int i = 0; i < kCells; ++i) {
        if (cvStarConvertLineLayer* cell = Cell(i)) cell->setVisible(false);
    }
    // Offers beyond the last cell are not shown.
    for (int i = 0; i < n && i < kCells; ++i) {
        cvStarConvertLineLayer* cell = Cell(i);
        if (!cell) continue;
        cell->setVisible(true);
        cell->ShowConvertInfo(dynamic_cast<MysteriousManInfo*>(mOffers->objectAtIndex(static_cast<unsigned>(i))));
    }
}

void cvStarConvertLayer::OnBtnClose(eng::Ref*) {
    removeFromParent();
}

void cvStarConvertLayer::OnBtnUpdata(eng::Ref*) {
    kxPlayer* player = ScreenKit::Player();
    // The halving is an integer division, so the price rises at every second refresh: counts 0 and
    // 1 give 20, 2 and 3 give 40, 4 gives 60. Without a player the count is taken as 0.
    const int price = RefreshPrice(player ? player->getShuaXinNum() : 0);
    // The price serves the question's text only; the request sent later carries just the shop
    // kind.
    const std::string text = TextFormat::Format(UiText("UI_BUY_GOODSYIN_TIPCOST_SLXK"), {price});
    // The method pointer is cast to the box's general callback type, which holds because the
    // target passed with it is this screen.
    ConfirmBox::ShowConfirm(text, UiText("UI_Game_ExitYes"), UiText("UI_Game_ExitNo"), this,
                            static_cast<ConfirmBox::ConfirmCallback>(&cvStarConvertLayer::ToStarShuaxin), nullptr);
}

void cvStarConvertLayer::ToStarShuaxin(bool yes, eng::Ref*) {
    // A no sends nothing. After a yes the cells still show the old offers until UpdataConvertArrat
    // runs again.
    if (yes) kxMainSys::OnRequestMysteriousRefresh(kShopKind);
}
