// The home screen's red tip marks: the task tip, the town's spirit-hall and
// store-room tips, the shop button's free-draw tip and the activities
// button's tip, which the player's one-second timer refreshes with the
// server-corrected time.
#include <ctime>
#include <string>
#include <vector>

#include "base/table/CXmlReader.h"
#include "base/table/StringParsing.h"
#include "base/table/TasklistTable_s.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/Array.h"
#include "engine/Clock.h"
#include "engine/MenuItem.h"
#include "screens/home/cvBaseMainViewLayer.h"
#include "screens/home/cvHomeScreens.h"
#include "screens/home/cvMainScrollLayer.h"
#include "screens/home/kxHomeLinksPort.h"
#include "state/entity/cvCommonTipsCtrller.h"
#include "state/entity/kxLottery.h"
#include "state/entity/kxPlayer.h"
#include "state/entity/kxTask.h"
#include "ui/ScreenKit.h"

namespace {

constexpr int kTaskOpen = 2;
constexpr int kTaskCompleted = 3;
constexpr int kAssistantStarSkySubType = 3;
constexpr int kInnSubType = 1;
constexpr int kLevelRewardSubType = 2;
constexpr int kTributeDayStartHour = 4;
constexpr int kLotteryCounted = 1;  // free draws counted against free_max
constexpr int kLotteryTimed = 0;    // free after the cooldown alone

// A null list and an index past its end both give null, so callers test only the returned task.
kxTask* taskAt(eng::Array* tasks, unsigned int index) {
    return tasks && index < tasks->count() ? static_cast<kxTask*>(tasks->objectAtIndex(index)) : nullptr;
}

// Stops at the first match, and an empty list gives false. The list itself must exist, since it is
// dereferenced at once.
bool anyInState(eng::Array* tasks, int state) {
    for (eng::Ref* r : *tasks) {
        if (static_cast<kxTask*>(r)->getTaskState() == state) return true;
    }
    return false;
}

// The inn's reason: 1 when both inn rows are open and the hour lies in one of
// their windows, 0 when not, -1 when a row's time text is missing.
int innWanted(kxPlayer* player, const std::tm& local) {
    eng::Array* inn = player->GetSonOtherTaskBySubType(kInnSubType);
    kxTask* rows[2] = {taskAt(inn, 0), taskAt(inn, 1)};
    int begin[2] = {0, 0}, end[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        const TasklistTable_s* record = rows[i] ? rows[i]->GetTaskLocalData() : nullptr;
        if (!record) continue;
        // The texts are tested before the rows' presence and state, so one empty text gives -1
        // even when the other row is absent or not open.
        if (record->limit_begin_time.empty() || record->limit_end_time.empty()) return -1;
        begin[i] = cvBaseMainViewLayer::LimitHour(record->limit_begin_time);
        end[i] = cvBaseMainViewLayer::LimitHour(record->limit_end_time);
    }
    if (!rows[0] || !rows[1]) return 0;
    if (rows[0]->getTaskState() != kTaskOpen || rows[1]->getTaskState() != kTaskOpen) return 0;
    const int hour = local.tm_hour;
    // Both ends count as whole hours: a window from 12 to 14 holds from 12:00 through 14:59.
    return (hour >= begin[0] && hour <= end[0]) || (hour >= begin[1] && hour <= end[1]) ? 1 : 0;
}

bool activityOpen(kxPlayer* player, const std::tm& local) {
    // start1 is compared as minutes since local midnight and valid1 is a length in minutes, both
    // ends included. With start1 720 and valid1 30 the activity is open from 12:00 through 12:30.
    // Rows with an id other than 1 or 2 are passed over, as are those above the player's level.
    const int minute = local.tm_hour * 60 + local.tm_min;
    for (const auto& entry : CXmlReader::GetInstance()->GetActivityTableMap()) {
        const ActivityTable_s& a = entry.second;
        if ((a.id == 1 || a.id == 2) && a.open_level <= player->getLevel() && a.start1 <= minute &&
            minute <= a.start1 + a.valid1) {
            return true;
        }
    }
    return false;
}

}  // namespace

void cvBaseMainViewLayer::CheckTaksIsComplete() {
    if (!mTaskTip) return;
    // Hidden first, so the tip stays off when there is no player or no completed task. Each call
    // that finds one starts the animation again.
    mTaskTip->setVisible(false);
    kxPlayer* player = ScreenKit::Player();
    if (player && anyInState(player->GetMTaskArray(), kTaskCompleted)) {
        mTaskTip->setVisible(true);
        mTaskTip->getAnimation()->play(cvHomeScreens::kTipAnimation);
    }
}

void cvBaseMainViewLayer::SetShlinggeTipsTag(bool on) {
    // GetTown gives null until the scroll view has been built with its town, and the request is
    // then dropped, not remembered.
    if (cvMainScrollLayer* town = GetTown()) town->SetShlinggeTipsTag(on);
}

void cvBaseMainViewLayer::SetStoreTipsTag(bool on) {
    if (cvMainScrollLayer* town = GetTown()) town->SetStoreTipsTag(on);
}

void cvBaseMainViewLayer::CheckCommontips() {
    kxPlayer* player = ScreenKit::Player();
    if (!player) return;
    player->GetCommonTipsCtrller()->CheckStoreFull();
    player->GetCommonTipsCtrller()->CheckShilinggeTips();
}

void cvBaseMainViewLayer::ShowAniTip(eng::Node* node) {
    if (!node) return;
    // Taking the old mark off first keeps a single child with the tip tag, which is what
    // RemoveAniTip and CheckActivityTip rely on when they look it up.
    RemoveAniTip(node);
    eng::Armature* tip = cvHomeScreens::CreateTip();
    const eng::Size& size = node->getContentSize();
    // The place is measured from the node's right and top edges. For a node of 200 by 80 the tip
    // goes to (100, 110) when ShopOpen holds and to (180, 60) otherwise.
    if (kxHomeLinksPort::ShopOpen()) {
        tip->setPosition(size.width - 100.0f, size.height + 30.0f);
    } else {
        tip->setPosition(size.width - 20.0f, size.height - 20.0f);
    }
    node->addChild(tip, 1, kTipTag);
}

void cvBaseMainViewLayer::RemoveAniTip(eng::Node* node) {
    // A null node is accepted, so button members can be passed without a test even when the layout
    // did not bind them.
    if (node && node->getChildByTag(kTipTag)) node->removeChildByTag(kTipTag);
}

void cvBaseMainViewLayer::IsStoreChouKaFree(long now) {
    // The mark is taken off on every call and put back only if a lottery below qualifies, so it
    // also disappears when the player or the lottery list is missing.
    RemoveAniTip(mBtnStore);
    kxPlayer* player = ScreenKit::Player();
    eng::Array* lotteries = player ? player->getChoukaArray() : nullptr;
    if (!lotteries) return;
    for (eng::Ref* r : *lotteries) {
        kxLottery* lottery = static_cast<kxLottery*>(r);
        const LotteryTable_s* row = CXmlReader::GetInstance()->GetLotteryTable(lottery->getSysId());
        // A cooldown of 0 excludes the lottery from the tip instead of making it free at all
        // times.
        if (!row || row->cooldown_time == 0) continue;
        // The last draw is in seconds and the cooldown in minutes. A last draw at 1000 with a
        // cooldown of 10 is cooled from 1600 on, that second included.
        const bool cooled =
            static_cast<long>(lottery->getLasttime()) + static_cast<long>(row->cooldown_time) * 60 <= now;
        // A counted lottery also needs a free draw left: with free_max 5 and 5 used the difference
        // is 0 and no tip is shown. Several qualifying lotteries still leave one mark, because
        // ShowAniTip replaces the earlier one.
        if ((row->type == kLotteryCounted && cooled && row->free_max - lottery->getFreecount() != 0) ||
            (row->type == kLotteryTimed && cooled)) {
            ShowAniTip(mBtnStore);
        }
    }
}

int cvBaseMainViewLayer::LimitHour(const std::string& text) {
    if (text.empty()) return 0;
    std::vector<std::string> pieces;
    // For "1,2,3,12;1,2,3,18;" the empty piece after the closing ';' is dropped, "1,2,3,18"
    // becomes the last piece, and its fourth number gives 18.
    SplitString(text, ';', &pieces);
    // A closing ';' ends the last piece, as in the task screens' texts.
    if (pieces.size() > 1 && pieces.back().empty()) pieces.pop_back();
    std::vector<int> numbers;
    StringToIntVec(pieces.back(), ',', numbers);
    return numbers.size() > 3 ? numbers[3] : 0;
}

long cvBaseMainViewLayer::NextTributeTime(long lastTribute) {
    std::tm day = eng::Clock::localTime(lastTribute);
    // Hour 28 is out of range on purpose: the conversion back to a time carries it into 04:00 of
    // the next day, across a month's end too. A tribute on the 10th at 22:00 gives the 11th at
    // 04:00, and so does one on the 10th at 02:00.
    day.tm_hour = 24 + kTributeDayStartHour;
    day.tm_min = 0;
    day.tm_sec = 0;
    // A negative value makes the conversion work out daylight saving for the new date instead of
    // keeping the flag of the old one.
    day.tm_isdst = -1;
    return static_cast<long>(eng::Clock::makeTime(day));
}

int cvBaseMainViewLayer::ActivityTipWanted(long now) {
    kxPlayer* player = ScreenKit::Player();
    if (!player) return 0;
    // The reasons are tried in a fixed order and the first that holds decides. Only the first task
    // of the assistant list counts.
    kxTask* assistant = taskAt(player->GetAssistantArray(kAssistantStarSkySubType), 0);
    if (assistant && assistant->getTaskState() == kTaskOpen) return 1;
    if (now >= NextTributeTime(player->getLastTributeTime())) return 1;
    const std::tm local = eng::Clock::localTime(now);
    const int inn = innWanted(player, local);
    // Both 1 and -1 end the search here. A missing inn text therefore hides the level reward and
    // activity reasons below from the caller, while the two reasons above have already had their
    // say.
    if (inn != 0) return inn;
    if (anyInState(player->GetSonOtherTaskBySubType(kLevelRewardSubType), kTaskCompleted)) return 1;
    return activityOpen(player, local) ? 1 : 0;
}

void cvBaseMainViewLayer::CheckActivityTip(long now) {
    const int wanted = ActivityTipWanted(now);
    // -1 means undecided, so a tip already shown stays and an absent one is not added.
    if (wanted < 0) return;
    if (wanted == 0) {
        RemoveAniTip(mBtnBonus);
    } else if (mBtnBonus && !mBtnBonus->getChildByTag(kTipTag)) {
        // Reached only when the button has no tip yet. A shown tip is left alone, not rebuilt
        // every second as the shop button's is.
        ShowAniTip(mBtnBonus);
    }
}
