/*
 * The store screen has a goods tab, which pages through kxStoreSys::mStoreList a handful of cells
 * at a time, and a draw tab with four lottery buttons. Draw replies first collect pet ids in
 * OnChoukaSeverCallfun; ShowChouKaResult then empties that list into a one-card or five-card
 * result screen. A repeating timer runs ShowFreeTime, which works out free draws and cooldowns
 * from the player's lottery records and the server clock. GuideLoop leads the tutorial through the
 * same buttons.
 */
#include "screens/shop/cvStore40Layer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/table/CXmlReader.h"
#include "base/table/LotteryTable_s.h"
#include "core/kxMainSys.h"
#include "core/kxServerClock.h"
#include "engine/Array.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "screens/home/cvBaseMainViewLayer.h"
#include "screens/shop/StoreInfo.h"
#include "screens/shop/cvShopScreens.h"
#include "screens/shop/cvStoreDaojuLayer.h"
#include "screens/shop/kxStoreSys.h"
#include "screens/spirit/cvChouKa5LianLayer.h"
#include "screens/spirit/cvChouKaLayer.h"
#include "screens/spirit/cvChouKaScreens.h"
#include "state/entity/kxLottery.h"
#include "state/entity/kxPlayer.h"
#include "ui/GuideManager.h"
#include "ui/UiText.h"
#include "ui/UiTextFormat.h"
#include "ui/cvGuideProcessChecker.h"
#include "ui/kxArmatureFileUse.h"
#include "ui/kxLoadingControl.h"
#include "ui/kxUIMgr.h"
#include "ui/widget/cvLoadCardResource.h"

KX_REGISTER_LOADER("cvStore40Layer", cvStore40LayerLoader)

constexpr int cvStore40Layer::kLotteries[4];

namespace {

using S = cvShopScreens;

// Entry i names the button kept in mBtnChouKa[i], and Draw uses the same index into kLotteries, so
// the three orders must agree.
const char* const kDrawMembers[4] = {"mBtnChouKa_1", "mBtnChouKa_2", "mBtnChouKa_3", "mBtnChouKa_4"};
const char* const kCellMembers[cvStore40Layer::kCells] = {"mCccbdaoju1", "mCccbdaoju2", "mCccbdaoju3",
                                                         "mCccbdaoju4", "mCccbdaoju5", "mCccbdaoju6"};

// Lottery table types.
constexpr int kOrdinary = 1;
// Together with a zero or non-zero cooldown_time, the two types select which of the four price
// labels a lottery row fills in ShowFreeTime.
constexpr int kSpecial = 0;

void enable(eng::MenuItemImage* item, bool enabled) {
    if (item) item->setEnabled(enabled);
}

// A tab button: selected and disabled while its tab is shown.
void markTab(eng::MenuItemImage* item, bool shown) {
    if (!item) return;
    item->setEnabled(!shown);
    if (shown) {
        item->selected();
    } else {
        item->unselected();
    }
}

// Rounds up, so a started unit counts whole: 61 s in minutes is 2, 60 s is 1. Negative times round
// towards zero: -90 s gives -1.
int ceilOf(long long seconds, float unit) { return static_cast<int>(std::ceil(static_cast<float>(seconds) / unit)); }

}  // namespace

cvStore40Layer* cvStore40Layer::create() { return kxNewScreen<cvStore40Layer>(); }

cvStore40Layer::~cvStore40Layer() {
    kxReleaseMembers(mZhaoHuanNode, mShopScroll, mNodeNum, mBtnCallUp, mBtnProperty, mBtnGiftBag, mBtnLeft, mBtnRight,
                     mBtnClose, mLabLeftNum, mLabRightNum, mTextCopper, mTextGold, mNodeAniPos, mNodeTitle, mNodeMoney,
                     mNodePos, mLabYibanFree, mLabTeshuFree, mLabCishu, mLabFreeCost, mLabFreeCost1, mLabMoneyCost,
                     mLabMoneyCost1);
    for (eng::MenuItemImage*& item : mBtnChouKa) kxReleaseMembers(item);
    for (cvStoreDaojuLayer*& cell : mCccbdaoju) kxReleaseMembers(cell);
    // The flag is set only once onLayoutLoaded has taken both uses; a layer destroyed before that
    // must not give back uses it never took.
    if (mArmaturesUsed) {
        kxArmatureFileUse::Release(cvChouKaScreens::kCardFile);
        kxArmatureFileUse::Release(cvChouKaScreens::kFiveCardFile);
    }
}

bool cvStore40Layer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvStore40Layer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    // Buttons and cells sit in arrays, so they are matched through the name tables; the remaining
    // members are bound one by one below.
    for (int i = 0; i < 4; ++i) {
        if (KX_BIND_MEMBER(name, kDrawMembers[i], node, mBtnChouKa[i])) return true;
    }
    for (int i = 0; i < kCells; ++i) {
        if (KX_BIND_MEMBER(name, kCellMembers[i], node, mCccbdaoju[i])) return true;
    }
    return BindRootNode(name, node) || KX_BIND(name, node, mZhaoHuanNode) || KX_BIND(name, node, mShopScroll) ||
           KX_BIND(name, node, mNodeNum) || KX_BIND(name, node, mBtnCallUp) || KX_BIND(name, node, mBtnProperty) ||
           KX_BIND(name, node, mBtnGiftBag) || KX_BIND(name, node, mBtnLeft) || KX_BIND(name, node, mBtnRight) ||
           KX_BIND(name, node, mBtnClose) || KX_BIND(name, node, mLabLeftNum) || KX_BIND(name, node, mLabRightNum) ||
           KX_BIND(name, node, mTextCopper) || KX_BIND(name, node, mTextGold) || KX_BIND(name, node, mNodeAniPos) ||
           KX_BIND(name, node, mNodeTitle) || KX_BIND(name, node, mNodeMoney) || KX_BIND(name, node, mNodePos) ||
           KX_BIND(name, node, mLabYibanFree) || KX_BIND(name, node, mLabTeshuFree) || KX_BIND(name, node, mLabCishu) ||
           KX_BIND(name, node, mLabFreeCost) || KX_BIND(name, node, mLabFreeCost1) ||
           KX_BIND(name, node, mLabMoneyCost) || KX_BIND(name, node, mLabMoneyCost1);
}

eng::MenuSelector cvStore40Layer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnChouKa_1", &cvStore40Layer::OnBtnChouKa_1);
    KX_MENU_SELECTOR(name, "OnBtnChouKa_2", &cvStore40Layer::OnBtnChouKa_2);
    KX_MENU_SELECTOR(name, "OnBtnChouKa_3", &cvStore40Layer::OnBtnChouKa_3);
    KX_MENU_SELECTOR(name, "OnBtnChouKa_4", &cvStore40Layer::OnBtnChouKa_4);
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvStore40Layer::OnBtnClose);
    KX_MENU_SELECTOR(name, "OnBtnCallUp", &cvStore40Layer::OnBtnCallUp);
    KX_MENU_SELECTOR(name, "OnBtnProperty", &cvStore40Layer::OnBtnProperty);
    KX_MENU_SELECTOR(name, "OnBtnGiftBag", &cvStore40Layer::OnBtnGiftBag);
    KX_MENU_SELECTOR(name, "OnBtnRight", &cvStore40Layer::OnBtnRight);
    KX_MENU_SELECTOR(name, "OnBtnLeft", &cvStore40Layer::OnBtnLeft);
    return nullptr;
}

eng::ControlSelector cvStore40Layer::resolveControlSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_CONTROL_SELECTOR(name, "OnBtnAddPay", &cvStore40Layer::OnBtnAddPay);
    return nullptr;
}

void cvStore40Layer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    if (mRootNode) SetToVisiblePos(mRootNode);
    // The other two tab handlers leave this button alone, so it stays disabled when the player
    // switches tabs.
    enable(mBtnGiftBag, false);
    schedule(eng::scheduleSelector(&cvStore40Layer::OnScheduleTime), kTimerInterval);
    cvLoadCardResource::LoadEquipmentResource();
    cvLoadCardResource::LoadHunYuItemResource();
    cvLoadCardResource::LoadGoodsItemResource();
    mPage = 1;
    markTab(mBtnProperty, true);
    // The list has to be filled before showGoods counts its entries and fills the cells.
    kxStoreSys::initStoreList();
    showGoods();
    // The result screens play these; counted, so neither removes what the other uses.
    kxArmatureFileUse::Use(cvChouKaScreens::kCardFile);
    kxArmatureFileUse::Use(cvChouKaScreens::kFiveCardFile);
    mArmaturesUsed = true;
    RegisterGuide(0);
}

// --- goods pages

void cvStore40Layer::showGoods() {
    ShowMoney();
    eng::Array* list = kxStoreSys::mStoreList;
    const int n = list ? static_cast<int>(list->count()) : 0;
    // Page 1 is tested first, so when it is also the last page the right button is enabled here
    // and turned off again by the single-page test below.
    if (mPage == 1) {
        enable(mBtnLeft, false);
        enable(mBtnRight, true);
    } else if (mPage == mPageCount) {
        enable(mBtnLeft, true);
        enable(mBtnRight, false);
    } else {
        enable(mBtnLeft, true);
        enable(mBtnRight, true);
    }
    const int rest = n % kCells;
    // A partly filled page counts as a page: with six cells, 14 entries give 2 + 1 = 3 pages, 12
    // give 2, and none give 0.
    mPageCount = n / kCells + (rest == 0 ? 0 : 1);
    if (n == 0) {
        // An empty list: no cell, no paging.
        for (cvStoreDaojuLayer* cell : mCccbdaoju) S::Show(cell, false);
        enable(mBtnLeft, false);
        enable(mBtnRight, false);
    } else {
        // Only the last page can be short: 14 entries fill six cells on pages 1 and 2, and rest =
        // 2 on page 3.
        const int shown = (rest == 0 || mPage < mPageCount) ? kCells : rest;
        for (int k = 0; k < kCells; ++k) {
            if (k < shown) {
                // Pages count from 1 and entries from 0: page 3, cell 1 is entry (3 - 1) x 6 + 1 =
                // 13, the last of 14.
                FillCell(k, static_cast<unsigned int>((mPage - 1) * kCells + k));
            } else if (mCccbdaoju[k]) {
                mCccbdaoju[k]->setVisible(false);
            }
        }
        if (mPageCount == 1) {
            enable(mBtnLeft, false);
            enable(mBtnRight, false);
        }
    }
    S::SetNumber(mLabRightNum, mPageCount);
}

void cvStore40Layer::FillCell(int cell, unsigned int entry) {
    cvStoreDaojuLayer* line = mCccbdaoju[cell];
    auto* info = kxStoreSys::mStoreList ? dynamic_cast<StoreInfo*>(kxStoreSys::mStoreList->objectAtIndex(entry)) : nullptr;
    if (!line) return;
    // A cell whose entry is not a StoreInfo is hidden, so it does not keep showing the goods of
    // the page before.
    line->setVisible(info != nullptr);
    if (!info) return;
    line->showGoodsIndo(info, cell);
    line->SetDataInfo(info->getStorePropId());
}

void cvStore40Layer::ShowPage() {
    // The left label changes only here, when the player turns a page; showGoods writes the page
    // count on the right.
    S::SetNumber(mLabLeftNum, mPage);
    showGoods();
}

void cvStore40Layer::OnBtnLeft(eng::Ref*) {
    mPage = std::max(1, mPage - 1);
    ShowPage();
}

void cvStore40Layer::OnBtnRight(eng::Ref*) {
    // On page 3 of 3 this gives min(4, 3) = 3. The outer max matters for an empty list, where a
    // page count of 0 would otherwise make the page 0.
    mPage = std::max(1, std::min(mPage + 1, mPageCount));
    ShowPage();
}

void cvStore40Layer::ShowMoney() {
    kxPlayer* player = S::Player();
    if (!player) return;
    // Mind the pairing: getGold goes to mTextCopper, and getMoney to mTextGold.
    S::SetNumber(mTextCopper, player->getGold());
    S::SetNumber(mTextGold, player->getMoney());
}

// --- tabs

void cvStore40Layer::OnBtnCallUp(eng::Ref*) {
    S::Show(mZhaoHuanNode, true);
    S::Show(mShopScroll, false);
    S::Show(mNodeNum, false);
    markTab(mBtnCallUp, true);
    markTab(mBtnProperty, false);
    // Refreshes the draw labels at once instead of leaving them until the next timer tick.
    ShowFreeTime();
}

void cvStore40Layer::OnBtnProperty(eng::Ref*) {
    // The cells are not refilled here, so the tab returns on the page last shown.
    S::Show(mNodeNum, true);
    S::Show(mShopScroll, true);
    S::Show(mZhaoHuanNode, false);
    markTab(mBtnCallUp, false);
    markTab(mBtnProperty, true);
}

void cvStore40Layer::OnBtnGiftBag(eng::Ref*) {
    S::Show(mZhaoHuanNode, false);
    S::Show(mShopScroll, false);
    S::Show(mNodeNum, true);
    markTab(mBtnCallUp, false);
    markTab(mBtnProperty, false);
    markTab(mBtnGiftBag, true);
}

void cvStore40Layer::OnBtnClose(eng::Ref*) {
    retain();  // the closing may drop the last reference; the tutorial step follows it
    removeFromParent();
    release();
}

void cvStore40Layer::OnBtnAddPay(eng::Ref*, unsigned int) {
    kxUIMgr::OpenByClassName("cvStorePayLayer");
}

// --- draws

void cvStore40Layer::Draw(int button, bool mask) {
    PlayEffect(kDrawSound);
    // The first and third buttons ask for the mask, the second and fourth do not. It stays up
    // until ShowChouKaResult removes it.
    const bool sent = kxMainSys::OnRequestLottery(kLotteries[button]);
    // A request that did not go out gets no answer: no mask to wait on it.
    if (mask && sent) kxLoadingControl::CreateMask();
}

void cvStore40Layer::OnBtnChouKa_1(eng::Ref*) {
    Draw(0, true);
}

void cvStore40Layer::OnBtnChouKa_2(eng::Ref*) {
    Draw(1, false);
}

void cvStore40Layer::OnBtnChouKa_3(eng::Ref*) {
    Draw(2, true);
}

void cvStore40Layer::OnBtnChouKa_4(eng::Ref*) {
    Draw(3, false);
}

void cvStore40Layer::OnChoukaSeverCallfun(int, const std::vector<int>& ids) {
    ShowMoney();
    // Ids are appended, so replies that arrive before the result is shown end up together in one
    // result.
    mChoukaPetIds.insert(mChoukaPetIds.end(), ids.begin(), ids.end());
}

void cvStore40Layer::ShowChouKaResult() {
    // Removed before the empty check, so a result without pets still gives the screen back to the
    // player.
    kxLoadingControl::RemoveMask();
    if (mChoukaPetIds.empty()) return;
    const std::vector<int32_t> ids = mChoukaPetIds;
    // Emptied before the result screen opens, so the next draw starts from a clean list; the local
    // copy is what gets shown.
    mChoukaPetIds.clear();
    // A single id opens the one-card screen; any larger number opens the five-card one.
    if (ids.size() == 1) {
        cvChouKaLayer::CreateChouKaLayerAndShowAni(ids);
    } else {
        cvChouKa5LianLayer::CreateChouKaLayerAndShowAni(ids);
    }
}

void cvStore40Layer::OnScheduleTime(float) {
    ShowFreeTime();
}

// --- free draws

void cvStore40Layer::ShowTip() {
    cvBaseMainViewLayer* home = kxUIMgr::FindUI<cvBaseMainViewLayer>();
    if (!mNodePos || !home) return;
    // One ShowFreeTime pass can get here more than once, so the tagged tip is removed before
    // another is added.
    mNodePos->removeChildByTag(kTipTag);
    home->ShowAniTip(mNodePos);
}

void cvStore40Layer::ShowFreeTime() {
    // The tip is taken down on every pass and comes back only if a free draw is found ready, so it
    // goes away once the draw is used.
    if (mNodePos) mNodePos->removeChildByTag(kTipTag);
    const long long serverNow = kxServerClock::Now();
    kxPlayer* player = S::Player();
    eng::Array* records = player ? player->getChoukaArray() : nullptr;
    // Without records the labels keep their present text.
    if (!records || records->count() == 0) return;
    CXmlReader* tables = CXmlReader::GetInstance();
    for (eng::Ref* object : *records) {
        auto* lottery = dynamic_cast<kxLottery*>(object);
        const LotteryTable_s* row = lottery ? tables->GetLotteryTable(lottery->getSysId()) : nullptr;
        if (!row) continue;
        const bool cooldown = row->cooldown_time != 0;
        // The cooldown is in minutes, the times in seconds. A last draw at 1000 with a cooldown of
        // 10 ends at 1600: at 1480 there are 120 s left, at 1700 the result is -100 and the draw
        // is ready. The 60LL keeps the sum in 64 bits.
        const long long left = static_cast<long long>(lottery->getLasttime()) + row->cooldown_time * 60LL - serverNow;
        const int freeLeft = row->free_max - lottery->getFreecount();
        // A row with a cooldown is the draw that can be free, and its numbers are kept in members
        // for the lines after the loop. A row without one only has its price shown.
        if (row->type == kOrdinary && cooldown) {
            mYibanFreeLeft = freeLeft;
            S::Show(mLabYibanFree, freeLeft != 0);
            mYibanLeft = left;
            mYibanPrice = row->price;
            // Free needs both an expired cooldown and a free draw left: with free_max 5 and 5
            // used, freeLeft is 0 and the price stays.
            if (left <= 0 && freeLeft != 0) {
                S::SetText(mLabFreeCost, UiText("CHOU_KA_FREE"));
                ShowTip();
            } else {
                S::SetText(mLabFreeCost, FormatUiTextKey("HOW_MUCH_ONE", {row->price}));
            }
        } else if (row->type == kOrdinary) {
            S::SetText(mLabFreeCost1, FormatUiTextKey("HOW_MUCH_WU", {row->price}));
        } else if (row->type == kSpecial && cooldown) {
            mTeshuFreeLeft = freeLeft;
            mTeshuLeft = left;
            mTeshuPrice = row->price;
            if (left > 0) {
                S::SetText(mLabMoneyCost, FormatUiTextKey("HOW_MUCH_ONE", {row->price}));
            } else {
                // Written even when no free draw is left; the check of mTeshuFreeLeft after the
                // loop then puts the price back, so that check has to come later.
                S::SetText(mLabMoneyCost, UiText("CHOU_KA_FREE"));
                if (freeLeft != 0) ShowTip();
            }
        } else if (row->type == kSpecial) {
            S::SetText(mLabMoneyCost1, FormatUiTextKey("HOW_MUCH_WU", {row->price}));
        }
    }
    // Hours are rounded up: 5400 s left reads 2, and an expired cooldown reads 0.
    S::SetText(mLabTeshuFree, FormatUiTextKey("DUOSHAO_FEN_FREE_HOURS", {mTeshuLeft > 0 ? ceilOf(mTeshuLeft, 3600.0f) : 0}));
    // 90 s left reads 2 minutes. An expired cooldown can come out negative, so the text clamps it
    // to 0.
    const int minutes = ceilOf(mYibanLeft, 60.0f);
    S::SetText(mLabYibanFree, FormatUiTextKey("DUOSHAO_FEN_FREE", {std::max(0, minutes)}));
    S::SetNumber(mLabCishu, mYibanFreeLeft);
    if (mTeshuFreeLeft == 0) S::SetText(mLabMoneyCost, FormatUiTextKey("HOW_MUCH_ONE", {mTeshuPrice}));
    // Any positive time rounds up to at least 1 minute, so minutes <= 0 holds exactly when the
    // cooldown is over, and the label agrees with the one set in the loop.
    if (minutes <= 0 && mYibanFreeLeft != 0) {
        S::SetText(mLabFreeCost, UiText("CHOU_KA_FREE"));
        ShowTip();
    } else {
        S::SetText(mLabFreeCost, FormatUiTextKey("HOW_MUCH_ONE", {mYibanPrice}));
    }
}

// --- tutorial

void cvStore40Layer::GuideLoop(int step) {
    cvGuideProcessChecker* checker = cvGuideProcessChecker::GetInst();
    GuideManager* guide = GuideManager::GetInst();
    // Each case either points the guide at a button or jumps to another step. The numbers 1004 and
    // -1 handed to GreateGuide have no case, so GuideLoop does nothing for them.
    switch (step) {
        case 0:
            // Starts once process 1 is finished and at least one of 108001 and 108002 is not; with
            // both finished the tutorial stays off.
            if (checker->IsCheckIfProcessFinish(1) &&
                !(checker->IsCheckIfProcessFinish(108001) && checker->IsCheckIfProcessFinish(108002))) {
                GuideLoop(1001);
            }
            break;
        case 1001:
            GuideStepLater(1002);
            break;
        case 1002:
            guide->GreateGuide(this, mBtnCallUp, eng::menuSelector(&cvStore40Layer::OnBtnCallUp), 1005);
            break;
        case 1003:
            guide->GreateGuide(this, mBtnChouKa[0], eng::menuSelector(&cvStore40Layer::OnBtnChouKa_1), 1004);
            break;
        case 1005:
            // Picks up where the player stopped: the first draw button while 108001 is open, the
            // third while only 108002 is, and the close button when both are finished.
            if (!checker->IsCheckIfProcessFinish(108001)) {
                GuideLoop(1003);
            } else if (!checker->IsCheckIfProcessFinish(108002)) {
                GuideLoop(1006);
            } else {
                checker->AddProcessTag(108002);
                GuideLoop(1201);
            }
            break;
        case 1006:
            guide->GreateGuide(this, mBtnChouKa[2], eng::menuSelector(&cvStore40Layer::OnBtnChouKa_3), -1);
            break;
        case 1201:
            guide->GreateGuide(this, mBtnClose, eng::menuSelector(&cvStore40Layer::OnBtnClose), 1202);
            break;
        case 1202:
            // The tutorial goes on in the main view, after the step that guides the player to
            // close this screen.
            guide->ExecuteGuide("cvBaseMainViewLayer", 0);
            break;
        default:
            break;
    }
}
