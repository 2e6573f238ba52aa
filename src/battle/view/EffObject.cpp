/*
 * Holds what the flyers share: finding the caster, its sprite and the battle, reading the skill,
 * building the effect armature, and taking armatures away again. TakeSkill has to run before
 * EffectName and LeaveUltimateList, which both read the record it stores. A flyer is over once the
 * finished flag is set; the base Update sets it when an armature cannot play or the time limit is
 * reached, and the flag is read through IsAniFinish.
 */
#include "battle/view/EffObject.h"

#include "ai/Actor.h"
#include "ai/Aerobat.h"
#include "ai/BattleEngine.h"
#include "ai/LocalBattle.h"
#include "ai/Monster.h"
#include "base/table/CXmlReader.h"
#include "base/table/SkillTable_s.h"
#include "battle/view/kxGameMap.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Array.h"
#include "engine/FileUtils.h"
#include "engine/MessageBox.h"
#include "engine/Node.h"
#include "state/entity/kxActor.h"
#include "state/mgr/kxActorMgr.h"

namespace {
constexpr int kMonsterTroop = 6;
constexpr int kUltimateSkill = 2;
}  // namespace

EffObject::~EffObject() = default;

bool EffObject::Update(int ms) {
    if (m_finished) return true;
    // Time adds up only while the flight is unfinished: with updates of 16 ms the limit of 10000
    // is reached at the 625th.
    m_elapsedMs += ms;
    if (m_endPending || m_elapsedMs >= kWatchdogMs) {
        m_endPending = false;
        Expire();
        // Set here as well, so the flight ends even if an overridden Expire does not set it.
        m_finished = true;
    }
    return true;
}

ai::Actor* EffObject::Caster() const { return GetAerobat() ? GetAerobat()->GetOwner() : nullptr; }

kxActor* EffObject::SpriteOf(const ai::Actor* actor) {
    if (!actor || !kxActorMgr::HasInst()) return nullptr;
    return kxActorMgr::GetInst()->GetActorByID(actor->GetUid(), kMonsterTroop);
}

kxActor* EffObject::CasterSprite() const { return SpriteOf(Caster()); }

ai::BattleEngine* EffObject::Engine() const {
    ai::Actor* caster = Caster();
    // The caster's engine is preferred; the aerobat's own serves when there is no caster or the
    // caster has none.
    if (caster && caster->GetEngine()) return caster->GetEngine();
    return GetAerobat() ? GetAerobat()->GetEngine() : nullptr;
}

ai::LocalBattle* EffObject::Battle() const {
    ai::BattleEngine* engine = Engine();
    // Null also when the battle is of another kind than LocalBattle, so callers must check it
    // before dealing damage.
    return engine ? dynamic_cast<ai::LocalBattle*>(engine->GetBattle()) : nullptr;
}

void EffObject::TakeSkill() {
    if (kxActor* sprite = CasterSprite()) {
        // For a monster this is the id the notification stored on the sprite when its attack state
        // was shown.
        m_skillId = sprite->getSkillId();
    } else if (GetAerobat()) {
        m_skillId = GetAerobat()->GetSkillId();
    }
    m_record = CXmlReader::GetInstance()->GetSkillMapTable(m_skillId);
}

std::string EffObject::EffectName() const {
    if (m_record) return m_record->ani;
    const ai::Monster* monster = dynamic_cast<const ai::Monster*>(Caster());
    return monster ? monster->GetNormalAnimationName() : std::string();
}

eng::Armature* EffObject::CreateEffectArmature(const std::string& name) {
    std::string file = "img/monster/effect/" + name + ".ExportJson";
    if (!eng::FileUtils::getInstance()->isFileExist(file)) eng::MessageBox("can not find eff : " + file, "fileErr");
    // The file's data has to be registered before the armature is created by name, as the creation
    // looks it up.
    eng::ArmatureDataManager::getInstance()->addArmatureFileInfo(file);
    eng::Armature* armature = eng::Armature::create(name);
    if (armature->getAnimation()->hasMovement("send")) {
        armature->getAnimation()->play("send", eng::ArmatureAnimation::kDefault, eng::ArmatureAnimation::kDefault, 1);
    } else {
        m_endPending = true;
    }
    kxActor* sprite = CasterSprite();
    // The art is drawn facing right, so a direction with x below 0 mirrors it; x of exactly 0
    // stays unmirrored.
    if (sprite && sprite->getNormalizeDirection().x < 0.0f) armature->setScaleX(-1.0f);
    return armature;
}

eng::Node* EffObject::CasterContainer() const {
    kxActor* sprite = CasterSprite();
    eng::Node* handle = sprite ? sprite->getHandleNode() : nullptr;
    if (!handle) return nullptr;
    // The container is found again by its tag, so flyers of the same caster share one instead of
    // each adding their own.
    eng::Node* container = handle->getChildByTag(kContainerTag);
    if (!container) {
        container = eng::Node::create();
        handle->addChild(container, 0, kContainerTag);
    }
    return container;
}

void EffObject::LeaveUltimateList(bool anySkill) {
    ai::BattleEngine* engine = Engine();
    // Without a record nobody leaves the list, not even with anySkill.
    if (!m_record || !engine || !engine->IsUltimatePlaying()) return;
    // A skill of type 1 leaves the caster in the list unless anySkill is set; type 2 takes it out
    // either way.
    if (!anySkill && m_record->type != kUltimateSkill) return;
    if (ai::Monster* monster = dynamic_cast<ai::Monster*>(Caster())) engine->RemoveFromUltimateList(monster);
}

eng::Armature* EffObject::StartInCasterContainer() {
    // The container is looked for first, so no armature is made that would have no parent.
    eng::Node* container = CasterContainer();
    if (!container) {
        m_finished = true;
        return nullptr;
    }
    eng::Armature* armature = CreateEffectArmature(EffectName());
    container->addChild(armature);
    return armature;
}

bool EffObject::PlaceOnTarget(eng::Armature* armature, ai::Actor* target) {
    kxActor* sprite = SpriteOf(target);
    kxGameMap* map = kxGameMap::GetCurrGameMap();
    eng::Node* handle = sprite ? sprite->getHandleNode() : nullptr;
    if (!handle || !map || !map->getLayerMiddle()) {
        Discard(armature);
        return false;
    }
    // The handle node's position is used unconverted, so it must be in the middle layer's
    // coordinates. A handle at z 7 puts the effect at z 8, in front of the target.
    armature->setPosition(handle->getPosition());
    map->getLayerMiddle()->addChild(armature, handle->getZOrder() + 1);
    return true;
}

void EffObject::DiscardAll(eng::Array* armatures) {
    if (!armatures) return;
    // The array is emptied only after the walk, so the loop never changes what it is walking over.
    for (eng::Ref* r : *armatures) Discard(static_cast<eng::Armature*>(r));
    armatures->removeAllObjects();
}

void EffObject::DiscardFrom(eng::Array* armatures, eng::Armature* armature) {
    if (!armature) return;
    // Leaving the parent and the array can each drop a reference, so this one keeps the armature
    // alive until both are done.
    armature->retain();
    Discard(armature);
    if (armatures) armatures->removeObject(armature);
    armature->release();
}

void EffObject::PauseAll(eng::Array* armatures, bool pause) {
    if (!armatures) return;
    for (eng::Ref* r : *armatures) Pause(static_cast<eng::Armature*>(r), pause);
}

void EffObject::Pause(eng::Armature* armature, bool pause) {
    if (!armature) return;
    if (pause) {
        armature->getAnimation()->pause();
    } else {
        armature->getAnimation()->resume();
    }
}

void EffObject::Discard(eng::Armature* armature) {
    if (!armature) return;
    // The callbacks go first, so that stopping the animation cannot call back into a flyer that is
    // itself ending.
    armature->getAnimation()->setMovementEventCallFunc(nullptr, nullptr);
    armature->getAnimation()->setFrameEventCallFunc(nullptr, nullptr);
    armature->getAnimation()->stop();
    armature->stopAllActions();
    // Detaching comes last because the parent may hold the last reference; a caller that uses the
    // armature afterwards needs its own.
    armature->removeFromParent();
}
