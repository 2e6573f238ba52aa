/*
 * Draws the inn from the player's inn tasks and the server-corrected clock, and sends the request
 * to rest. Each timer tick runs the same full redraw as the first drawing: it reads the tasks
 * again, turns the first two into meals A and B, and settles windows, stamina, words and button
 * from them. The redraw also stores the id of the meal now open, and a tap on the eat button just
 * sends that id.
 */
#include "screens/activities/cvHostelLayer.h"

#include <cstdio>

#include "base/table/TasklistTable_s.h"
#include "core/kxMainSys.h"
#include "engine/Array.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/SpriteFrameCache.h"
#include "screens/activities/cvInnMeals.h"
#include "screens/tasks/cvPlayerTasks.h"
#include "screens/tasks/cvServerClock.h"
#include "screens/tasks/cvTaskScreens.h"
#include "screens/tasks/cvTaskTexts.h"
#include "state/entity/kxTask.h"
#include "ui/UiText.h"

KX_REGISTER_LOADER("cvHostelLayer", cvHostelLayerLoader)

namespace {

constexpr const char* kSheets[2] = {"img/ui/huodonjiemian40/huodon40.plist", "img/ui/huodonjiemian40/huodon41.plist"};

// A meal without readable hours leaves the label's text as it was. Minutes are fixed at 0, so
// hours 12 and 13 give 12:00 -- 13:00.
void showWindow(eng::Label* label, const cvInnMeal& meal) {
    if (!label || !meal.open) return;
    char text[48];
    std::snprintf(text, sizeof text, "%d:%02d -- %d:%02d", meal.beginHour, 0, meal.endHour, 0);
    label->setString(text);
}

void showWord(eng::Label* label, const char* key) {
    if (label) label->setString(UiText(key));
}

// The presence test comes first, so callers can ask about an absent meal without a null task being
// read.
bool inState(const cvInnMeal& meal, int state) { return meal.present() && meal.task->getTaskState() == state; }

}  // namespace

cvHostelLayer* cvHostelLayer::create() { return cvTaskScreens::Create<cvHostelLayer>(); }

cvHostelLayer::~cvHostelLayer() {
    eng::releaseAndClear(mLabTime1);
    eng::releaseAndClear(mLabIsOpen1);
    eng::releaseAndClear(mLabTime2);
    eng::releaseAndClear(mLabIsOpen2);
    eng::releaseAndClear(mLabTili);
    eng::releaseAndClear(mBtnEat);
    eng::releaseAndClear(mInnTasks);
    for (const char* sheet : kSheets) eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheet);
}

bool cvHostelLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvHostelLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mLabTime1) || KX_BIND(name, node, mLabIsOpen1) ||
           KX_BIND(name, node, mLabTime2) || KX_BIND(name, node, mLabIsOpen2) || KX_BIND(name, node, mLabTili) ||
           KX_BIND(name, node, mBtnEat);
}

eng::MenuSelector cvHostelLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvHostelLayer::OnBtnClose);
    KX_MENU_SELECTOR(name, "OnBtnEat", &cvHostelLayer::OnBtnEat);
    return nullptr;
}

eng::ControlSelector cvHostelLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvHostelLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(mRootNode);
    // Drawn directly so that the screen does not wait for the first timer tick.
    UpdataUI();
    schedule(eng::scheduleSelector(&cvHostelLayer::UpdateTime), kRedrawInterval);
}

void cvHostelLayer::UpdateTime(float) {
    UpdataUI();
}

void cvHostelLayer::UpdataUI() {
    // The meals below borrow their task pointers from this array, so it is held while they are in
    // use.
    eng::assignRetained(mInnTasks, cvPlayerTasks::OtherTasks(cvInnMeals::kInnSubType));
    const cvInnMeal a = cvInnMeals::MealAt(mInnTasks, 0);
    const cvInnMeal b = cvInnMeals::MealAt(mInnTasks, 1);
    // A present meal without its time texts ends the drawing.
    if (a.present() && !a.hasTimes) return;
    showWindow(mLabTime1, a);
    if (b.present() && !b.hasTimes) return;
    showWindow(mLabTime2, b);

    const int minute = cvServerClock::MinuteOfDay();
    if (a.beginHour != 0 || a.endHour != 0 || b.beginHour != 0 || b.endHour != 0) {
        // With windows 12 to 13 and 18 to 19, minute 779 picks A; from minute 780 on it is B,
        // which stays chosen even after its own end. An absent A has end hour 0 and so gives way
        // to B.
        const cvInnMeal& next = a.BeforeEnd(minute) ? a : b;
        if (next.present()) {
            // The record needs no null test: a present meal without times has already returned
            // above, and hasTimes is set only where a record exists.
            const std::string& bonus = next.task->GetTaskLocalData()->bonus;
            if (bonus.empty()) return;
            int stamina = 0;
            if (mLabTili && cvTaskTexts::LastRewardCount(bonus, stamina)) {
                char text[16];
                std::snprintf(text, sizeof text, "%d", stamina);
                mLabTili->setString(text);
            }
        }
    }

    const bool inA = a.Contains(minute);
    const bool inB = b.Contains(minute);
    if (inA || inB) {
        const bool running = inState(a, kRunningState) || inState(b, kRunningState);
        cvTaskScreens::SetButton(mBtnEat, running, !running);
        // A alone decides both words, because if A is not open in this branch, B must be.
        showWord(mLabIsOpen1, inA ? "HOSTEL_STATE_OPEN" : "HOSTEL_STATE_NOOPEN");
        showWord(mLabIsOpen2, inA ? "HOSTEL_STATE_NOOPEN" : "HOSTEL_STATE_OPEN");
    } else {
        showWord(mLabIsOpen1, "HOSTEL_STATE_NOOPEN");
        showWord(mLabIsOpen2, "HOSTEL_STATE_NOOPEN");
        cvTaskScreens::SetButton(mBtnEat, false, true);
    }
    // Contains is true only for a present meal, so the task can be read. Outside both windows the
    // id of the last open meal stays.
    if (inA) mRestTaskId = a.task->getTaskId();
    if (inB) mRestTaskId = b.task->getTaskId();

    // Has to follow the open and closed words, because it replaces one of them for a meal already
    // eaten.
    if (inState(a, kEatenState) || inState(b, kEatenState)) {
        cvTaskScreens::SetButton(mBtnEat, false, true);
        showWord(inState(a, kEatenState) ? mLabIsOpen1 : mLabIsOpen2, "RET_TASK_ALREADY_REST");
    }
}

void cvHostelLayer::OnBtnEat(eng::Ref*) {
    // Zero means that no redraw has met an open window yet, and then nothing is sent.
    if (mRestTaskId != 0) kxMainSys::OnRequestRest(mRestTaskId);
}

void cvHostelLayer::OnBtnClose(eng::Ref*) {
    removeFromParent();
}
