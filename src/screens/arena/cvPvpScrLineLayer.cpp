/*
 * Fills one battle-log row from a fight record. ShowLog turns each of the record's two role ids
 * into a Side through sideOf, takes name, portrait and level from the opponent's Side, and works
 * out the outcome from the player's point of view. UpdateBtnData turns that outcome into one of
 * two pairs of sprites. The layout has to bind its nodes before ShowLog runs, since a null member
 * is simply skipped.
 */
#include "screens/arena/cvPvpScrLineLayer.h"

#include <algorithm>
#include <string>

#include "core/kxServerClock.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "screens/arena/ArenaScreens.h"
#include "state/entity/PvpleLog.h"
#include "state/entity/cvRoleCache.h"
#include "state/entity/kxPlayer.h"
#include "ui/ScreenKit.h"
#include "ui/kxUILayer.h"

KX_REGISTER_LOADER("cvPvpScrLineLayer", cvPvpScrLineLayerLoader)

namespace {

// One side of a fight as the row shows it.
struct Side {
    std::string name;
    int portrait = 0;
    int level = 0;
    cvRoleCache* cached = nullptr;
};

// The side of a role id: its cached summary, or the player himself; false
// when it is neither.
bool sideOf(kxPlayer* player, int roleId, Side& side) {
    // The cache is asked first, so the player's own id also takes its cached summary when there is
    // one. The live player is only the fallback, and cached is then null.
    side.cached = player->GetRoleCacheById(roleId);
    if (side.cached) {
        side.name = side.cached->getName();
        side.portrait = side.cached->getPortrait();
        side.level = side.cached->getLevel();
        return true;
    }
    if (roleId != player->getRoleId()) return false;
    side.name = player->getNickname();
    // The player's job number doubles as his portrait number.
    side.portrait = player->getJob();
    side.level = player->getLevel();
    return true;
}

}  // namespace

cvPvpScrLineLayer* cvPvpScrLineLayer::create() { return kxNewScreen<cvPvpScrLineLayer>(); }

cvPvpScrLineLayer::~cvPvpScrLineLayer() {
    kxReleaseMembers(mSprSheng, mSprJiang, mSprIcon, mSprWin, mSprshu, mLabName, mLabTime, mLabRank, mLabLv);
}

bool cvPvpScrLineLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mSprSheng) || KX_BIND(name, node, mSprJiang) ||
           KX_BIND(name, node, mSprIcon) || KX_BIND(name, node, mSprWin) || KX_BIND(name, node, mSprshu) ||
           KX_BIND(name, node, mLabName) || KX_BIND(name, node, mLabTime) || KX_BIND(name, node, mLabRank) ||
           KX_BIND(name, node, mLabLv);
}

eng::MenuSelector cvPvpScrLineLayer::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector cvPvpScrLineLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvPvpScrLineLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    kxUILayer::ReSortModalLayer();
}

int cvPvpScrLineLayer::MinutesSince(long long createTime, long long now) {
    // Both times count in seconds: 119 seconds give 1 minute. The clamp comes before the division,
    // so a creation time 90 seconds ahead gives 0 and not -1.
    return static_cast<int>(std::max(0LL, now - createTime) / 60);
}

void cvPvpScrLineLayer::ShowLog(PvpleLog* record) {
    if (!record) return;
    if (mLabTime) {
        mLabTime->setString(std::to_string(MinutesSince(record->getPvpleLogCreateTime(), kxServerClock::Now())));
    }
    kxPlayer* player = ScreenKit::Player();
    if (!player) return;
    Side attacker;
    Side defender;
    // Both ids must resolve before anything but the time is written; otherwise the row keeps its
    // other texts and sprites as they were.
    if (!sideOf(player, record->getPvpleLogAttackRoleId(), attacker)) return;
    if (!sideOf(player, record->getPvpleLogDefRoleId(), defender)) return;
    if (defender.cached && mLabRank) mLabRank->setString(std::to_string(defender.cached->getFightRank()));
    const bool attacked = record->getPvpleLogAttackRoleId() == player->getRoleId();
    // A result above 0 is a win for the attacker. With result 0, a player who attacked has lost,
    // while a player who defended has won.
    const bool lost = attacked ? record->getPvpleLogResult() <= 0 : record->getPvpleLogResult() > 0;
    // The name, portrait and level are the opponent's.
    const Side& opponent = attacked ? defender : attacker;
    if (mLabName) mLabName->setString(opponent.name);
    UpdateBtnData(lost, 0);
    if (arena_screens::ShowPortrait(mSprIcon, opponent.portrait)) mSprIcon->setScale(kPortraitScale);
    if (mLabLv) mLabLv->setString(std::to_string(opponent.level));
}

void cvPvpScrLineLayer::UpdateBtnData(bool lost, int) {
    if (mSprWin) mSprWin->setVisible(!lost);
    if (mSprSheng) mSprSheng->setVisible(!lost);
    if (mSprshu) mSprshu->setVisible(lost);
    if (mSprJiang) mSprJiang->setVisible(lost);
}
