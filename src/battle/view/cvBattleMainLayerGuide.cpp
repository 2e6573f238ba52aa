// The battle HUD's tutorial steps of the guide battle, and the drag listener
// that lets the tutorial's overlay drive the ultimate buttons.
#include <string>

#include "ai/BattleEngine.h"
#include "battle/view/cvBattleMainLayer.h"
#include "engine/CompositeActions.h"
#include "engine/Dictionary.h"
#include "engine/InstantActions.h"
#include "engine/Integer.h"
#include "engine/IntervalActions.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "flow/GameWorld.h"
#include "ui/GuideManager.h"
#include "ui/cvDialogCreater.h"
#include "ui/cvGuideProcessChecker.h"

namespace {

constexpr int kGuideShownTag = 108020;

ai::BattleEngine* engine() { return GameWorld::GetInst()->GetBattleEngine(); }

// Counts as 0 without a battle engine, so a drop then reads as one that did not reach the queue.
size_t queued() {
    ai::BattleEngine* battle = engine();
    return battle ? battle->GetUltimateList().size() : 0;
}

}  // namespace

// The step runs from a later action update, not inside the caller. With step 3, for example,
// guideDragListener has returned before step 1 puts up a new pointer.
void cvBattleMainLayer::guideDelay(int step, float seconds) {
    runAction(eng::Sequence::create({eng::DelayTime::create(seconds), eng::CallFunc::create([this, step] { GuideLoop(step); })}));
}

void cvBattleMainLayer::guideDialog(int dialogId, int next, bool pauseAnimations) {
    if (pauseAnimations) {
        if (ai::BattleEngine* battle = engine()) battle->PauseAllBattleAni();
    }
    // The end callback carries no step number, so the next step waits here and must be set before
    // the dialog is created. There is one slot: a second dialog opened before the first ends would
    // replace its follow-up.
    mGuideDialogNext = next;
    cvDialogCreater::CreateDialogs(this, dialogId, nullptr,
                                   static_cast<CallBackFuncModule::CallBackFunc>(&cvBattleMainLayer::guideDialogEnded));
}

void cvBattleMainLayer::guideDialogEnded(void*) {
    GuideLoop(mGuideDialogNext);
}

// No selector goes to the guide here; the follow-up step is chosen by guideDragListener when the
// drag ends.
void cvBattleMainLayer::guidePointAt(eng::Node* target) {
    GuideManager* guide = GuideManager::GetInst();
    guide->GreateGuide(this, target, nullptr, -1);
    guide->ChangeTipAni(2);
    guide->AddTouchEventListener(this, static_cast<GuideManager::ListenerCallback>(&cvBattleMainLayer::guideDragListener));
}

void cvBattleMainLayer::guideDragListener(eng::Node*, eng::Dictionary* event) {
    auto* phaseValue = event ? dynamic_cast<eng::Integer*>(event->objectForKey(GuideManager::kTouchEventKey)) : nullptr;
    auto* touch = event ? dynamic_cast<eng::Touch*>(event->objectForKey(GuideManager::TouchObjectKey())) : nullptr;
    if (!phaseValue || !touch) return;
    const int stage = mGuideDragStage;
    // Agents are numbered from 1 but mBtnFinalSkill from 0: at stage 2 the guide points at
    // mBtnFinalSkill[1] and the drag moves agent 2. Stages 0 and 1 both use the first pet.
    eng::gui::Widget* agent = GetButtonAgent(stage <= 1 ? 1 : stage);
    if (!agent) return;
    int phase = phaseValue->getValue();
    const eng::Point point = touch->getLocation();
    // A release off the agent is passed on as cancelled, and the tutorial then stays at its
    // present step.
    if (phase == FIGURE_TOUCH_ENDED && !agent->hitTest(point)) phase = FIGURE_TOUCH_CANCELLED;
    const bool wasOn = mSkillDragOn;
    mSkillDragOn = true;
    dragAgent(agent, phase, point);
    // Put back before any GuideLoop call below, because steps such as 2 and 1106 set this flag
    // themselves and a later restore would undo them.
    mSkillDragOn = wasOn;
    if (phase != FIGURE_TOUCH_ENDED && phase != FIGURE_TOUCH_CANCELLED) return;
    if (phase != FIGURE_TOUCH_ENDED) return;
    if (stage == 0) {
        GuideLoop(queued() > 0 ? 2 : 3);
        return;
    }
    // Stage n needs at least n queued ultimates. If stage 2 finds one, the stage drops to 1 and
    // step 1114 leads after a delay to 1104, which raises it to 2 again and points at the same
    // button.
    if (queued() < static_cast<size_t>(stage)) {
        --mGuideDragStage;
        GuideLoop(1112 + stage);
    } else {
        // Indexed by stage; entry 0 is a filler, since stage 0 has returned above. The table ends
        // at stage 3.
        static const int kNext[] = {0, 1114, 1115, 1106};
        GuideLoop(kNext[stage]);
    }
}

void cvBattleMainLayer::GuideLoop(int step) {
    GameWorld* world = GameWorld::GetInst();
    cvGuideProcessChecker* checker = cvGuideProcessChecker::GetInst();
    // Delayed steps and dialog ends pass this test again, so a chain stops once neither condition
    // holds.
    if (!checker->IsCheckIfProcessFinish(1) && !world->IsGuide()) return;
    GuideManager* guide = GuideManager::GetInst();
    switch (step) {
        case 0:
            if (!checker->IsCheckIfProcessFinish(kGuideShownTag) && world->IsGuide()) GuideLoop(10);
            break;
        case 10:
            pauseBattle();
            // Marked before the dialog opens, so a repeated step 0 does not start the opening
            // again.
            checker->AddProcessTag(kGuideShownTag);
            mSkillDragOn = false;
            guideDialog(4, 1, true);
            break;
        case 1:
            mSkillDragOn = true;
            guidePointAt(mBtnFinalSkill[0]);
            break;
        case 2:
            ++mGuideDragStage;
            resumeBattle();
            mSkillDragOn = false;
            GuideLoop(1201);
            break;
        case 3:
            guideDelay(1, 0.01f);
            break;
        case 20:
            world->setBattlePause(true);
            guideDialog(17, 21, true);
            break;
        case 21:
            resumeBattle();
            break;
        case 40:
            guide->GreateGuide(this, mIconNext, eng::menuSelector(&cvBattleMainLayer::OnBtnNextRound), 41);
            break;
        case 1001:
            guideDelay(1002, 0.01f);
            break;
        case 1002:
            world->setBattlePause(true);
            guideDialog(103001, 1003, true);
            break;
        case 1003:
            resumeBattle();
            break;
        case 1101:
            guideDelay(1102, 0.01f);
            break;
        case 1102:
            setCanCastSkill(false);
            world->setBattlePause(true);
            guideDialog(23, 11021, true);
            break;
        case 11021:
            setCanCastSkill(true);
            mRoundThreeDialogDone = true;
            resumeBattle();
            break;
        case 1103:
            guidePointAt(mBtnFinalSkill[0]);
            break;
        case 1104:
            // Raised before pointing, because the listener picks the agent and the required queue
            // length from the stage.
            ++mGuideDragStage;
            guidePointAt(mBtnFinalSkill[1]);
            break;
        case 1105:
            ++mGuideDragStage;
            guidePointAt(mBtnFinalSkill[2]);
            break;
        case 1106:
            mSkillDragOn = true;
            setCanCastSkill(true);
            mHoldUltimates = false;
            resumeBattle();
            // Comes last, after the hold and the cast lock from step 1402 are lifted and the
            // battle runs again.
            CheckStartUltimateSkill();
            break;
        case 1113:
        case 1114:
        case 1115:
            // Maps 1113, 1114 and 1115 to 1103, 1104 and 1105 after a short delay.
            guideDelay(step - 10, 0.01f);
            break;
        case 1201:
            guideDelay(1202, 8.0f);
            break;
        case 1202:
            pauseBattle();
            guide->GreateGuide(this, mSpr_DaZhao_count[1], nullptr, 1203);
            break;
        case 1203:
            guideDialog(116001, 1204, false);
            break;
        case 1204:
            resumeBattle();
            break;
        case 1401:
            guideDelay(1402, 0.01f);
            break;
        case 1402:
            setCanCastSkill(false);
            // Stays set across the three drags until step 1106. The listener compares the queue
            // length with the stage, so an entry leaving early would make a good drag look failed.
            mHoldUltimates = true;
            mSkillDragOn = true;
            world->setBattlePause(true);
            guideDialog(117001, 1113, true);
            break;
        default:
            break;
    }
}
