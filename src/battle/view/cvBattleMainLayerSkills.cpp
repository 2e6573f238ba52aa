// The battle HUD's ultimates: the button agents and their drag, the queue of
// up to three, its release countdown and cool-down bar, the start condition,
// the release of one ultimate and its preview.
#include <algorithm>
#include <string>
#include <vector>

#include "ai/Actor.h"
#include "ai/Battle.h"
#include "ai/BattleEngine.h"
#include "ai/Loader.h"
#include "ai/Monster.h"
#include "ai/Skill.h"
#include "base/table/CXmlReader.h"
#include "base/utils/StringTool.h"
#include "battle/view/BattleScreens.h"
#include "battle/view/cvBattleMainLayer.h"
#include "battle/view/kxGameMap.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Bone.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/EaseActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/LabelBMFont.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "flow/GameWorld.h"
#include "state/entity/cvPet.h"
#include "state/entity/kxMonster.h"
#include "state/entity/kxPlayer.h"
#include "ui/ScreenKit.h"
#include "ui/widget/cvLoadCardResource.h"

namespace {

constexpr const char* kPreviewArmature = "bishaji3";
constexpr const char* kSkillNameFont = "fonts/skill_namefont.fnt";
constexpr int kMaxNameBones = 5;
// Buff kinds that keep a queued actor from starting: silence, petrifaction, sleep.
constexpr int kBlockingBuffs[] = {1, 2, 3};
// Paired by index with kGuideAngerResources, so both arrays must keep the same length and order.
// Pet 1000003 is the third entry and gives resource 55.
constexpr int kGuidePets[] = {1000001, 1000002, 1000003, 1000004, 1000005};
constexpr int kGuideAngerResources[] = {5, 45, 55, 40, 25};
constexpr int kCoolDownMoveTag = 7001;

ai::BattleEngine* engine() { return GameWorld::GetInst()->GetBattleEngine(); }

// The anger icon's resource of a queued pet.
int angerResource(int petThisId) {
    // In the guide battle the pets come from the fixed table and the player's own pets are not
    // looked up. An id outside the table gets the first resource, 5.
    if (GameWorld::GetInst()->IsGuide()) {
        for (size_t i = 0; i < sizeof kGuidePets / sizeof kGuidePets[0]; ++i) {
            if (kGuidePets[i] == petThisId) return kGuideAngerResources[i];
        }
        return kGuideAngerResources[0];
    }
    kxPlayer* player = ScreenKit::Player();
    cvPet* pet = player ? player->GetPetById(petThisId) : nullptr;
    const PetTable_s* record = pet ? pet->GetPetLocalData() : nullptr;
    // A missing player, pet or table record gives resource 0.
    return record ? record->res_portrait : 0;
}

// Works from the node's own size and converts to world space, so the result allows for the node's
// anchor, scale and parents.
eng::Point centreOf(const eng::Node* node) {
    const eng::Size& size = node->getContentSize();
    return node->convertToWorldSpace(eng::Point(size.width / 2.0f, size.height / 2.0f));
}

}  // namespace

// --- the agents

void cvBattleMainLayer::CreateButtonAgents() {
    // Lays an invisible touch widget over each skill button, because the drag needs began, moved,
    // ended and cancelled events. The button travels as the widget's user object, which is how
    // dragAgent finds the pet behind a touch. An empty slot gets no agent.
    mTouchGroup = eng::gui::TouchGroup::create();
    addChild(mTouchGroup, 10);
    for (int i = 0; i < kSlots; ++i) {
        eng::MenuItem* button = mBtnFinalSkill[i];
        if (!button) continue;
        eng::gui::Widget* agent = eng::gui::Widget::create();
        agent->setName("mBtnFinalSkill_" + std::to_string(i + 1));
        agent->setContentSize(button->getContentSize());
        agent->setPosition(centreOf(button));
        agent->setUserObject(button);
        // Read once, when the agent is made. A button shown or hidden later does not change its
        // agent through this line.
        agent->setTouchEnabled(button->isVisibleInTree());
        agent->addTouchEventListener(this, eng::gui::touchEventSelector(&cvBattleMainLayer::onAgentTouch));
        mTouchGroup->addWidget(agent);
        eng::assignRetained(mAgents[i], agent);
    }
}

eng::gui::Widget* cvBattleMainLayer::GetButtonAgent(int slot) const {
    // Slots count from 1 here, like the agent names: slot 1 is mAgents[0]. Any slot outside 1 to
    // kSlots gives null.
    return slot >= 1 && slot <= kSlots ? mAgents[slot - 1] : nullptr;
}

void cvBattleMainLayer::onAgentTouch(eng::Ref* sender, eng::gui::TouchEventType type) {
    auto* agent = dynamic_cast<eng::gui::Widget*>(sender);
    if (!agent || !mSkillDragOn) return;
    // A cancel keeps no end point: the last point it moved to counts.
    const eng::Point point = type == eng::gui::TOUCH_EVENT_BEGAN   ? agent->getTouchStartPos()
                             : type == eng::gui::TOUCH_EVENT_ENDED ? agent->getTouchEndPos()
                                                                   : agent->getTouchMovePos();
    dragAgent(agent, static_cast<int>(type), point);
}

// One drag runs through here from start to end. The began phase makes the head icon and notes the
// start point, moves carry the icon along, and the end or a cancel decides whether the pet joins
// the queue.
void cvBattleMainLayer::dragAgent(eng::gui::Widget* agent, int phase, const eng::Point& point) {
    auto* button = dynamic_cast<eng::Node*>(agent->getUserObject());
    const int petId = petIdOf(button);
    if (!mNodeSkillBtns) return;
    if (phase == eng::gui::TOUCH_EVENT_BEGAN) {
        // With no sprite for the pet no icon is made, and the check on mDragIcon below then
        // ignores the rest of this touch.
        if (!petSprite(petId)) return;
        // Takes an icon left by an earlier drag off the screen. The reference held to it is
        // replaced by assignRetained below.
        if (mDragIcon) mDragIcon->removeFromParent();
        int slot = 0;
        for (int i = 0; i < kSlots; ++i) {
            if (mBtnFinalSkill[i] == button) slot = i;
        }
        eng::Sprite* icon = battle_screens::FrameSprite(cvLoadCardResource::GetSmallHeadImageByID(portraitResource(petId, slot)));
        icon->setPosition(mNodeSkillBtns->convertToNodeSpace(point));
        mNodeSkillBtns->addChild(icon, kDragIconZ);
        eng::assignRetained(mDragIcon, icon);
        mDragStart = point;
        return;
    }
    if (!mDragIcon) return;
    if (phase == eng::gui::TOUCH_EVENT_MOVED) {
        mDragIcon->setPosition(mNodeSkillBtns->convertToNodeSpace(point));
        return;
    }
    // A cancelled touch is judged by its own threshold, apart from a normal end.
    const float threshold = phase == eng::gui::TOUCH_EVENT_ENDED ? kDragThreshold : kCancelThreshold;
    // Each axis is compared on its own, not the straight distance. With a threshold of 30, a move
    // of (25, 25) is not far but (0, 31) is.
    const bool far = std::abs(point.x - mDragStart.x) > threshold || std::abs(point.y - mDragStart.y) > threshold;
    eng::Sprite* icon = mDragIcon;
    mDragIcon = nullptr;  // the reference passes to the fly or goes now
    ai::BattleEngine* battle = engine();
    // The distance must be tested first, because ClickBSBtnLogic really queues the pet. A short
    // drag stops at the first test and leaves the queue as it was.
    if (far && ClickBSBtnLogic(petId) && battle) {
        // The pet was added at the end of the list, so the new size gives its place: the first pet
        // flies to mSprPetSkill_Icon[0]. A full queue may already have been started by then, so
        // the size is checked before it is used as an index.
        const size_t k = battle->GetUltimateList().size();
        eng::Node* place = k >= 1 && k <= kQueuePlaces ? mSprPetSkill_Icon[k - 1] : nullptr;
        if (place) {
            const eng::Point target = mNodeSkillBtns->convertToNodeSpace(centreOf(place));
            icon->runAction(eng::Sequence::create(
                {eng::EaseIn::create(eng::MoveTo::create(0.6f, target), 3.0f), eng::RemoveSelf::create()}));
            // The parent node still holds the icon while it flies, and RemoveSelf takes it away
            // after 0.6 seconds.
            icon->release();
            return;
        }
    }
    icon->removeFromParent();
    icon->release();
}

// --- the queue

bool cvBattleMainLayer::ClickBSBtnLogic(int petThisId) {
    ai::BattleEngine* battle = engine();
    if (!battle || battle->IsUltimatePlaying() || Is_Waiting_Using_Skill) return false;
    if (!petSprite(petThisId)) return false;
    if (battle->GetUltimateList().size() >= static_cast<size_t>(kQueuePlaces)) return false;
    ai::Monster* actor = petActor(petThisId);
    if (!actor || battle->IsUltimateSkillList(actor)) return false;
    // The order matters. The countdown and the icons both read the engine's list, so the actor
    // goes in first. The countdown also sets the flag that SetSkillBarState reads at the end of
    // SetSkillIconUpOnBar.
    battle->AddToUltimateList(actor);
    CountingUltimateSkillReleaseTime();
    SetSkillIconUpOnBar();
    return true;
}

// Each pet that joins restarts the wait, which leaves time to add another. When the queue reaches
// kQueuePlaces there is nothing to wait for and the start condition is checked at once.
void cvBattleMainLayer::CountingUltimateSkillReleaseTime() {
    ai::BattleEngine* battle = engine();
    if (!battle || !mNodeUltimateSkillList) return;
    const size_t n = battle->GetUltimateList().size();
    // Drops the countdown of the pet before. Otherwise it would still fire and check the queue too
    // early.
    mNodeUltimateSkillList->stopAllActions();
    if (n < static_cast<size_t>(kQueuePlaces)) {
        mNodeUltimateSkillList->runAction(eng::Sequence::create(
            {eng::DelayTime::create(kReleaseDelay), eng::CallFunc::create([this] { CheckStartUltimateSkill(); })}));
        // The user data serves as a flag for an open queue. SetSkillBarState shows the bar while
        // it is 1, and EndUltimateSkillCallFunc clears it.
        mNodeUltimateSkillList->setUserData(reinterpret_cast<void*>(1));
    } else {
        CheckStartUltimateSkill();
    }
    if (!mCoolDownMask) return;
    // The mask moves for the same kReleaseDelay as the countdown, so both finish together. One pet
    // slides it from 0 to 248, a second from 234 to 432, and a third puts it straight at the bar's
    // full width.
    mCoolDownMask->stopActionByTag(kCoolDownMoveTag);
    const float y = mCoolDownMask->getPositionY();
    eng::Action* move = nullptr;
    if (n == 1) {
        mCoolDownMask->setPositionX(0.0f);
        move = eng::MoveTo::create(kReleaseDelay, eng::Point(248.0f, y));
    } else if (n == 2) {
        mCoolDownMask->setPositionX(234.0f);
        move = eng::MoveTo::create(kReleaseDelay, eng::Point(432.0f, y));
    } else if (n == 3 && mSpr_CD_bar) {
        mCoolDownMask->setPositionX(mSpr_CD_bar->getContentSize().width);
    }
    if (move) {
        move->setTag(kCoolDownMoveTag);
        mCoolDownMask->runAction(move);
    }
}

// Rebuilds the icons from the engine's list instead of adding one. The places are therefore right
// after a pet leaves as well as after one joins.
void cvBattleMainLayer::SetSkillIconUpOnBar() {
    ai::BattleEngine* battle = engine();
    for (eng::Sprite* place : mSprPetSkill_Icon) {
        if (place) place->removeChildByTag(kIconTag);
    }
    if (battle) {
        const std::vector<ai::Monster*>& list = battle->GetUltimateList();
        for (size_t i = 0; i < list.size() && i < static_cast<size_t>(kQueuePlaces); ++i) {
            eng::Sprite* place = mSprPetSkill_Icon[i];
            if (!place) continue;
            eng::Sprite* icon = battle_screens::FrameSprite(cvLoadCardResource::GetPetAngerIconById(angerResource(list[i]->GetPetThisId())));
            const eng::Size& size = place->getContentSize();
            icon->setPosition(eng::Point(size.width / 2.0f, size.height / 2.0f));
            place->addChild(icon, 0, kIconTag);
        }
    }
    SetSkillBarState();
}

// Starts the whole queue or marks it as waiting. It is reached from the countdown, from a full
// queue and from UpdateOrderLineProcess, so it must stand being called repeatedly for the same
// queue.
void cvBattleMainLayer::CheckStartUltimateSkill() {
    ai::BattleEngine* battle = engine();
    if (!battle) return;
    const std::vector<ai::Monster*>& list = battle->GetUltimateList();
    bool free = true;
    // One blocked actor holds back the whole queue, not just its own ultimate.
    for (ai::Monster* actor : list) {
        for (int kind : kBlockingBuffs) free = free && !actor->HasBuffOfKind(kind);
    }
    // An emptied queue (its pets died while it waited) has nothing to start.
    if (!list.empty() && battle->GetAngerLevel() >= static_cast<int>(list.size()) && battle->IsHaveEnemy() &&
        mCanCastSkill && free) {
        // The anger level must cover every queued actor before the first one starts. Three queued
        // pets at level 2 go on waiting, although two of them could be paid for.
        battle->StartPlayUltimatedSkill();
        Is_Waiting_Using_Skill = false;
    } else if (!mHoldUltimates) {
        // While this flag is set, ClickBSBtnLogic takes no more pets and UpdateOrderLineProcess
        // keeps trying the queue. With mHoldUltimates on, the flag stays as it was.
        Is_Waiting_Using_Skill = true;
    }
    // Shown whether the queue started or waits. EndUltimateSkillCallFunc hides it once the list is
    // empty.
    if (mSprSkillLockOn) mSprSkillLockOn->setVisible(true);
}

// Retries a waiting queue. Only the enemy and anger conditions are tested here;
// CheckStartUltimateSkill tests them again together with the buffs and mCanCastSkill.
void cvBattleMainLayer::UpdateOrderLineProcess() {
    ai::BattleEngine* battle = engine();
    if (!Is_Waiting_Using_Skill || !battle || !battle->IsHaveEnemy()) return;
    if (battle->GetAngerLevel() >= static_cast<int>(battle->GetUltimateList().size())) CheckStartUltimateSkill();
}

void cvBattleMainLayer::SetSkillBarState() {
    if (!mNodeUltimateSkillList) return;
    ai::BattleEngine* battle = engine();
    const bool want = (battle && battle->IsUltimatePlaying()) || Is_Waiting_Using_Skill ||
                      mNodeUltimateSkillList->getUserData() == reinterpret_cast<void*>(1);
    // The flag mHoldUltimates matters only when the bar is about to hide: it then stays visible.
    // Showing the bar does not depend on it.
    if (want != mNodeUltimateSkillList->isVisible()) mNodeUltimateSkillList->setVisible(want ? true : mHoldUltimates);
    if (mNodeComboHitnum) mNodeComboHitnum->setVisible(false);
}

void cvBattleMainLayer::EndUltimateSkillCallFunc() {
    // The engine calls on every change of its list; only an emptied list ends the queue.
    ai::BattleEngine* battle = engine();
    if (battle && !battle->GetUltimateList().empty()) return;
    // This flag and Is_Waiting_Using_Skill must be cleared before SetSkillBarState, which would
    // otherwise still find a reason to show the bar.
    if (mNodeUltimateSkillList) mNodeUltimateSkillList->setUserData(nullptr);
    Is_Waiting_Using_Skill = false;
    SetSkillBarState();
    if (mSprSkillLockOn) mSprSkillLockOn->setVisible(false);
    mDamageTotal = 0;
    mBonusTotal = 0;
}

// --- one ultimate

int cvBattleMainLayer::ultimateSkillOf(const ai::Monster* actor) {
    // Returns 0 when there is no actor or no ultimate. playUltimateSkill tests for that 0.
    if (!actor) return 0;
    const std::vector<int> ids = actor->GetUltimateSkillId();
    if (ids.empty()) return 0;
    // The transform count picks the form's ultimate, within the pet's list.
    int k = std::min(std::max(actor->GetTransformCount(), 0), 2);
    // A pet with fewer ultimates than forms uses its last one. Transform count 2 with two ids
    // gives index 1, and count 5 with four ids gives index 2.
    k = std::min(k, static_cast<int>(ids.size()) - 1);
    return ids[static_cast<size_t>(k)];
}

// Casts the ultimate of one pet, teaching the actor the skill first if it does not know it yet.
void cvBattleMainLayer::playUltimateSkill(int petThisId) {
    ai::BattleEngine* battle = engine();
    ai::Monster* actor = battle ? battle->FindActorFromPetThisId(petThisId) : nullptr;
    if (!actor) return;
    const int skillId = ultimateSkillOf(actor);
    if (skillId == 0) {
        eng::log("[WARN] pet %d has no ultimate skill: it leaves the queue", petThisId);
        // EndUltimateSkillCallFunc waits for an empty list, so a pet that cannot cast has to be
        // taken out of it.
        battle->RemoveFromUltimateList(actor);
        return;
    }
    if (!actor->GetSkillById(skillId)) {
        ai::Loader* loader = battle->GetLoader();
        ai::Skill* skill =
            loader ? loader->CreateSkill(battle, skillId, CXmlReader::GetInstance()->GetSkillMapTable(skillId)) : nullptr;
        // The actor keeps the skill when LearningSkill accepts it. A refused skill still belongs
        // to this method and is deleted here.
        if (skill && !actor->LearningSkill(skill)) delete skill;
    }
    ai::Battle* fight = battle->GetBattle();
    // Anger is charged only once the cast has been accepted. A refused cast costs nothing and the
    // actor leaves the queue.
    if (fight && fight->AskSoldierDoCastSpell(actor, skillId)) battle->ChangedResidualAnger(-kUltimateCost);
    else battle->RemoveFromUltimateList(actor);
}

// --- the preview

void cvBattleMainLayer::ShowUltimateSkillPreAni(int petThisId) {
    // The battle stays paused while the preview runs. onPreviewMovement resumes it at the end of
    // the animation, StopUltimateSkillPreAni when the preview is cut short.
    pauseBattle();
    if (!mNodeBiShaAni) return;
    eng::ArmatureDataManager::getInstance()->addArmatureFileInfo(kPreviewArmatureFile);
    // Only one preview may hang under this tag, since StopUltimateSkillPreAni looks it up by the
    // tag.
    mNodeBiShaAni->removeChildByTag(kPreviewTag);
    eng::Armature* preview = eng::Armature::create(kPreviewArmature);
    mNodeBiShaAni->addChild(preview, 0, kPreviewTag);
    // Nothing under the preview takes a touch.
    eng::gui::TouchGroup* swallow = eng::gui::TouchGroup::create();
    eng::gui::Widget* cover = eng::gui::Widget::create();
    cover->setContentSize(eng::Director::getInstance()->getWinSize());
    cover->setAnchorPoint(eng::Point(0.0f, 0.0f));
    cover->setTouchEnabled(true);
    swallow->addWidget(cover);
    // A lower priority value is asked first, so the cover gets the touch ahead of this layer. As a
    // child of the preview it disappears with it.
    swallow->setTouchPriority(getTouchPriority() - 128);
    preview->addChild(swallow);

    ai::BattleEngine* battle = engine();
    const std::vector<ai::Monster*>* list = battle ? &battle->GetUltimateList() : nullptr;
    // The name comes from the head of the queue but the portrait from petThisId, so the two belong
    // together only when that pet is first in the list.
    const int skillId = list && !list->empty() ? ultimateSkillOf(list->front()) : 0;
    const SkillTable_s* skill = CXmlReader::GetInstance()->GetSkillMapTable(skillId);
    const std::vector<std::string> letters = StringTool::Get_SingleStr_ForStrs(skill ? skill->name : std::string());
    // Letters go one to a bone, from name1 up to name5. A four-letter name fills name1 to name4
    // and plays Animation2 below.
    for (int i = 0; i < kMaxNameBones && i < static_cast<int>(letters.size()); ++i) {
        eng::Bone* bone = preview->getBone("name" + std::to_string(i + 1));
        if (!bone) continue;
        eng::Node* letter = eng::LabelBMFont::create(letters[static_cast<size_t>(i)], kSkillNameFont);
        // Falls back to a system font when the bitmap font label cannot be made.
        if (!letter) letter = eng::Label::create(letters[static_cast<size_t>(i)], "Arial", 65.0f);
        bone->addDisplay(letter, 0);
        bone->changeDisplayWithIndex(0, true);
    }
    if (eng::Bone* portrait = preview->getBone("ren")) {
        kxPlayer* player = ScreenKit::Player();
        cvPet* pet = player ? player->GetPetById(petThisId) : nullptr;
        const PetTable_s* record = pet ? pet->GetPetLocalData() : nullptr;
        if (record) {
            eng::Sprite* half = battle_screens::FrameSprite(cvLoadCardResource::GetCarPortraitHalfImageByID(record->res_portrait));
            half->setScale(0.7f);
            portrait->addDisplay(half, 0);
            portrait->changeDisplayWithIndex(0, true);
        } else {
            portrait->setVisible(false);
        }
    }
    // Set before play, so that no event of the animation is missed.
    preview->getAnimation()->setMovementEventCallFunc(
        this, eng::movementEventSelector(&cvBattleMainLayer::onPreviewMovement));
    const size_t n = letters.size();
    if (n == 3) preview->getAnimation()->play("Animation1");
    else if (n == 4) preview->getAnimation()->play("Animation2");
    else if (n == 5) preview->getAnimation()->play("Animation3");
}

void cvBattleMainLayer::onPreviewMovement(eng::Armature* armature, eng::MovementEventType type, const std::string&) {
    // Any event other than the start ends the preview, a completed loop included.
    if (type == eng::MovementEventType::Start) return;
    // Cleared first, so that taking the armature down cannot lead back into this handler.
    armature->getAnimation()->setMovementEventCallFunc(nullptr, nullptr);
    // Keeps this layer alive to the end of the method, whatever the calls below do to its other
    // references.
    retain();
    armature->removeFromParent();
    resumeBattle();
    if (kxGameMap* map = kxGameMap::GetCurrGameMap()) map->StopBiShaPreAni();
    release();
}

void cvBattleMainLayer::StopUltimateSkillPreAni() {
    eng::Node* preview = mNodeBiShaAni ? mNodeBiShaAni->getChildByTag(kPreviewTag) : nullptr;
    // With no preview on screen the battle is not resumed, so a pause made for another reason is
    // left alone.
    if (!preview) return;
    preview->removeFromParent();
    resumeBattle();
}
