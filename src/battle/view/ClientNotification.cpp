/*
 * Turns the battle engine's reports about its models into what the player sees. Actor and buff
 * reports are matched by uid and kind to a sprite of the actor manager, and a report without a
 * sprite leaves no picture. State reports split in two: a transient one adds a number or an effect
 * over the current body and can queue its order, while a lasting one picks the body's movement or
 * the hit display by state type. The sprite's stored action name is what keeps a repeated stand,
 * chase or death from starting its animation again. Appear and disappear reports mirror each
 * other.
 */
#include "battle/view/ClientNotification.h"

#include <string>

#include "ai/Actor.h"
#include "ai/Aerobat.h"
#include "ai/AttackState.h"
#include "ai/BattleEngine.h"
#include "ai/Buff.h"
#include "ai/HitKind.h"
#include "ai/Monster.h"
#include "ai/Object.h"
#include "ai/Skill.h"
#include "ai/State.h"
#include "ai/StrikeState.h"
#include "ai/Supplier.h"
#include "base/table/CXmlReader.h"
#include "base/table/SkillTable_s.h"
#include "battle/view/ClientBattleMsg.h"
#include "battle/view/cvBattleSys.h"
#include "battle/view/kxEffectMgr.h"
#include "battle/view/kxEffectPlayer.h"
#include "battle/view/kxGameMap.h"
#include "flow/GameWorld.h"
#include "state/entity/kxMonster.h"
#include "state/entity/kxNpc.h"
#include "state/mgr/kxActorMgr.h"
#include "ui/UiText.h"
#include "ui/kxGameLayer.h"
#include "ui/kxUIMgr.h"

namespace {

constexpr int kNormalAttack = ai::Skill::kNormalAttackId;
constexpr int kPickEffect = 10005;

// The kinds drawn by actor sprites. Appear and disappear both branch on this test before their
// switch, so the two stay paired: a sprite enabled by one is taken away by the other.
bool isActorKind(int kind) { return kind == ai::kObjectPlayer || kind == ai::kObjectNpc || kind == ai::kObjectMonster; }

// HasInst is asked first, so a report that comes while there is no actor manager finds no sprite
// instead of reaching for the manager.
kxActor* spriteOf(int uid, int kind) {
    return kxActorMgr::HasInst() ? kxActorMgr::GetInst()->GetActorByID(uid, kind) : nullptr;
}

eng::Point toPoint(const ai::Point& p) { return eng::Point(p.x, p.y); }

// The sprite of a model buff's carrier, or null.
kxActor* carrierSprite(const ai::Buff* buff) {
    // A buff can be without a carrier; both buff reports then skip their effect.
    const ai::Actor* carrier = buff->GetCarrier();
    return carrier ? spriteOf(carrier->GetUid(), carrier->GetKind()) : nullptr;
}

// The damage-number colour of a hit: 0 for a life-steal heal, else 2 for the
// normal attack and 1 for a skill.
__FlowBloodType hitColour(int hitKind, int attackerSkillId, bool transient) {
    // A life-steal hit from a skill gives 0 in a lasting state but 1 in a transient one, because
    // the transient flag switches the heal colour off and the choice falls through to the
    // attacker's skill id.
    if (!transient && hitKind == ai::kHitLifeSteal) return FLOW_BLOOD_HEAL;
    return attackerSkillId == kNormalAttack ? FLOW_BLOOD_NORMAL : FLOW_BLOOD_SKILL;
}

// The state's order goes to the waiting queue of the battle messages.
void queueOrder(const ai::State* state) { ClientBattleMsg::Instance()->PushCommandAccordingToTheState(state); }

// Both pointers must be non-null; UpdateActorStateNotify checks them before it calls. Nothing here
// touches the sprite's stored action or state, so the movement being played goes on underneath.
void showTransient(kxActor* sprite, ai::State* state) {
    switch (state->GetType()) {
        case ai::kStateStrike: {
            const ai::StrikeState* strike = dynamic_cast<const ai::StrikeState*>(state);
            if (!strike) return;
            // Zero damage counts as a miss: only the miss animation plays, with no order queued
            // and no screen strike. A damage of 35 gives the number, the queued order and the
            // screen strike.
            if (strike->GetDamage() != 0) {
                sprite->PlayFlowBloodAnimation(strike->GetDamage(), strike->GetHitKind(),
                                               hitColour(strike->GetHitKind(), strike->GetAttackerSkillId(), true));
                queueOrder(state);
                kxEffectMgr::GetInst()->ShowScreenStrike(sprite->getActorId());
            } else {
                sprite->PlayMissHitAnimation();
            }
            break;
        }
        case ai::kStatePick:
            // The effect is turned by the sprite's own direction, since no model is passed in
            // here.
            kxEffectPlayer::GetInstance()->RunSkillEffectAnimation(sprite, 0, kPickEffect,
                                                                   sprite->getNormalizeDirection());
            queueOrder(state);
            break;
        default:
            break;
    }
}

// Shows the movement as the sprite's body: action, state and armature.
void show(kxActor* sprite, const std::string& resource, const std::string& anim, actorState_t state,
          const eng::Point& direction) {
    // The action name and the state are stored together with the animation because later reports
    // compare the stored name to decide whether the movement is already playing. Only the x part
    // of the direction reaches the animation.
    sprite->setActionTid(anim);
    sprite->setState(state);
    sprite->ShowAnimation("action", resource, anim, direction.x);
}

}  // namespace

ClientNotification* ClientNotification::Instance() {
    static ClientNotification* instance = new ClientNotification;
    return instance;
}

void ClientNotification::UpdateActorDirectionNotify(int, int, const ai::Point&) {}

void ClientNotification::UpdateActorStateNotify(int uid, int kind, ai::State* state, bool transient) {
    kxActor* sprite = spriteOf(uid, kind);
    if (!sprite || !state) return;
    ai::BattleEngine* engine = GameWorld::GetInst()->GetBattleEngine();
    // The model can already be out of its troop, or the battle gone, while the sprite is still
    // there. The report is shown all the same, with the sprite left where it is and a default
    // direction.
    ai::Actor* model = engine ? engine->FindActorFromTroopByUid(uid, kind) : nullptr;
    // The position is taken over before the transient branch returns, so a hit or a pick-up also
    // brings the sprite to its model's place.
    if (model) sprite->SetHandleNodePosition(toPoint(model->get_moving_position()));
    if (transient) {
        showTransient(sprite, state);
        return;
    }
    kxMonster* monster = dynamic_cast<kxMonster*>(sprite);
    // The resource name stays empty for a sprite that is not a monster.
    std::string resource = monster ? monster->GetResourcesName() : std::string();
    eng::Point direction = model ? toPoint(model->GetDirection()) : eng::Point();
    // Stand, chase, death and the default case need this node. Without it they leave the stored
    // action unchanged, so a later report can still start the movement.
    bool hasNode = sprite->getSpr() != nullptr;
    int type = state->GetType();
    switch (type) {
        case ai::kStateStand: {
            actorState_t s = sprite->CalActorState(ai::kStateStand);
            // The computed state must be 2 or lower to count as standing. A sprite whose stored
            // action is already "stand" is left alone, otherwise each repeated report would start
            // the animation from its first frame.
            if (s <= 2 && sprite->getActionTid() != "stand" && hasNode) show(sprite, resource, "stand", s, direction);
            break;
        }
        case ai::kStateChase: {
            actorState_t s = sprite->CalActorState(ai::kStateChase);
            // States 3 and 4 are the running ones; with any other computed state the sprite keeps
            // what it was doing.
            if ((s == 3 || s == 4) && sprite->getActionTid() != "run" && hasNode) {
                show(sprite, resource, "run", s, direction);
            }
            break;
        }
        case ai::kStateAttack: {
            const ai::AttackState* attack = dynamic_cast<const ai::AttackState*>(state);
            // A state object that is not an AttackState is shown as the normal attack. Only other
            // skill ids are looked up in the skill table, and one without a record gives an empty
            // action name.
            int skillId = attack ? attack->GetSkillId() : kNormalAttack;
            std::string anim = "attack01";
            if (skillId != kNormalAttack) {
                const SkillTable_s* record = CXmlReader::GetInstance()->GetSkillMapTable(skillId);
                anim = record ? record->action : std::string();
            }
            // Unlike stand and chase there is no test for the same action, so two attacks in a row
            // with the same skill each start their animation. The skill id stored below is what a
            // flyer of this caster reads in EffObject::TakeSkill.
            sprite->setActionTid(anim);
            sprite->setState(kxActor::kStateAttacking);
            sprite->setSkillId(skillId);
            sprite->ShowAnimation("action", resource, anim, direction.x);
            break;
        }
        case ai::kStateDodge:
        case ai::kStateRise:
            break;
        case ai::kStateStrike: {
            const ai::StrikeState* strike = dynamic_cast<const ai::StrikeState*>(state);
            if (!strike) break;
            std::string action;
            actorState_t s = sprite->CalActorState(ai::kStateStrike, &action, strike->GetHitKind());
            (void)sprite->CalActionTid(s);
            sprite->PlayFlowBloodAnimation(strike->GetDamage(), strike->GetHitKind(),
                                           hitColour(strike->GetHitKind(), strike->GetAttackerSkillId(), false));
            const SkillTable_s* record = CXmlReader::GetInstance()->GetSkillMapTable(strike->GetAttackerSkillId());
            // The hit effect comes from the attacker's skill, not from the sprite that is hit;
            // "normal_attack" stands in when that skill has no record.
            sprite->ShowHitAni("monster", record ? record->ani : std::string("normal_attack"));
            kxEffectMgr::GetInst()->ShowScreenStrike(sprite->getActorId());
            break;
        }
        case ai::kStateDie:
            // The stored "die" makes the death effect and the screen shake happen once, however
            // often the state is reported.
            if (sprite->getActionTid() != "die" && hasNode) {
                sprite->setActionTid("die");
                sprite->setState(kxActor::kStateDying);
                sprite->ShowAnimation("effect", "100", "0190", direction.x);
                kxGameLayer::GetInst()->ShakeScreen(20);
            }
            break;
        default: {
            actorState_t s = sprite->CalActorState(type);
            // The movement follows the computed state: 4 gives "run", 1 gives "stand", and 5 gives
            // an empty name, which shows nothing.
            std::string anim = (s == 3 || s == 4) ? "run" : (s <= 2 ? "stand" : "");
            if (!anim.empty() && sprite->getActionTid() != "run" && hasNode) show(sprite, resource, anim, s, direction);
            break;
        }
    }
}

void ClientNotification::AlertMessageNotify(int level, const char* text) {
    if (level == 0 && text) kxUIMgr::EchoMessage(text);
}

void ClientNotification::UpdateBattleObjectAppearNotify(ai::Object* object) {
    if (!object) return;
    int kind = object->GetKind();
    if (isActorKind(kind)) {
        kxActor* sprite = spriteOf(object->GetUid(), kind);
        kxGameMap* map = kxGameMap::GetCurrGameMap();
        // The sprite needs the current map because it is enabled on that map's middle and bottom
        // layers; without a map it stays as it is.
        if (sprite && map) kxActorMgr::GetInst()->EnableActor(sprite, map->getLayerMiddle(), map->getLayerBottom());
        // The cast gives null for a null sprite as well, so this needs no check of its own.
        if (kxNpc* npc = dynamic_cast<kxNpc*>(sprite)) {
            if (npc->IsPortal()) kxUIMgr::EchoMessage(UiText("UI_Battle_PortalAppear"), 3.0f);
        }
        return;
    }
    switch (kind) {
        case ai::kObjectBuff: {
            ai::Buff* buff = static_cast<ai::Buff*>(object);
            // The effect is started under the buff's effect animation id, and the disappear report
            // removes it by the same id, so both must use the same getter.
            if (kxActor* sprite = carrierSprite(buff)) {
                kxEffectPlayer::GetInstance()->RunSkillEffectAnimation(sprite, 0, buff->GetEffectAnimationId(),
                                                                       sprite->getNormalizeDirection());
            }
            break;
        }
        case ai::kObjectAerobat:
            kxEffectMgr::GetInst()->AddEffect(static_cast<ai::Aerobat*>(object));
            break;
        case ai::kObjectSupplier:
            kxEffectMgr::GetInst()->AddTreasure(static_cast<ai::Supplier*>(object));
            break;
        default:
            break;
    }
}

void ClientNotification::UpdateBattleObjectDisappearNotify(ai::Object* object) {
    if (!object) return;
    int kind = object->GetKind();
    if (isActorKind(kind)) {
        kxActor* sprite = spriteOf(object->GetUid(), kind);
        if (!sprite) return;
        // This extra reference keeps the sprite alive through the calls below, whichever of them
        // drops the last other one. It is given back at the end, after the last use.
        sprite->retain();
        sprite->DisableActor();
        kxActorMgr* actors = kxActorMgr::GetInst();
        // A monster's resources are released while the sprite is still registered; the entry
        // itself goes in the next step.
        if (kxMonster* monster = dynamic_cast<kxMonster*>(sprite)) actors->RemoveActorResourceById(monster);
        actors->RemoveActorByID(object->GetUid(), kind);
        sprite->release();
        return;
    }
    switch (kind) {
        case ai::kObjectBuff: {
            ai::Buff* buff = static_cast<ai::Buff*>(object);
            if (kxActor* sprite = carrierSprite(buff)) {
                kxEffectPlayer::GetInstance()->RemoveSkillGxAnimationBySkillGxId(sprite, buff->GetEffectAnimationId());
            }
            break;
        }
        case ai::kObjectAerobat:
            kxEffectMgr::GetInst()->RemoveEffect(static_cast<ai::Aerobat*>(object));
            break;
        case ai::kObjectSupplier:
            kxEffectMgr::GetInst()->RemoveTreasure(static_cast<ai::Supplier*>(object));
            break;
        default:
            break;
    }
}

void ClientNotification::TransferToNextTollGate() { kxUIMgr::EchoMessage(UiText("UI_Instance_Finish"), 2.0f); }

void ClientNotification::UpdateBattleResultNotify(int result) { cvBattleSys::UpdateBattleResult(result); }
