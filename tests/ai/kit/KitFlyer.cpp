/*
 * Runs a flyer on accumulated time: Update does nothing until Execute has started it, deals the
 * damage once at the hit time, and at the end time stops the flyer and hands out the buffs. Caster
 * and battle are looked up anew in each running update, and without a local battle the flyer just
 * finishes.
 */
#include "ai/kit/KitFlyer.h"

#include "ai/Actor.h"
#include "ai/Aerobat.h"
#include "ai/BattleEngine.h"
#include "ai/BattleHost.h"
#include "ai/LocalBattle.h"
#include "ai/Monster.h"

namespace battlekit {

namespace {

ai::LocalBattle* LocalBattleOf(ai::Actor* actor) {
    ai::BattleEngine* engine = actor ? actor->GetEngine() : nullptr;
    return engine ? dynamic_cast<ai::LocalBattle*>(engine->GetBattle()) : nullptr;
}

}  // namespace

bool KitFlyer::Update(int ms) {
    if (!started_ || finished_) return true;
    elapsed_ += ms;
    ai::Aerobat* aerobat = GetAerobat();
    ai::Actor* caster = aerobat ? aerobat->GetOwner() : nullptr;
    ai::LocalBattle* battle = LocalBattleOf(caster);
    if (!battle) {
        finished_ = true;
        return true;
    }
    if (!hit_ && elapsed_ >= hitMs_) {
        battle->CheckDamageInTheCurrentAttackSkillPerRound(caster, aerobat->GetSkillId());
        hit_ = true;
    }
    // One long step can pass both times: with hitMs 100 and endMs 300, Update(300) deals the
    // damage and then inserts the buffs.
    if (elapsed_ >= endMs_) {
        StopAni();
        battle->InsertBuffForALLEnemy(caster, aerobat->GetSkillId());
    }
    return true;
}

void KitFlyer::StopAni() {
    // Set before the lookups, so the flyer is finished even when it has no caster or engine.
    finished_ = true;
    ai::Aerobat* aerobat = GetAerobat();
    ai::Actor* caster = aerobat ? aerobat->GetOwner() : nullptr;
    ai::BattleEngine* engine = caster ? caster->GetEngine() : nullptr;
    if (!engine) return;
    const ai::SkillRecord* record = ai::BattleHost::Get()->GetSkillMapTable(aerobat->GetSkillId());
    ai::Monster* monster = dynamic_cast<ai::Monster*>(caster);
    if (record && record->type == ai::kSkillUltimate && engine->IsUltimatePlaying() && monster) {
        engine->RemoveFromUltimateList(monster);
    }
}

}  // namespace battlekit
