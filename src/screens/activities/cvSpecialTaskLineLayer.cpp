/*
 * Draws one activity row and starts the activity behind it. ShowActivity works in layers: name,
 * text and icon first, then the daily time window, then a case per kind that can overrule the
 * window's result. It decides two things, whether the row is open (SetOpen) and whether it carries
 * the animated tip (ShowAni). The kind is stored on the start button, and StartActivity reads it
 * back from the sender alone, which lets both the row's own tap and the tutorial's tap on the list
 * screen use it.
 */
#include "screens/activities/cvSpecialTaskLineLayer.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "base/utils/StringTool.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Array.h"
#include "engine/Label.h"
#include "engine/LabelBMFont.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "screens/activities/ActivityInfo.h"
#include "screens/activities/cvInnMeals.h"
#include "screens/activities/cvSpecialTaskLayer.h"
#include "screens/tasks/cvPlayerTasks.h"
#include "screens/tasks/cvServerClock.h"
#include "screens/tasks/cvTaskScreens.h"
#include "screens/tasks/kxTaskLinksPort.h"
#include "state/entity/kxPlayer.h"
#include "state/entity/kxTask.h"
#include "ui/UiText.h"
#include "ui/kxUIMgr.h"

KX_REGISTER_LOADER("cvSpecialTaskLineLayer", cvSpecialTaskLineLayerLoader)

namespace {

constexpr float kIconScale = 0.95f;
constexpr int kRunningState = 2;
constexpr int kClaimableState = 3;
constexpr int kLevelRewardSubType = 2;
constexpr int kStarSkyHintSubType = 3;

// The screens of kinds 3 to 6.
const char* screenOfKind(int kind) {
    // The raid kinds have no entry and give null, so StartActivity opens no screen for them and
    // goes through kxTaskLinksPort::Raid instead.
    switch (kind) {
        case cvSpecialTaskLineLayer::KIND_INN: return "cvHostelLayer";
        case cvSpecialTaskLineLayer::KIND_TRIBUTE: return "cvTributeLayer";
        case cvSpecialTaskLineLayer::KIND_LEVEL_REWARD: return "cvLevelRewardLayer";
        case cvSpecialTaskLineLayer::KIND_STAR_SKY: return "cvStarrySkyLayer";
        default: return nullptr;
    }
}

int playerLevel() {
    kxPlayer* player = cvPlayerTasks::Player();
    return player ? player->getLevel() : 0;
}

// present() is asked first, so the task is not touched for a meal that is missing.
bool mealRunning(const cvInnMeal& meal) { return meal.present() && meal.task->getTaskState() == kRunningState; }

}  // namespace

cvSpecialTaskLineLayer* cvSpecialTaskLineLayer::create() { return cvTaskScreens::Create<cvSpecialTaskLineLayer>(); }

cvSpecialTaskLineLayer::~cvSpecialTaskLineLayer() {
    eng::releaseAndClear(mIconHead);
    eng::releaseAndClear(mIconTaskName);
    eng::releaseAndClear(mSprNoOpen);
    eng::releaseAndClear(mBtnStart);
    eng::releaseAndClear(mLabDec);
    eng::releaseAndClear(mNodePos);
    for (eng::Sprite*& frame : mSprBg) eng::releaseAndClear(frame);
}

bool cvSpecialTaskLineLayer::init() { return kxCcbControl::init(); }

bool cvSpecialTaskLineLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    // mSprBg is an array, so its layout names are spelled out here: mSprBg1 fills mSprBg[0] and
    // mSprBg5 fills mSprBg[4].
    static const char* const kFrames[kNameFrames] = {"mSprBg1", "mSprBg2", "mSprBg3", "mSprBg4", "mSprBg5"};
    for (int k = 0; k < kNameFrames; ++k) {
        if (KX_BIND_MEMBER(name, kFrames[k], node, mSprBg[k])) return true;
    }
    return BindRootNode(name, node) || KX_BIND(name, node, mIconHead) || KX_BIND(name, node, mIconTaskName) ||
           KX_BIND(name, node, mSprNoOpen) || KX_BIND(name, node, mBtnStart) || KX_BIND(name, node, mLabDec) ||
           KX_BIND(name, node, mNodePos);
}

eng::MenuSelector cvSpecialTaskLineLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClickStart", &cvSpecialTaskLineLayer::OnBtnClickStart);
    return nullptr;
}

eng::ControlSelector cvSpecialTaskLineLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvSpecialTaskLineLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    if (mBtnStart) mBtnStart->setVisible(true);
}

void cvSpecialTaskLineLayer::SetOpen(bool open) {
    if (mBtnStart) mBtnStart->setEnabled(open);
    if (mSprNoOpen) mSprNoOpen->setVisible(!open);
}

// Below the open level the row is closed; at or above it the tip is added and the open state is
// left alone, so callers open the row beforehand. With an open level of 15, level 14 closes the
// row and level 15 gets the tip.
void cvSpecialTaskLineLayer::OpenWithTip(int level, int openLevel) {
    if (level < openLevel) {
        SetOpen(false);
    } else {
        ShowAni(true);
    }
}

void cvSpecialTaskLineLayer::ShowName(const std::string& name) {
    // The frames are cleared first, since a reused row may have shown a longer name.
    for (eng::Sprite* frame : mSprBg) {
        if (!frame) continue;
        frame->removeChildByTag(kLetterTag);
        frame->setVisible(false);
    }
    // One frame per character, however many bytes it takes.
    const std::vector<std::string> letters = StringTool::Get_SingleStr_ForStrs(name);
    // A name of 7 characters is cut to its first 5; one of 2 leaves the last three frames hidden.
    const size_t shown = std::min<size_t>(letters.size(), kNameFrames);
    for (size_t k = 0; k < shown; ++k) {
        eng::Sprite* frame = mSprBg[k];
        if (!frame) continue;
        frame->setVisible(true);
        eng::LabelBMFont* letter = eng::LabelBMFont::create(letters[k], kNameFont);
        if (!letter) continue;
        const eng::Size& size = frame->getContentSize();
        letter->setPosition(eng::Point(size.width / 2.0f - 10.0f, size.height / 2.0f + 10.0f));
        frame->addChild(letter, 0, kLetterTag);
    }
}

void cvSpecialTaskLineLayer::ShowActivity(ActivityInfo* info) {
    if (!info) return;
    // A reused row starts without the tip of the activity it showed before.
    if (mNodePos) mNodePos->removeChildByTag(kTipTag);
    ShowName(info->getActivityName());
    if (mLabDec) mLabDec->setString(info->getActivityDesc());
    if (mIconHead) {
        char frameName[32];
        // The longest int takes 11 characters, so with ".png" and the terminator 16 of the 32
        // bytes are enough.
        std::snprintf(frameName, sizeof frameName, "%d.png", info->getActivityResource());
        if (eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->spriteFrameByName(frameName)) {
            mIconHead->setDisplayFrame(frame);
        }
        mIconHead->setScale(kIconScale);
    }

    const long long now = cvServerClock::Now();
    const std::tm local = cvServerClock::LocalNow();
    // Windows are compared in minutes of the day: 18:30 is 18 * 60 + 30 = 1110.
    const int minute = local.tm_hour * 60 + local.tm_min;
    const int level = playerLevel();
    const int kind = info->getActivityId();
    const int openLevel = info->getOpenLevel();

    const int start = info->getActivityStart1();
    // Both ends belong to the window: a start of 600 with a length of 120 covers minutes 600 to
    // 720, and 721 is closed.
    if (minute > start + info->getActivityValid1() || minute < start) {
        SetOpen(false);
    } else if ((kind == KIND_RAID_ALONE || kind == KIND_RAID_TEAM) && level >= openLevel) {
        SetOpen(true);
        ShowAni(true);
    }
    // The kind is stored before the switch, whose cases return, so that the button can start its
    // activity whichever case runs.
    SetDataInfo(kind);

    switch (kind) {
        case KIND_TRIBUTE: {
            // The window's result is overruled here. The level is looked at once the next tribute
            // is due, when OpenWithTip either closes the row or adds the tip.
            SetOpen(true);
            kxPlayer* player = cvPlayerTasks::Player();
            const long long last = player ? player->getLastTributeTime() : 0;
            if (now >= cvServerClock::NextTributeTime(last)) OpenWithTip(level, openLevel);
            return;
        }
        case KIND_LEVEL_REWARD: {
            SetOpen(true);
            for (eng::Ref* r : *cvPlayerTasks::OtherTasks(kLevelRewardSubType)) {
                if (static_cast<kxTask*>(r)->getTaskState() == kClaimableState) OpenWithTip(level, openLevel);
            }
            return;
        }
        case KIND_INN: {
            eng::Array* innTasks = cvPlayerTasks::OtherTasks(cvInnMeals::kInnSubType);
            const cvInnMeal a = cvInnMeals::MealAt(innTasks, 0);
            const cvInnMeal b = cvInnMeals::MealAt(innTasks, 1);
            // A meal whose task exists but has no times leaves the row as the window check left
            // it.
            if ((a.present() && !a.hasTimes) || (b.present() && !b.hasTimes)) return;
            SetOpen(true);
            if (mealRunning(a) && mealRunning(b) && (a.Contains(minute) || b.Contains(minute))) OpenWithTip(level, openLevel);
            return;
        }
        case KIND_STAR_SKY: {
            eng::Array* hints = cvPlayerTasks::AssistantTasks(kStarSkyHintSubType);
            // The count is tested before the first hint is read. The level plays no part here;
            // StartActivity turns a player below kStarSkyLevel away with a message.
            if (hints->count() > 0 && static_cast<kxTask*>(hints->objectAtIndex(0))->getTaskState() == kRunningState) {
                ShowAni(true);
            }
            SetOpen(true);
            return;
        }
        default:
            return;
    }
}

void cvSpecialTaskLineLayer::SetDataInfo(int kind) {
    // The number itself travels in the pointer, widened through intptr_t, so there is nothing to
    // allocate or free. KindOf reverses the cast, and a button with nothing stored gives 0.
    if (mBtnStart) mBtnStart->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(kind)));
}

// Passing false does not take a tip away; ShowActivity removes the old one before it decides anew.
void cvSpecialTaskLineLayer::ShowAni(bool show) {
    // One tip a row: a redraw of a row that shows one adds none.
    if (!show || !mNodePos || mNodePos->getChildByTag(kTipTag)) return;
    eng::ArmatureDataManager::getInstance()->addArmatureFileInfo(kTipArmatureFile);
    eng::Armature* tip = eng::Armature::create(kTipArmature);
    const eng::Size& size = mNodePos->getContentSize();
    tip->setPosition(eng::Point(size.width / 2.0f, size.height / 2.0f));
    mNodePos->addChild(tip, kTipZ, kTipTag);
    tip->getAnimation()->play(kTipAnimation);
}

int cvSpecialTaskLineLayer::KindOf(eng::Node* button) {
    return button ? static_cast<int>(reinterpret_cast<intptr_t>(button->getUserData())) : 0;
}

void cvSpecialTaskLineLayer::OnBtnClickStart(eng::Ref* sender) { StartActivity(sender); }

void cvSpecialTaskLineLayer::StartActivity(eng::Ref* sender) {
    // The kind is copied out first: closing the list at the end may destroy the row and the button
    // that sent the tap.
    const int kind = KindOf(dynamic_cast<eng::Node*>(sender));
    if (kind == KIND_RAID_ALONE || kind == KIND_RAID_TEAM) kxTaskLinksPort::Raid(kind);
    // A refused star sky start returns before the close, so the list stays open under the message.
    if (kind == KIND_STAR_SKY && playerLevel() < kStarSkyLevel) {
        kxUIMgr::EchoMessage(UiText("UI_Fuben_Level_NoEnough"));
        return;
    }
    if (const char* screen = screenOfKind(kind)) cvTaskScreens::Open(screen);
    if (cvSpecialTaskLayer* list = kxUIMgr::FindUI<cvSpecialTaskLayer>()) list->OnClose();
}
