/*
 * Runs the arena screen on top of state that outlives it. The pool of role ids and the cooldown
 * are static, so they survive closing the screen and can be changed while none is open. On
 * opening, the pool is filled from the player's role cache or requested, RefreMatchRole maps pool
 * entries to rows by index, and endTime is set. From then on each call of UpdataCoolingTime
 * compares endTime with the given time and switches the rows' buttons, and OnBtnRefresh picks the
 * free or the paid request from that result.
 */
#include "screens/arena/cvPvpLayer.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "battle/view/BattleScreens.h"
#include "battle/view/cvBattleSys.h"
#include "core/kxMainSys.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "screens/arena/ArenaScreens.h"
#include "screens/arena/cvPlayerLineLayer.h"
#include "state/entity/cvRoleCache.h"
#include "state/entity/kxPlayer.h"
#include "ui/ScreenKit.h"
#include "ui/kxLoadingControl.h"

KX_REGISTER_LOADER("cvPvpLayer", cvPvpLayerLoader)

std::vector<int> cvPvpLayer::m_vecMatchRole;
// Set from CoolingEnd when the screen loads and in GetTime. The tick reads this stored value, so a
// changed refresh time has no effect on the clock until one of those runs again.
long cvPvpLayer::endTime = 0;
// A separate flag is needed because the stored refresh time can be 0, which would otherwise match
// a player who has never refreshed.
bool cvPvpLayer::m_paidOff = false;
long cvPvpLayer::m_paidRefreshTime = 0;

namespace {

const char* const kRowMembers[cvPvpLayer::kRowCount] = {"mCcbPlayer1", "mCcbPlayer2", "mCcbPlayer3", "mCcbPlayer4",
                                                         "mCcbPlayer5"};
constexpr const char* kSheet = "img/ui/pvp40/pvpjiemian40.plist";

// Used wherever the pool is short or the user wants other opponents. The mask goes up before the
// request, so it is already there when the reply comes.
void askForMatchList() {
    kxLoadingControl::CreateMask();
    cvBattleSys::OnRequestBattlePP();
}

}  // namespace

cvPvpLayer* cvPvpLayer::create() { return kxNewScreen<cvPvpLayer>(); }

cvPvpLayer::~cvPvpLayer() {
    kxReleaseMembers(mBtnRank, mBtnDui, mNodeScr, mLabMyRank, mLabFight, mLabSyCount, mLabMaxCount, mLabTime,
                     mSprChongzhi, mSprHuan);
    for (cvPlayerLineLayer*& row : mRows) kxReleaseMembers(row);
    // The sheet's frames are dropped with the screen, while the static pool and cooldown stay.
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
}

bool cvPvpLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvPvpLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    if (BindRootNode(name, node) || KX_BIND(name, node, mBtnRank) || KX_BIND(name, node, mBtnDui) ||
        KX_BIND(name, node, mNodeScr) || KX_BIND(name, node, mLabMyRank) || KX_BIND(name, node, mLabFight) ||
        KX_BIND(name, node, mLabSyCount) || KX_BIND(name, node, mLabMaxCount) || KX_BIND(name, node, mLabTime) ||
        KX_BIND(name, node, mSprChongzhi) || KX_BIND(name, node, mSprHuan)) {
        return true;
    }
    for (int i = 0; i < kRowCount; ++i) {
        if (KX_BIND_MEMBER(name, kRowMembers[i], node, mRows[i])) return true;
    }
    return false;
}

eng::MenuSelector cvPvpLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnRank", &cvPvpLayer::OnBtnRank);
    KX_MENU_SELECTOR(name, "OnBtnDui", &cvPvpLayer::OnBtnDui);
    KX_MENU_SELECTOR(name, "OnBtnRefresh", &cvPvpLayer::OnBtnRefresh);
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvPvpLayer::OnBtnClose);
    KX_MENU_SELECTOR(name, "OnBtnGoEmbattle", &cvPvpLayer::OnBtnGoEmbattle);
    KX_MENU_SELECTOR(name, "OnBtnPvpLog", &cvPvpLayer::OnBtnPvpLog);
    return nullptr;
}

eng::ControlSelector cvPvpLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvPvpLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    // This has to come first: UpdateMatchRoleList may send a request and raise a new mask, which
    // would be taken down at once if the order were reversed.
    kxLoadingControl::RemoveMask();
    SetToVisiblePos(mRootNode);
    UpdateMatchRoleList();
    UpdatePvpUI();
    for (eng::MenuItemImage* button : {mBtnDui, mBtnRank}) {
        if (!button) continue;
        button->setEnabled(true);
        button->unselected();
    }
    endTime = CoolingEnd();
}

// --- the pool

void cvPvpLayer::ClearMatchRole() { m_vecMatchRole.clear(); }

void cvPvpLayer::AddMatchRoleList(int roleId) {
    if (m_vecMatchRole.size() < static_cast<size_t>(kPoolSize)) m_vecMatchRole.push_back(roleId);
}

void cvPvpLayer::RemoveMatchRoleById(int roleId) {
    auto found = std::find(m_vecMatchRole.begin(), m_vecMatchRole.end(), roleId);
    // An unknown id removes nothing, but the size check still runs. Removing one of five leaves
    // four, so a normal removal leads to a request.
    if (found != m_vecMatchRole.end()) m_vecMatchRole.erase(found);
    if (m_vecMatchRole.size() < static_cast<size_t>(kPoolSize)) askForMatchList();
}

long cvPvpLayer::CoolingEnd() {
    kxPlayer* player = ScreenKit::Player();
    const long refreshed = player ? player->getPvpRefreshTime() : 0;
    // With a refresh at 1000 the cooldown ends at 1900. A paid refresh stores 1000, so the end
    // becomes 1000 and has already passed. When the refresh time later changes to 5000 it no
    // longer matches, and the end is 5900 without any need to clear m_paidOff.
    if (m_paidOff && m_paidRefreshTime == refreshed) return refreshed;
    return refreshed + kCooldownSeconds;
}

void cvPvpLayer::GetTime() {
    // The paid refresh ends the cooldown that began at the player's last
    // refresh; a later refresh time starts a new one.
    kxPlayer* player = ScreenKit::Player();
    m_paidOff = true;
    m_paidRefreshTime = player ? player->getPvpRefreshTime() : 0;
    // Must follow the two assignments above, since CoolingEnd reads both of them.
    endTime = CoolingEnd();
}

void cvPvpLayer::ResetArena() {
    m_vecMatchRole.clear();
    endTime = 0;
    m_paidOff = false;
    m_paidRefreshTime = 0;
}

// --- the screen

void cvPvpLayer::UpdateMatchRoleList() {
    kxPlayer* player = ScreenKit::Player();
    // The cache is used only for an empty pool. A pool with one to four ids is not topped up from
    // it, which avoids adding an id twice, and the request below covers the gap.
    if (m_vecMatchRole.empty() && player) {
        const int count = player->GetRoleCacheCount();
        for (int i = 0; i < count && m_vecMatchRole.size() < static_cast<size_t>(kPoolSize); ++i) {
            cvRoleCache* role = player->GetRoleCacheByIndex(i);
            if (!role || role->getRoleId() == player->getRoleId()) continue;
            m_vecMatchRole.push_back(role->getRoleId());
        }
    }
    if (m_vecMatchRole.size() < static_cast<size_t>(kPoolSize)) askForMatchList();
    // Shows what the pool holds now, without waiting for the reply to a request.
    RefreMatchRole();
}

void cvPvpLayer::RefreMatchRole() {
    // Hiding every row first means that rows without a pool entry stay hidden when the pool has
    // shrunk.
    for (cvPlayerLineLayer* row : mRows) {
        if (row) row->setVisible(false);
    }
    kxPlayer* player = ScreenKit::Player();
    if (!player) return;
    for (size_t i = 0; i < m_vecMatchRole.size() && i < static_cast<size_t>(kRowCount); ++i) {
        cvRoleCache* role = player->GetRoleCacheById(m_vecMatchRole[i]);
        cvPlayerLineLayer* row = mRows[i];
        // A role missing from the cache leaves its own row hidden; later opponents do not move up,
        // so row i always belongs to pool entry i.
        if (!role || !row) continue;
        row->setVisible(true);
        row->Update(role);
    }
}

void cvPvpLayer::UpdatePvpUI() {
    // For example, 3 challenges made leave 7, and 12 made leave 0. Without a player the labels
    // keep their text, and RefreMatchRole then hides all the rows.
    if (kxPlayer* player = ScreenKit::Player()) {
        // Never below 0, however many challenges the server counts.
        const int left = std::max(0, kChallengesPerDay - player->getChallenge());
        if (mLabSyCount) mLabSyCount->setString(std::to_string(left));
        // This label shows the honour value, whatever its name suggests.
        if (mLabMyRank) mLabMyRank->setString(std::to_string(player->getHonor()));
        if (mLabFight) mLabFight->setString(std::to_string(player->getPower()));
    }
    RefreMatchRole();
}

void cvPvpLayer::UpdataCoolingTime(long now) {
    // With endTime 1900 and now 1000 this gives 900. It turns negative once the cooldown is over;
    // only the displayed time is held at 0, while OnBtnRefresh tests for a value above 0.
    mCoolingTime = static_cast<int>(endTime - now);
    const bool cooling = mCoolingTime > 0;
    for (cvPlayerLineLayer* row : mRows) {
        if (row) row->SetBtnTouch(!cooling);
    }
    if (mSprChongzhi) mSprChongzhi->setVisible(cooling);
    if (mSprHuan) mSprHuan->setVisible(!cooling);
    if (mLabTime) mLabTime->setString(arena_screens::MinutesSeconds(cooling ? mCoolingTime : 0));
}

void cvPvpLayer::OnBtnRank(eng::Ref*) {
    battle_screens::OpenByName("cvRankListLayer");
}

void cvPvpLayer::OnBtnDui(eng::Ref*) {
    battle_screens::OpenByName("cvPvpDuihuanLayer");
}

void cvPvpLayer::OnBtnRefresh(eng::Ref*) {
    // Decided by the last tick, not by a fresh look at the clock. During a cooldown only the paid
    // request is sent, and the opponents stay the same until a match list is requested.
    if (mCoolingTime > 0) {
        kxMainSys::OnRequestPvpUpdata();
        return;
    }
    askForMatchList();
}

void cvPvpLayer::OnBtnClose(eng::Ref*) {
    removeFromParent();
}

void cvPvpLayer::OnBtnGoEmbattle(eng::Ref*) {
    battle_screens::OpenByName("cvCardLayoutLayer");
}

void cvPvpLayer::OnBtnPvpLog(eng::Ref*) {
    battle_screens::OpenByName("cvPvpBattleLogLayer");
}

void cvPvpLayer::OnClickBtnCallfunc(eng::Ref* sender, int type) {
    eng::Node* widget = dynamic_cast<eng::Node*>(sender);
    const int roleId = widget ? arena_screens::IdOf(widget) : 0;
    // A sender that is not a node gives role id 0, which is never challenged.
    if (type == 2 && roleId != 0) cvPlayerLineLayer::Challenge(roleId);
}
