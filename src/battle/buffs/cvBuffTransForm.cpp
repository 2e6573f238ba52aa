/*
 * Changes the actor's shape and extra properties at init and undoes both in Dismiss. It keeps its
 * own bonus map instead of the base class's AddBonus, so it also gives the amounts back itself.
 * Dismiss may be reached from the controller and again from the destructor, and a flag makes the
 * second call do nothing.
 */
#include "battle/buffs/cvBuffTransForm.h"

#include "ai/Buff_Param_Object.h"
#include "ai/Monster.h"
#include "base/table/SkillTable_s.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/Sprite.h"
#include "state/entity/kxActor.h"

cvBuffTransForm* cvBuffTransForm::create(cvBuffController* controller, int skillId) {
    return Make(new cvBuffTransForm(controller), skillId);
}

cvBuffTransForm::~cvBuffTransForm() { cvBuffTransForm::Dismiss(); }

bool cvBuffTransForm::init(int skillId) {
    if (!cvBuffObject::init(skillId)) return false;
    // Must follow the base init, which starts the counter at the skill's `round`; this many
    // milliseconds is about eleven and a half days.
    m_counter = 999999999;
    for (const std::vector<int>& entry : Entries(Record()->add)) {
        if (entry.size() == 2) m_bonuses[entry[0]] = entry[1];
    }
    RunBuffAni();
    if (ai::Monster* monster = dynamic_cast<ai::Monster*>(GetActor())) {
        for (const auto& bonus : m_bonuses) monster->AddMonsterExtraProperty(bonus.second, bonus.first);
        // Set only when the actor was a monster and got the amounts, so Dismiss never takes back
        // what was not given.
        m_applied = true;
    }
    return true;
}

bool cvBuffTransForm::Excute(Buff_Param_Object* param) { return param != nullptr; }

void cvBuffTransForm::UpdateBuff(float ms) { CountDown(ms); }

void cvBuffTransForm::RunBuffAni() {
    // Raised before the sprite is looked up, so the transform counts even when nothing can be
    // shown.
    if (ai::Actor* actor = GetActor()) actor->SetTransformCount(actor->GetTransformCount() + 1);
    const std::string& ani = Record()->ani;
    AddArmatureFile("img/monster/effect/" + ani + ".ExportJson");
    kxActor* sprite = Sprite();
    if (!sprite || !sprite->getSpr()) return;
    sprite->getSpr()->removeChildByTag(kArmatureTag);
    eng::Armature* armature = eng::Armature::create(ani);
    eng::assignRetained(m_armature, armature);
    sprite->getSpr()->addChild(armature, 10, kArmatureTag);
    armature->getAnimation()->play("buff");
    // Mirrors the armature for an actor facing left.
    if (sprite->getNormalizeDirection().x < 0.0f) armature->setScaleX(-1.0f);
}

void cvBuffTransForm::StopBuffAni() {
    if (m_armature) {
        m_armature->removeFromParent();
        eng::releaseAndClear(m_armature);
    }
    if (ai::Actor* actor = GetActor()) actor->SetTransformCount(0);
}

void cvBuffTransForm::Dismiss() {
    if (m_dismissed) return;
    // Set before the undoing starts, so a repeated call returns at once.
    m_dismissed = true;
    if (m_applied) {
        if (ai::Monster* monster = dynamic_cast<ai::Monster*>(GetActor())) {
            for (const auto& bonus : m_bonuses) monster->AddMonsterExtraProperty(-bonus.second, bonus.first);
        }
        m_applied = false;
    }
    StopBuffAni();
    cvBuffObject::Dismiss();
}
