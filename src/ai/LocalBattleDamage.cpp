// The damage rules of the client-simulated battle.
#include <algorithm>
#include <string>

#include "ai/BattleEngine.h"
#include "ai/BattleHost.h"
#include "ai/BuffController.h"
#include "ai/BuffKind.h"
#include "ai/Buff_Param_Object.h"
#include "ai/Command.h"
#include "ai/DamageRoll.h"
#include "ai/FightPoint.h"
#include "ai/LocalBattle.h"
#include "ai/Monster.h"
#include "ai/Saturation.h"
#include "ai/Skill.h"

namespace ai {

namespace {

// An actor that is not a monster contributes nothing.
const Monster::Combat& CombatOf(const Monster* monster) {
    // Static, so the reference returned for a null monster stays valid after the call.
    static const Monster::Combat kNone;
    return monster ? monster->GetCombat() : kNone;
}

int Extra(const Monster* monster, int id) { return monster ? monster->GetMonsterExtraProperty(id) : 0; }

bool IsOwnSide(const Actor* actor) {
    // The side is judged by the fight point index, not by the camp.
    return actor && FightPoint::IsOwnSide(actor->GetFightPointIndex());
}

// A pet's chance from its formation level: level / 100 as a fraction, grown
// by its level and a growth value, all in floating point.
float PetChance(int formationLevel, int level, int growth) {
    float c = static_cast<float>(formationLevel) / 100.0f;
    // Level adds half a percent of the base chance per level above 1, growth one percent per
    // point. Formation level 20, level 11 and growth 50 give 0.2 + 10 x 0.001 + 50 x 0.002 = 0.31.
    return c + static_cast<float>(SaturatingSub(level, 1)) * (c / 200.0f) + static_cast<float>(growth) * c / 100.0f;
}

}  // namespace

// One running value, `base`, passes through the steps, each changing what the one before left, so
// their order decides the result. Nothing is taken from the target's health here: the outcome is
// only registered as orders. A missing attacker, target or engine returns 0 before any roll or
// order.
int LocalBattle::GenerateSkillDamageForTargetEnemy(Actor* attacker, Actor* target, int skillId) {
    BattleEngine* engine = GetEngine();
    if (!attacker || !target || !engine) return 0;
    BattleHost* host = BattleHost::Get();
    const Monster* a = dynamic_cast<const Monster*>(attacker);
    const Monster* t = dynamic_cast<const Monster*>(target);
    const Monster::Combat& ac = CombatOf(a);
    const Monster::Combat& tc = CombatOf(t);
    const SkillRecord* record = host->GetSkillMapTable(skillId);
    bool normalAttack = skillId == Skill::kNormalAttackId;
    Point targetPosition = target->get_moving_position();

    // 1. Base damage; the defence bonus is the attacker's extra property.
    float base = 0.0f;
    bool missingRecord = false;
    if (normalAttack) {
        double attack = static_cast<double>(SaturatingAdd(ac.physicalAttack, Extra(a, kAttrWGQD)));
        // The 1000 on both sides makes defence 0 let the whole attack through; attack 300 against
        // defence 500 gives 300 x 1000 / 1500 = 200.
        double defence = static_cast<double>(SaturatingAdd(tc.physicalDefence, Extra(a, kAttrWFHJ))) + 1000.0;
        base = defence != 0.0 ? static_cast<float>(attack * 1000.0 / defence) : 0.0f;
    } else if (!record) {
        host->ShowMessageBox("can not find skill " + std::to_string(skillId), "counting damage error");
        // The hit goes on without a record, and a critical can still raise `base`, so this flag
        // sets it back to 0 after the hit test.
        missingRecord = true;
    } else {
        float ratio = static_cast<float>(record->harm / 1000.0);
        long long divisor = static_cast<long long>(tc.skillDefence) + Extra(a, kAttrNFKX) + 500;
        // Worked in 64 bits so the product cannot overflow an int, and divided as whole numbers
        // before the ratio applies: attack 100 against defence 200 gives 50000 / 700 = 71, which a
        // harm of 1500 turns into 106.5.
        long long q = divisor != 0 ? 500LL * (static_cast<long long>(ac.skillAttack) + Extra(a, kAttrNGQD)) / divisor : 0;
        base = static_cast<float>(q) * ratio;
    }

    // 2. A pierce buff forces the critical.
    bool pierce = attacker->HasBuffOfKind(kBuffPierce);

    // 3. Critical.
    bool physicalCritical = false;
    bool skillCritical = false;
    // Critical, parry and hit test each draw their own roll, in that order. This one is drawn even
    // when a pierce buff forces the critical, so the number of draws stays the same.
    int roll = DamageRoll();
    bool critical;
    if (IsOwnSide(attacker)) {
        int level = normalAttack ? GetPetCriticalStrikeLevel(a) : GetPetCriticalStrikeLevelForSkill(a);
        int growth = normalAttack ? SaturatingAdd(ac.agilityGrowth, Extra(a, kAttrLQCZ))
                                  : SaturatingAdd(ac.enduranceGrowth, Extra(a, kAttrNXCZ));
        critical = static_cast<float>(roll) <= PetChance(level, ac.level, growth) || pierce;
    } else {
        critical = roll <= (normalAttack ? ac.physicalCriticalChance : ac.skillCriticalChance) || pierce;
    }
    // A critical adds a flat bonus instead of multiplying. Being added this early, it is also
    // scaled by the combo, parry and shield factors below.
    if (critical) {
        if (normalAttack) {
            base += static_cast<float>(SaturatingAdd(ac.physicalCriticalBonus, Extra(a, kAttrWGBJ)));
            physicalCritical = true;
        } else {
            base += static_cast<float>(SaturatingAdd(ac.skillCriticalBonus, Extra(a, kAttrNBZ)));
            skillCritical = true;
        }
    }

    // 4. The combo boost of an ultimate.
    if (base > 0.0f && record && record->type == kSkillUltimate && engine->IsUltimatePlaying()) {
        // The counter goes up before it is read, so the boost is worked out from the count after
        // this hit was added.
        engine->AddComboCount();
        int k = FloatToInt(engine->GetComboCount() / 10.0 * 3.0);
        // A count of 10 gives k = 3 and 115 percent, a count of 20 gives k = 6 and 130 percent,
        // and higher counts stay at that cap.
        int percent = std::min(130, FloatToInt(k * 5.0 + 100.0));
        float boosted = base * static_cast<float>(percent) / 100.0f;
        // The host gets the unboosted part and the added part before parry, shield and dodge, so
        // the two can sum to more than the damage finally ordered.
        host->SetUltimateSkillHitCount(base, boosted - base);
        base = boosted;
    }

    // 5. Parry: the target's growth, the attacker's extra agility growth.
    roll = DamageRoll();
    float parryChance;
    if (IsOwnSide(target)) {
        parryChance = PetChance(GetPetGeDangLevel(t), tc.level, SaturatingAdd(tc.strengthGrowth, Extra(a, kAttrLQCZ)));
    } else {
        parryChance = static_cast<float>(tc.parryChance);
    }
    bool parried = static_cast<float>(roll) <= parryChance;
    if (parried) base = base * 0.75f;

    // 6. Shield.
    if (BuffController* buffs = target->GetBuffController()) {
        Buff_Param_Object shield;
        shield.code = 5;
        // The buff hands its percentage back in `value`: 30 leaves 70 percent of the damage, 100
        // leaves none. Values outside 1 to 100 are ignored, which keeps the factor from turning
        // negative or raising the damage.
        if (buffs->ExcuteBuff(&shield, kBuffShield) && shield.value >= 1 && shield.value <= 100) {
            base = base * static_cast<float>(100 - shield.value) / 100.0f;
        }
    }

    // 7. Hit test.
    roll = DamageRoll();
    float hitSum = static_cast<float>(ac.hit) + static_cast<float>(tc.dodge);
    // Hit 900 against dodge 100 gives 90, so a roll above 90 is dodged. When the sum is 0 the
    // chance is taken as 100, which avoids the division.
    float hitPercent = hitSum != 0.0f ? static_cast<float>(ac.hit) / hitSum * 100.0f : 100.0f;
    bool dodged = static_cast<float>(roll) > hitPercent;
    if (dodged || missingRecord) base = 0.0f;

    // 8. Hit kind.
    int hitKind = physicalCritical ? kHitPhysicalCritical : (skillCritical ? kHitSkillCritical : kHitNormal);
    if (parried) {
        hitKind = physicalCritical ? kHitParriedPhysicalCritical : kHitParried;
        if (skillCritical) hitKind = kHitParriedSkillCritical;
    }
    // Set last because a dodge overrides critical and parry alike; the order is still registered,
    // with 0 damage.
    if (dodged) hitKind = kHitDodged;

    // 9.
    ChangeAngerPerhit(hitKind, attacker, target);

    // 10. Life steal.
    if (base != 0.0f && ac.lifeStealLevel != 0) {
        // Uses the damage left after parry and shield, so a dodged hit heals nothing. The amount
        // is negative because a heal travels as negative damage: level 10 takes 0.03 + 0.05 = 8
        // percent, about -80 for 1000 damage.
        int heal = FloatToInt(-base * (ac.lifeStealLevel * 0.003 + 0.05));
        Command steal;
        // The attacker stands in both the target's and the attacker's place, so the heal lands on
        // itself.
        build_soldier_do_under_attack_command(&steal, attacker->GetUid(), attacker->GetKind(), attacker->GetUid(),
                                              attacker->GetKind(), skillId, 0, heal, kHitLifeSteal, 1, 0,
                                              attacker->get_moving_position(), attacker->get_moving_position());
        Register(steal);
    }

    // 11. The damage order.
    Command hit;
    build_soldier_do_under_attack_command(&hit, target->GetUid(), target->GetKind(), attacker->GetUid(),
                                          attacker->GetKind(), skillId, 0, FloatToInt(base), hitKind, 1, 0, targetPosition,
                                          targetPosition);
    // The caller sees only this order's result; that of the life-steal order is dropped.
    return Register(hit);
}

}  // namespace ai
