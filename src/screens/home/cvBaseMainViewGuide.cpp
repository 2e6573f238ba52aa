// The home screen's tutorial steps. Step 0 (on opening, and when another
// screen's tutorial hands back) and step -1 decide from the player's tutorial
// tasks which chain to start; every other step is one row of kSteps: a short
// wait, a story dialog, the pointer on a button or a town building, a hand-over
// to another screen's tutorial, or one fixed job. Steps the table lacks do
// nothing; a next step the home screen lacks is another screen's.
#include <cstdint>

#include "engine/MenuItem.h"
#include "screens/home/cvBaseMainViewLayer.h"
#include "screens/home/cvHomeScreens.h"
#include "screens/home/cvMainScrollLayer.h"
#include "screens/home/cvPlayerLevelUpTipsLayer.h"
#include "ui/GuideManager.h"
#include "ui/cvDialogCreater.h"
#include "ui/cvGuideProcessChecker.h"
#include "ui/kxUIMgr.h"

namespace {

constexpr int kTutorialUnderWay = 1;  // the checker's tag: some tutorial task is open

enum class Kind { Wait, ScrollRightThenWait, Dialog, PointButton, PointBuilding, HandOver, OpenLevelUp, Tips, End };

struct Step {
    int step;
    Kind kind;
    int next;            // the next step; for a dialog, after it; for a hand-over, the other screen's step
    int dialog;          // the dialog-table id of a dialog
    const char* screen;  // the screen a hand-over goes to
    eng::MenuItem* cvBaseMainViewLayer::*button;  // the home screen's button of a pointer
    eng::MenuSelector handler;                    // what a tap on that button runs
    eng::MenuItem* cvMainScrollLayer::*building;  // the town's building of a pointer
};

Step wait(int step, int next) { return {step, Kind::Wait, next, 0, nullptr, nullptr, nullptr, nullptr}; }
Step scrollWait(int step, int next) {
    return {step, Kind::ScrollRightThenWait, next, 0, nullptr, nullptr, nullptr, nullptr};
}
Step dialog(int step, int id, int next) { return {step, Kind::Dialog, next, id, nullptr, nullptr, nullptr, nullptr}; }
Step button(int step, eng::MenuItem* cvBaseMainViewLayer::*member, void (cvBaseMainViewLayer::*handler)(eng::Ref*),
            int next) {
    return {step, Kind::PointButton, next, 0, nullptr, member, eng::menuSelector(handler), nullptr};
}
Step building(int step, eng::MenuItem* cvMainScrollLayer::*member, int next) {
    return {step, Kind::PointBuilding, next, 0, nullptr, nullptr, nullptr, member};
}
Step handOver(int step, const char* screen, int otherStep) {
    return {step, Kind::HandOver, otherStep, 0, screen, nullptr, nullptr, nullptr};
}
Step job(int step, Kind kind) { return {step, kind, 0, 0, nullptr, nullptr, nullptr, nullptr}; }

using Home = cvBaseMainViewLayer;
using Town = cvMainScrollLayer;

const Step kSteps[] = {
    building(1, &Town::mShilingge, 2),
    handOver(2, "cvCardHeChengLayer", 40),
    wait(3, 5),
    building(4, &Town::mBtnBattle, 8),
    dialog(5, 28, 0),
    wait(6, 7),
    dialog(7, 3, 1),
    handOver(8, "kxWorldMapLayer", 1),
    wait(20, 21),
    dialog(21, 107001, 22),
    button(22, &Home::mBtnStore, &Home::OnClickStore, 23),
    wait(40, 41),
    dialog(41, 30, 42),
    building(42, &Town::mShilingge, 43),
    wait(60, 61),
    dialog(61, 113001, 62),
    building(62, &Town::mRank, 63),
    scrollWait(80, 81),
    dialog(81, 112001, 82),
    building(82, &Town::mBtnBattle, 83),
    handOver(83, "kxWorldMapLayer", 1),
    wait(100, 101),
    dialog(101, 115001, 102),
    job(102, Kind::End),
    scrollWait(1001, 1002),
    dialog(1002, 29, 1003),
    building(1003, &Town::mBtnBattle, 1004),
    wait(1201, 1202),
    dialog(1202, 109001, 1203),
    building(1203, &Town::mShilingge, 1204),
    wait(1401, 1402),
    dialog(1402, 108001, 1403),
    button(1403, &Home::mBtnTask, &Home::OnClickTrask, 1403),
    scrollWait(1601, 1602),
    building(1602, &Town::mBtnBattle, 1603),
    wait(10101, 10102),
    job(10102, Kind::OpenLevelUp),
    wait(10801, 10802),
    building(10802, &Town::mBeiBao, 10803),
    wait(20001, 20002),
    button(20002, &Home::mBtnBonus, &Home::OnClickBonus, 20003),
    wait(20101, 20102),
    job(20102, Kind::Tips),
    wait(20201, 20202),
    building(20202, &Town::mHeCheng, 20203),
    wait(20401, 20402),
    building(20402, &Town::mBtnToXiulian, 20403),
    wait(20601, 20602),
    building(20602, &Town::mBtnPvP, 20603),
    wait(20801, 20802),
    building(20802, &Town::mShilingge, 20803),
};

// Step 0's tests, in order: the first open tutorial task picks the step.
const struct {
    int task;
    int step;
} kOpeningChains[] = {
    {108004, 1001},  {108001, 20},    {108002, 20},    {108005, 1401},  {108007, 1201},
    {108006, 40},    {108008, 40},    {108010, 60},    {108003, 80},    {108009, 1601},
    {108011, 10801}, {108012, 20001}, {108013, 20201}, {108014, 20401}, {108015, 20801},
};

bool underWay() { return cvGuideProcessChecker::GetInst()->IsCheckIfProcessFinish(kTutorialUnderWay); }
bool active(int task) { return !cvGuideProcessChecker::GetInst()->IsCheckIfProcessFinish(task); }

// Step 0: the step to run, or 0 for none.
int openingStep() {
    if (!underWay()) return 0;
    for (const auto& chain : kOpeningChains) {
        if (active(chain.task)) return chain.step;
    }
    return 0;
}

// Step -1: the step to run, or 0 for none (8001 is no home-screen step).
int returnStep() {
    if (!underWay()) return 0;
    if (active(108004)) return 3;
    if (active(108006)) return 40;
    if (!active(108017) && active(108018)) return 20;
    if (active(108007)) return 8001;
    return active(108019) ? 0 : 100;
}

}  // namespace

void cvBaseMainViewLayer::GuideLoop(int step) {
    if (step == 0 || step == -1) {
        const int next = step == 0 ? openingStep() : returnStep();
        if (next != 0) GuideLoop(next);
        return;
    }
    for (const Step& s : kSteps) {
        if (s.step != step) continue;
        switch (s.kind) {
            case Kind::Wait:
                GuideStepLater(s.next);
                break;
            case Kind::ScrollRightThenWait:
                ScrollTownToRight();
                GuideStepLater(s.next);
                break;
            case Kind::Dialog:
                GuideDialog(s.dialog, s.next);
                break;
            case Kind::PointButton:
                GuidePoint(this->*s.button, s.handler, s.next);
                break;
            case Kind::PointBuilding:
                if (cvMainScrollLayer* town = GetTown()) GuidePointAtBuilding(town->*s.building, s.next);
                break;
            case Kind::HandOver:
                GuideManager::GetInst()->ExecuteGuide(s.screen, s.next);
                break;
            case Kind::OpenLevelUp:
                // One level-up screen at a time: an open one shows the new level.
                if (cvPlayerLevelUpTipsLayer* open = kxUIMgr::FindUI<cvPlayerLevelUpTipsLayer>()) {
                    open->UpdateData();
                } else {
                    cvHomeScreens::Open("cvPlayerLevelUpTipsLayer");
                }
                break;
            case Kind::Tips:
                CheckCommontips();
                break;
            case Kind::End:
                cvGuideProcessChecker::GetInst()->EndGuide();
                break;
        }
        return;
    }
}

void cvBaseMainViewLayer::GuideDialog(int dialogId, int next) {
    cvDialogCreater::CreateDialogs(
        this, dialogId, reinterpret_cast<void*>(static_cast<intptr_t>(next)),
        static_cast<CallBackFuncModule::CallBackFunc>(&cvBaseMainViewLayer::GuideDialogCallFunc));
}

void cvBaseMainViewLayer::GuideDialogCallFunc(void* next) {
    GuideLoop(static_cast<int>(reinterpret_cast<intptr_t>(next)));
}

void cvBaseMainViewLayer::GuidePoint(eng::Node* target, eng::MenuSelector handler, int next) {
    if (target) GuideManager::GetInst()->GreateGuide(this, target, handler, next);
}

void cvBaseMainViewLayer::GuidePointAtBuilding(eng::Node* building, int next) {
    cvMainScrollLayer* town = GetTown();
    if (!building || !town) return;
    const eng::MenuSelector handler = building == town->mBtnBattle
                                          ? eng::menuSelector(&cvBaseMainViewLayer::OnClickBattle)
                                          : eng::menuSelector(&cvBaseMainViewLayer::GuideScrollBtnTouchCallFunc);
    GuidePoint(building, handler, next);
}
