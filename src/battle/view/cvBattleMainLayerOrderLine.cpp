// The battle HUD's operations that nothing calls: the ultimate queue without
// its checks and the order line of waiting ultimates.
#include <string>
#include <vector>

#include "battle/ai/BattleEngine.h"
#include "battle/ai/Monster.h"
#include "battle/view/BattleScreens.h"
#include "battle/view/cvBattleMainLayer.h"
#include "core/flow/GameWorld.h"
#include "core/table/CXmlReader.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/ArmatureDataManager.h"
#include "engine/ClippingNode.h"
#include "engine/LayerColor.h"
#include "engine/Sprite.h"
#include "ui/widget/cvLoadCardResource.h"

namespace {

constexpr const char* kFireArmature = "huo";

ai::BattleEngine* engine() { return GameWorld::GetInst()->GetBattleEngine(); }

}  // namespace

// Calls the engine directly, so unlike ClickBSBtnLogic it restarts no release countdown and
// redraws no queue icons.
void cvBattleMainLayer::ShowPreAni(eng::Ref* sender) {
    ai::BattleEngine* battle = engine();
    ai::Monster* actor = petActor(petIdOf(dynamic_cast<eng::Node*>(sender)));
    if (battle && actor) battle->AddToUltimateList(actor);
}

// Puts the bar behind a stencil of its own width that starts one width to the left. Nothing of the
// bar shows at first, and moving the stencil right towards x = 0 uncovers it.
void cvBattleMainLayer::CreateOrderLineProcess() {
    // Once: the bar sprite has moved into its clipping node.
    if (mOrderLineStencil || !mSprUltValue || !mNodeUltiMaskLayer) return;
    const eng::Size size = mSprUltValue->getContentSize();
    eng::LayerColor* stencil = eng::LayerColor::create(eng::Color4B(0, 0, 0, 0), size.width, size.height * 3.0f);
    stencil->setPosition(eng::Point(-size.width, 0.0f));
    eng::ClippingNode* clip = eng::ClippingNode::create(stencil);
    // The two half-size offsets cancel out, so the bar stays centred on the mask layer's origin.
    // For a bar 200 wide, the clip sits at -100 and the bar at +100 inside it.
    clip->setPosition(eng::Point(-size.width / 2.0f, -size.height / 2.0f));
    // Held across the move, since removeFromParent drops the parent's reference and could free the
    // sprite before addChild takes a new one.
    mSprUltValue->retain();
    mSprUltValue->removeFromParent();
    mSprUltValue->setPosition(eng::Point(size.width / 2.0f, size.height / 2.0f));
    clip->addChild(mSprUltValue);
    mSprUltValue->release();
    mNodeUltiMaskLayer->addChild(clip);
    eng::assignRetained(mOrderLineStencil, stencil);
    if (!mNodeUtlimateBar) return;
    eng::ArmatureDataManager::getInstance()->addArmatureFileInfo(kFireArmatureFile);
    eng::Armature* fire = eng::Armature::create(kFireArmature);
    fire->setPosition(eng::Point(size.width / 2.0f - 8.0f, 0.0f));
    fire->setScale(2.0f);
    fire->getAnimation()->play(kFireArmature, eng::ArmatureAnimation::kDefault, eng::ArmatureAnimation::kDefault, 1);
    mNodeUtlimateBar->addChild(fire);
}

void cvBattleMainLayer::ShowOrderLine() {
    if (mNodeUtlimateBar) mNodeUtlimateBar->setVisible(true);
}

// Also puts the stencil back at its start, so the next ShowOrderLine begins with a covered bar.
void cvBattleMainLayer::HideOrderLine() {
    if (mNodeUtlimateBar) mNodeUtlimateBar->setVisible(false);
    if (mOrderLineStencil && mSprUltValue) {
        mOrderLineStencil->setPosition(eng::Point(-mSprUltValue->getContentSize().width, 0.0f));
    }
}

// Adds to whatever the holder already has. ShowBiShaJiOrderTips empties the holders first, or
// heads would pile up.
void cvBattleMainLayer::SetIconInOrderLine(eng::Node* holder, int petTableId) {
    const PetTable_s* record = CXmlReader::GetInstance()->GetPetTable(petTableId);
    if (!holder || !record) return;
    eng::Sprite* head = battle_screens::FrameSprite(cvLoadCardResource::GetSmallHeadImageByID(record->res_portrait));
    head->setPosition(eng::Point(0.0f, 20.0f));
    head->setScale(0.3f);
    holder->addChild(head);
}

void cvBattleMainLayer::ShowBiShaJiOrderTips() {
    if (!mNodeUtlimateBar) return;
    for (int i = 0; i < kOrderLineHolders; ++i) {
        if (eng::Node* holder = mNodeUtlimateBar->getChildByTag(kFirstOrderLineHolderTag + i)) {
            holder->removeAllChildrenWithCleanup(true);
        }
    }
    ai::BattleEngine* battle = engine();
    if (!battle || GameWorld::GetInst()->IsGuide()) return;
    // Waiting ultimates take the holders after those already started and wrap round. With four
    // holders and three started, the waiting ones would go to holders 3, 0 and 1.
    size_t k = battle->GetUltimateStartedList().size();
    for (ai::Monster* waiting : battle->GetUltimateWaitingList()) {
        const int holder = kFirstOrderLineHolderTag + static_cast<int>(k % kOrderLineHolders);
        SetIconInOrderLine(mNodeUtlimateBar->getChildByTag(holder), waiting->GetPetBaseId());
        ++k;
    }
}
