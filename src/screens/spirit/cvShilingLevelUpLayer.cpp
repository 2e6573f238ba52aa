/*
 * Turns holding a button into a transfer of anima from the player to one pet. Touches on the press
 * agent and those relayed by the tutorial both end in PressPhase, which starts or stops a
 * repeating tick on the root node. Each tick adds to mPouredLingQi and previews the result in the
 * label and the hall's bar, without changing the player or the pet. The amount is sent in one
 * request, either on release or when a tick finds the stock used up or the level filled.
 * mIsPourStopped marks a pour that a tick has already closed, so that the later release does not
 * handle it again.
 */
#include "screens/spirit/cvShilingLevelUpLayer.h"

#include "core/kxMainSys.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/ArmatureDataManager.h"
#include "engine/CompositeActions.h"
#include "engine/Dictionary.h"
#include "engine/InstantActions.h"
#include "engine/Integer.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "screens/bag/cvItemScreens.h"
#include "screens/cards/cvCardScreens.h"
#include "screens/spirit/cvShilingge40layer.h"
#include "screens/spirit/cvSpiritScreens.h"
#include "state/entity/cvPet.h"
#include "state/entity/kxPlayer.h"
#include "ui/GuideManager.h"
#include "ui/UiText.h"
#include "ui/cvGuideProcessChecker.h"
#include "ui/kxUILayer.h"
#include "ui/kxUIMgr.h"

KX_REGISTER_LOADER("cvShilingLevelUpLayer", cvShilingLevelUpLayerLoader)

namespace {

constexpr int kLoopOn = 1;

bool GuideTest(int n) { return cvGuideProcessChecker::GetInst()->IsCheckIfProcessFinish(n); }

}  // namespace

cvShilingLevelUpLayer* cvShilingLevelUpLayer::create() { return kxNewScreen<cvShilingLevelUpLayer>(); }

cvShilingLevelUpLayer* cvShilingLevelUpLayer::CreateWithEid(int petId) {
    cvShilingLevelUpLayer* popup = cvSpiritScreens::Open<cvShilingLevelUpLayer>(kClassName);
    if (!popup) return nullptr;
    // The id must be set before SetLingQiZhi, which looks the pet up by it. The layout is already
    // loaded by then, so onLayoutLoaded cannot rely on the id.
    popup->mPetId = petId;
    popup->SetLingQiZhi();
    return popup;
}

cvShilingLevelUpLayer::~cvShilingLevelUpLayer() {
    kxReleaseMembers(mNodeAni, mNodeChuanShuiAni, mNodeSpellList, mBtnSetLingQi, mLableLingQi);
}

bool cvShilingLevelUpLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvShilingLevelUpLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mNodeAni) || KX_BIND(name, node, mNodeChuanShuiAni) ||
           KX_BIND(name, node, mNodeSpellList) || KX_BIND(name, node, mBtnSetLingQi) ||
           KX_BIND(name, node, mLableLingQi);
}

eng::MenuSelector cvShilingLevelUpLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnSetLingQi", &cvShilingLevelUpLayer::OnBtnSetLingQi);
    return nullptr;
}

eng::ControlSelector cvShilingLevelUpLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvShilingLevelUpLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(this);
    RegisterGuide(0);
    mAgentGroup = eng::gui::TouchGroup::create();
    // Attached before the agent is placed, because the conversion to the group's space below goes
    // through its ancestors.
    if (mNodeAni) mNodeAni->addChild(mAgentGroup);
    // The button only shows the press: a transparent agent over it takes the touches.
    if (auto* menu = mBtnSetLingQi ? dynamic_cast<eng::Menu*>(mBtnSetLingQi->getParent()) : nullptr) {
        menu->setTouchEnabled(false);
    }
    eng::ArmatureDataManager* armatures = eng::ArmatureDataManager::getInstance();
    // The animation data has to be registered before an armature can be created by name, here for
    // the fountain and later in SetTips.
    armatures->addArmatureFileInfo(kFountainFile);
    armatures->addArmatureFileInfo(kLevelUpFile);
    mPressAgent = eng::gui::Layout::create();
    mPressAgent->setAnchorPoint(eng::Point(0.5f, 0.5f));
    if (mBtnSetLingQi) {
        mPressAgent->setContentSize(mBtnSetLingQi->getContentSize());
        eng::Node* parent = mBtnSetLingQi->getParent();
        // Button and agent have different parents, so the position goes from the button's parent
        // to world space and from there into the group.
        const eng::Point world =
            parent ? parent->convertToWorldSpace(mBtnSetLingQi->getPosition()) : mBtnSetLingQi->getPosition();
        mPressAgent->setPosition(mAgentGroup->convertToNodeSpace(world));
    }
    mPressAgent->setTouchEnabled(true);
    mPressAgent->addTouchEventListener(this, eng::gui::touchEventSelector(&cvShilingLevelUpLayer::OnPressAgentTouch));
    mAgentGroup->addWidget(mPressAgent);
    mQuanshuiArmature = eng::Armature::create("shuiquan");
    PlayFountain("Animation2");
    mQuanshuiArmature->setPosition(mQuanshuiArmature->getPosition() - eng::Point(0.0f, kFountainDrop));
    if (mNodeChuanShuiAni) mNodeChuanShuiAni->addChild(mQuanshuiArmature);
}

void cvShilingLevelUpLayer::PlayFountain(const char* movement) {
    // The two -1 values leave the timing to the animation data, and the last argument repeats the
    // movement until another is played. The check covers calls made before the fountain exists.
    if (mQuanshuiArmature) mQuanshuiArmature->getAnimation()->play(movement, -1, -1, kLoopOn);
}

void cvShilingLevelUpLayer::onTouchEnded(eng::Touch*) {
    retain();  // the closing may drop the last reference
    removeFromParent();
    // This step still uses the press agent, so it has to stay between retain and release.
    if (GuideTest(1)) GuideLoop(1401);
    release();
}

int cvShilingLevelUpLayer::GetShilingTotalValue(int kind) const {
    cvPet* pet = cvCardScreens::PlayerPet(mPetId);
    if (kind == 1) return cvSpiritScreens::LevelSpan(pet);
    if (kind == 2) return cvSpiritScreens::LevelTop(pet);
    return 0;
}

// At level 1 a fill takes 0.5 seconds, so a need of 100 pours 200 per second; at level 100 it
// takes 3 seconds, so a need of 300 pours 100 per second. The result is the share of one tick and
// usually has a fraction, which is why the sum is kept as a float.
float cvShilingLevelUpLayer::PourStep(int level, int need) {
    // Filling a whole level takes (L - 1) / 99 * 2.5 + 0.5 seconds of holding.
    const float seconds = static_cast<float>((level - 1) / 99.0 * 2.5 + 0.5);
    const float perSecond = static_cast<float>(need) / seconds;
    return static_cast<float>(perSecond * static_cast<double>(kTickSeconds));
}

void cvShilingLevelUpLayer::SetPetLinqiTiao(int value) {
    // The bar belongs to the hall, so without an open hall the preview is simply left out.
    if (cvShilingge40layer* hall = kxUIMgr::FindUI<cvShilingge40layer>()) hall->UpdateLingQiLine(value);
}

// Shows the stored values of pet and player, replacing whatever a pour has previewed. It also
// moves the tutorial on, so each call can change the guide.
void cvShilingLevelUpLayer::SetLingQiZhi() {
    cvPet* pet = cvCardScreens::PlayerPet(mPetId);
    if (pet) SetPetLinqiTiao(pet->GetPetProperty(PET_ATTR_PROPERTY_ANIMA));
    kxPlayer* player = cvItemScreens::Player();
    cvCardScreens::SetText(mLableLingQi, cvCardScreens::Number(player ? player->getAnima() : 0));
    if (GuideTest(1)) GuideLoop(1201);
}

void cvShilingLevelUpLayer::SetTips(int kind) {
    if (kind == 2) {
        kxUIMgr::EchoMessage(UiText("RET_PET_LEVEL_UP_ANIMA_NOT_ENOUGH"));
        return;
    }
    if (kind == 3) {
        kxUIMgr::EchoMessage(UiText("RET_PET_LEVEL_UP_LEVEL_REACH_ROLE"));
        return;
    }
    // Kinds 2 and 3 only show a message; kind 1 plays the level-up animation and needs the node to
    // hold it.
    if (kind != 1 || !mNodeAni) return;
    kxUILayer::ReSortModalLayer();
    // An animation still running is replaced, so at most one such group hangs under the node.
    mNodeAni->removeChildByTag(kAnimationTag);
    eng::gui::TouchGroup* group = eng::gui::TouchGroup::create();
    mNodeAni->addChild(group, 0, kAnimationTag);
    // A screen-wide layout swallows the touches while the animation runs.
    eng::gui::Layout* cover = eng::gui::Layout::create();
    cover->setContentSize(eng::Size(3840.0f, 3840.0f));
    // Converting the world origin puts the cover's corner at the screen's corner wherever the node
    // stands.
    cover->setPosition(group->convertToNodeSpace(eng::Point(0.0f, 0.0f)));
    cover->setTouchEnabled(true);
    group->addWidget(cover);
    eng::Armature* armature = eng::Armature::create("shengjidong");
    armature->setPosition(640.0f, 480.0f);
    cover->addChild(armature);
    armature->getAnimation()->play("Animation1", -1, -1, eng::ArmatureAnimation::kDefault);
    armature->getAnimation()->setMovementEventCallFunc(
        this, eng::movementEventSelector(&cvShilingLevelUpLayer::OnLevelUpMovement));
    if (cvShilingge40layer* hall = kxUIMgr::FindUI<cvShilingge40layer>()) {
        // The fixed position set earlier remains when no hall is open; otherwise the animation
        // plays over the pet's picture there.
        armature->setPosition(cover->convertToNodeSpace(hall->GetShilingFullImgWPos()));
    }
}

void cvShilingLevelUpLayer::OnLevelUpMovement(eng::Armature*, eng::MovementEventType, const std::string&) {
    // Removing the tagged group takes the cover with it, which lets touches through again.
    if (mNodeAni) mNodeAni->removeChildByTag(kAnimationTag);
}

void cvShilingLevelUpLayer::OnPressAgentTouch(eng::Ref*, eng::gui::TouchEventType type) {
    PressPhase(static_cast<int>(type));
}

void cvShilingLevelUpLayer::OnGuideTouch(eng::Node*, eng::Dictionary* event) {
    auto* phase = event ? dynamic_cast<eng::Integer*>(event->objectForKey(std::string("touchevent"))) : nullptr;
    // A missing event or one without an integer phase counts as 3, the cancel phase, and so does a
    // number outside 0 to 2: 7 and -1 both cancel. An unclear touch therefore sends nothing.
    const int value = phase ? phase->getValue() : 3;
    PressPhase(value >= 0 && value <= 2 ? value : 3);
}

void cvShilingLevelUpLayer::StartPour() {
    if (!mRootNode) return;
    // The call stands before the delay, so the first step is poured without waiting a full tick
    // and a short tap can already count.
    mRootNode->runAction(eng::RepeatForever::create(eng::Sequence::create(
        {eng::CallFunc::create([this] { SetLingQiCallfunc(); }), eng::DelayTime::create(kTickSeconds)})));
}

void cvShilingLevelUpLayer::StopPour() {
    // This ends every action on the root node, not just the tick, so other animations should not
    // run on that node.
    if (mRootNode) mRootNode->stopAllActions();
}

void cvShilingLevelUpLayer::PressPhase(int phase) {
    switch (phase) {
        case 0:
            if (mBtnSetLingQi) mBtnSetLingQi->selected();
            PlayFountain("Animation1");
            // Stopping first keeps a second press without a release between them from running two
            // ticks at once.
            StopPour();
            StartPour();
            // Marks the new pour as open, so that its release is sent.
            mIsPourStopped = false;
            break;
        case 2:
            if (mBtnSetLingQi) mBtnSetLingQi->unselected();
            // When a tick has closed the pour, the finger is still down and its release arrives
            // later; that release then only resets the button and the fountain.
            if (!mIsPourStopped) {
                // Only whole units reach the server: a pour below 1 sends nothing.
                const int amount = static_cast<int>(mPouredLingQi);
                if (amount >= 1) kxMainSys::OnRequestPetLevelUp(mPetId, amount);
                StopPour();
                // The fraction is dropped along with the sum: 12.7 sends 12, and the next press
                // starts from 0.
                mPouredLingQi = 0.0f;
            }
            PlayFountain("Animation2");
            break;
        case 3:
            // A cancelled touch throws the poured amount away without a request.
            if (!mIsPourStopped) {
                StopPour();
                if (mBtnSetLingQi) mBtnSetLingQi->unselected();
                PlayFountain("Animation2");
                mPouredLingQi = 0.0f;
            }
            break;
        default: break;
    }
}

void cvShilingLevelUpLayer::CounttingLevelUpLingQi(int kind) {
    if (kind != 1) return;
    StopPour();
    // The release phase sends the amount only while mIsPourStopped is false, so the flag is set
    // after it; the other order would lose the request.
    PressPhase(2);
    mIsPourStopped = true;
}

void cvShilingLevelUpLayer::SetLingQiCallfunc() {
    kxPlayer* player = cvItemScreens::Player();
    cvPet* pet = cvCardScreens::PlayerPet(mPetId);
    if (!player || !pet) {
        // The pet has left the player (or there is none): nothing to pour into.
        CounttingLevelUpLingQi(1);
        return;
    }
    const int stock = player->getAnima();
    if (stock == 0) {
        SetTips(2);
        CounttingLevelUpLingQi(1);
        return;
    }
    const int level = pet->GetPetProperty(PET_ATTR_PROPERTY_LV);
    // A pet at the player's own level takes no more, so the pour ends with a message.
    if (player->getLevel() == level) {
        SetTips(3);
        CounttingLevelUpLingQi(1);
        return;
    }
    const int need = GetShilingTotalValue(1);
    const int inside = pet->GetPetProperty(PET_ATTR_PROPERTY_ANIMA);
    // The sum grows as a float while labels and checks use its whole part, so steps below 1 add up
    // over several ticks instead of being lost.
    mPouredLingQi += PourStep(level, need);
    const int poured = static_cast<int>(mPouredLingQi);
    if (stock >= poured) {
        cvCardScreens::SetText(mLableLingQi, cvCardScreens::Number(stock - poured));
        SetPetLinqiTiao(inside + poured);
        if (inside + poured < need) return;
        // Cuts the last step to what the level still needs. With 80 inside, a need of 100 and 26.4
        // poured, the check sees 106, the sum becomes 20 and exactly 20 is sent.
        mPouredLingQi = static_cast<float>(need - inside);
        CounttingLevelUpLingQi(1);
        return;
    }
    // The step went past the stock, so the sum is cut to it: with 10 left and 12 poured, 10 is
    // sent and the label shows 0.
    mPouredLingQi = static_cast<float>(stock);
    if (mPouredLingQi > 0.0f) {
        cvCardScreens::SetText(mLableLingQi, cvCardScreens::Number(0));
        SetPetLinqiTiao(inside + stock);
    } else {
        // Reached only with a stock below zero, since zero has returned earlier; the amount is
        // then below 1 and nothing is sent.
        SetTips(2);
    }
    CounttingLevelUpLingQi(1);
}

// The step numbers act as states, and some steps call the next one directly. Unknown numbers do
// nothing.
void cvShilingLevelUpLayer::GuideLoop(int step) {
    GuideManager* guide = GuideManager::GetInst();
    switch (step) {
        case 0:
            if (cvGuideProcessChecker::GetInst()->IsGuideTaskCurrent(108006)) GuideLoop(1001);
            break;
        case 1001: GuideStepLater(1002); break;
        case 1002:
            guide->GreateGuide(this, mPressAgent, nullptr, 1003);
            // Touches on the guide are passed to OnGuideTouch, so holding the highlighted agent
            // pours just as a direct press does.
            guide->AddTouchEventListener(this, static_cast<GuideManager::ListenerCallback>(&cvShilingLevelUpLayer::OnGuideTouch));
            break;
        case 1201: {
            cvPet* pet = cvCardScreens::PlayerPet(mPetId);
            // Below level 2 the guide is placed on the agent again; from level 2 on, or when the
            // pet is not found, the tutorial step is closed.
            if (pet && pet->GetPetProperty(PET_ATTR_PROPERTY_LV) < 2) {
                GuideLoop(1002);
            } else {
                GuideLoop(1202);
            }
            break;
        }
        case 1202:
            guide->removeFromParent();
            cvGuideProcessChecker::GetInst()->AddProcessTag(108006);
            break;
        case 1401:
            if (mPressAgent) {
                // The popup is closing here, so the agent is turned off and its listener cleared
                // before the hall's guide takes over; no later touch can then call back into this
                // screen.
                mPressAgent->setTouchEnabled(false);
                mPressAgent->addTouchEventListener(nullptr, nullptr);
            }
            guide->ExecuteGuide("cvShilingge40layer", 0);
            break;
        default: break;
    }
}
