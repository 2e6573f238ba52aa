// The battle facade at a battle's end: the next round or the outcome, the
// stars, the report, the arena's result and log, and the result screens of
// the loot.
#include <cstdio>
#include <string>

#include "ai/Actor.h"
#include "ai/BattleEngine.h"
#include "ai/Object.h"
#include "base/table/CXmlReader.h"
#include "battle/view/BattleScreens.h"
#include "battle/view/cvBattleMainLayer.h"
#include "battle/view/cvBattleSys.h"
#include "battle/view/cvPlanishLayer.h"
#include "battle/view/cvSuccessLayer.h"
#include "battle/view/kxArenaScreensPort.h"
#include "battle/view/kxBattleScreensPort.h"
#include "core/cvDataeyesMgr.h"
#include "core/kxServerClock.h"
#include "engine/Array.h"
#include "engine/Log.h"
#include "flow/GameWorld.h"
#include "network/PacketId.h"
#include "protos/CltBattle.pb.h"
#include "state/entity/PvpleLog.h"
#include "state/entity/kxPlayer.h"
#include "state/entity/kxSkyLv.h"
#include "ui/ScreenKit.h"
#include "ui/kxLoadingControl.h"
#include "ui/kxUIMgr.h"

namespace {

// Rounds count from 0, so a battle runs through rounds 0, 1 and 2. A win in round 0 or 1 leads to
// another round, and only a win in round 2 settles the outcome.
constexpr int kLastRound = 2;

bool defeatScreenOpen() { return kxUIMgr::FindUI<cvPlanishLayer>() != nullptr; }

// The id 1203 gives "1203.png". The buffer has room for any int: at most 11 characters, the 4 of
// the suffix and the terminator.
std::string pictureOf(int id) {
    char text[32];
    std::snprintf(text, sizeof text, "%d.png", id);
    return text;
}

}  // namespace

// The same notice arrives again on later steps, so a branch that settles the battle sets the latch
// before it opens a screen or sends a request. What no branch returns from falls through to the
// common loss report at the end.
void cvBattleSys::UpdateBattleResult(int result) {
    GameWorld* world = GameWorld::GetInst();
    kxBattleScreensPort* screens = kxBattleScreensPort::Get();
    const bool rounds = world->ISPVE() || world->IsGuide() || world->IsLC() || world->IsLCTeam();
    if (result == 1) {
        if (world->IsPVP()) {
            if (mResult.reported) return;
            mResult.reported = true;
            mResult.stars = 3;
            // OpenUIPVP reads mResult.stars for the dialog, the log entry and the match pool, so
            // the stars have to be set before this call.
            OpenUIPVP();
            RequestBattleEndPVP(1);
            return;
        }
        if (rounds) {
            // The latch stays clear here, so the win of the last round can still be counted. The
            // guide battle passes through this check as well and reaches its name screen only
            // after round 2.
            if (world->getBattleRound() < kLastRound) {
                // Nothing is reported between rounds.
                if (cvBattleMainLayer* hud = kxUIMgr::FindUI<cvBattleMainLayer>()) hud->ShowNextRound();
                return;
            }
            // A guide battle enters with the latch already set, so this test must come before the
            // latch test or the name screen would never open. Once it is open, repeated notices
            // skip this block and end at the latch.
            if (world->IsGuide() && !screens->IsInputNameOpen()) {
                screens->OpenInputName();
                cvDataeyesMgr::GetInstence()->SetGate(1, 1, "guide complete", std::string());
                return;
            }
            if (mResult.reported) return;
            mResult.reported = true;
            mResult.stars = CheckBattleStars();
            RequestBattleEnd(world->getEnterMapId(), mResult.stars);
            if (world->IsLC() || world->IsLCTeam()) RefreLC();
            // The mask stays up while the report waits for its answer; ParseBattleLoot takes it
            // down when the loot arrives.
            kxLoadingControl::CreateMask();
            return;
        }
        if (world->IsSS()) {
            if (mResult.reported) return;
            mResult.stars = 3;
            mResult.reported = true;
            EndStarrySkyWin();
            return;
        }
    } else if (result == 0) {
        if (world->IsPVP()) {
            if (mResult.reported) return;
            mResult.reported = true;
            mResult.stars = 0;
            OpenUIPVP();
            RequestBattleEndPVP(0);
            return;
        }
        if (world->ISPVE() || world->IsLC() || world->IsLCTeam()) {
            // A lost stage or raid battle opens the defeat screen straight away, with no request
            // and no mask here. The second test keeps a notice from opening another screen on top
            // of one still showing, even when the latch is clear.
            if (mResult.reported || defeatScreenOpen()) return;
            mResult.reported = true;
            mResult.stars = 0;
            OpenFailLayer();
            return;
        }
        // As after a guide win, the name screen itself is the guard against repeated notices,
        // since the latch is set from the start.
        if (world->IsGuide() && !screens->IsInputNameOpen()) {
            screens->OpenInputName();
            cvDataeyesMgr::GetInstence()->SetGate(2, 1, "guide fail", std::string());
            return;
        }
        if (world->IsSS()) {
            if (mResult.reported) return;
            mResult.reported = true;
            mResult.stars = 0;
            EndStarrySkyBattle(0, 0);
            return;
        }
    }
    // Another result value, a guide battle whose name screen is open, no mode.
    if (mResult.reported || defeatScreenOpen()) return;
    mResult.reported = true;
    mResult.stars = 0;
    // With 0 stars stored, loot that answers this report is handled as a loss and leads to the
    // defeat screen.
    RequestBattleEnd(world->getEnterMapId(), 0);
    kxLoadingControl::CreateMask();
}

// The chain runs from the chapter last started to its record, from there to the condition row, and
// from the row's type to the figure the world kept during the battle.
void cvBattleSys::EndStarrySkyWin() {
    // Without the chapter record or its condition the statistic is 0.
    int statistic = 0;
    kxPlayer* player = ScreenKit::Player();
    kxSkyLv* chapter = player ? player->GetSkyLvById(mStarrySkyBattleId) : nullptr;
    const GloryConditionTable_s* condition =
        chapter ? CXmlReader::GetInstance()->GetGloryConditionMapTable(chapter->getgloryCondId()) : nullptr;
    if (condition) statistic = GameWorld::GetInst()->GetRonyYuDataByType(condition->cond_type);
    else eng::log("[WARN] the won star chapter has no glory condition: its statistic is 0");
    EndStarrySkyBattle(1, statistic);
}

// Counts the dead at the moment of the call, so it has to run while the battle's engine still
// holds its actors. Two dead give 2 stars and three give 1; without an engine the count is 0,
// which gives 3.
int cvBattleSys::CheckBattleStars() {
    ai::BattleEngine* engine = GameWorld::GetInst()->GetBattleEngine();
    const int dead = engine ? engine->CountDeadOnOwnSide() : 0;
    if (dead == 0) return 3;
    return dead <= 2 ? 2 : 1;
}

// Whether the battle was won is read from the stars UpdateBattleResult stored, not from the
// message. Those stars must therefore stay untouched between the report and this answer.
void cvBattleSys::ParseBattleLoot(const cl::CltBattleLoot& loot) {
    const bool won = mResult.stars > 0;
    cvSuccessLayer* victory = won ? kxUIMgr::FindUI<cvSuccessLayer>() : nullptr;
    cvPlanishLayer* defeat = won ? nullptr : kxUIMgr::FindUI<cvPlanishLayer>();
    kxLoadingControl::RemoveMask();
    const int exp = static_cast<int>(loot.exp());
    const int gold = static_cast<int>(loot.gold());
    const int anima = static_cast<int>(loot.anima());
    if (!won) {
        // The open defeat screen is refreshed; no second one opens.
        if (!defeat) defeat = dynamic_cast<cvPlanishLayer*>(battle_screens::OpenByName("cvPlanishLayer"));
        if (defeat) defeat->UpdateUI(exp, gold, anima);
        return;
    }
    if (victory) {
        // Clearing comes before ShowStar and the pictures below, because they add nodes to what is
        // there; otherwise the old stars and items would remain under the new ones.
        victory->ClearLoot();  // the open victory screen shows this loot instead
    } else {
        victory = dynamic_cast<cvSuccessLayer*>(battle_screens::OpenByName("cvSuccessLayer"));
    }
    if (victory) {
        victory->UpdateUI(exp, gold, anima);
        victory->ShowStar(mResult.stars);
    }
    CXmlReader* tables = CXmlReader::GetInstance();
    // Goods and equipment share one run of slots, and an item without a table row takes none. Two
    // goods, the first unknown, and one equipment land in slots 0 and 1, with no gap between them.
    int slot = 0;
    for (const cl::CltItem& item : loot.goods()) {
        const GoodsTable_s* goods = tables->GetGoodsTable(static_cast<int>(item.label()));
        if (!goods) continue;
        if (cvSuccessLayer* victory = kxUIMgr::FindUI<cvSuccessLayer>()) {
            victory->ShowGoodsPicture(slot, pictureOf(goods->id).c_str(), goods->id, 1);
        }
        ++slot;
    }
    for (const cl::CltItem& item : loot.equipments()) {
        const EquipmentTable_s* equipment = tables->GetEquipmentTable(static_cast<int>(item.label()));
        if (!equipment) continue;
        if (cvSuccessLayer* victory = kxUIMgr::FindUI<cvSuccessLayer>()) {
            // The last argument is the item's kind, which the box needs along with the id: 1 for
            // goods, 2 for equipment.
            victory->ShowGoodsPicture(slot, pictureOf(equipment->id).c_str(), equipment->id, 2);
        }
        ++slot;
    }
    // Pets have a row of their own. The index may skip a number when a pet has no table row, which
    // leaves no hole because showPetPicture ignores it.
    for (int i = 0; i < loot.pets_size(); ++i) {
        const PetTable_s* pet = tables->GetPetTable(static_cast<int>(loot.pets(i).label()));
        if (!pet) continue;
        if (cvSuccessLayer* victory = kxUIMgr::FindUI<cvSuccessLayer>()) victory->showPetPicture(i, pet->id);
    }
}

void cvBattleSys::OpenUIPVP() {
    kxArenaScreensPort* arena = kxArenaScreensPort::Get();
    arena->OpenPvpResult(mResult.stars);
    AddPvpLog();
    if (mResult.stars > 0) arena->RemoveMatchRole(mCurSelectRoleId);
}

// The player is entered as the attacker and the challenged role as the defender. The result field
// takes the stars, which the arena branches set to 3 or 0 just before.
void cvBattleSys::AddPvpLog() {
    kxPlayer* player = ScreenKit::Player();
    if (!player) return;
    const bool won = mResult.stars > 0;
    PvpleLog* log = PvpleLog::create();
    log->setPvpleLogAttackRoleId(player->getRoleId());
    log->setPvpleLogDefRoleId(mCurSelectRoleId);
    log->setPvpleLogResult(mResult.stars);
    log->setPvpleLogMedal(won ? 10 : 0);
    log->setPvpleLogPoint(won ? 5 : 3);
    // Stamped on the server-corrected clock, as the server's own records are.
    log->setPvpleLogCreateTime(static_cast<int>(kxServerClock::Now()));
    player->AddPvpLog(log);
}

void cvBattleSys::OpenFailLayer() { battle_screens::OpenByName("cvPlanishLayer"); }

void cvBattleSys::UpdateUILog() {
    kxPlayer* player = ScreenKit::Player();
    eng::Array* logs = player ? player->getRolePvpLogArray() : nullptr;
    if (!logs) return;
    for (eng::Ref* entry : *logs) {
        if (auto* log = dynamic_cast<PvpleLog*>(entry)) kxArenaScreensPort::Get()->ShowPvpLogInOpenRow(log);
    }
}
