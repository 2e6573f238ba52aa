/*
 * Lets monsters and flyers decide and turns wishes such as casting, dying or moving into commands.
 * An Ask method checks its guards, fills a Command on the stack and passes it to Register, which
 * hands it to the engine's dispatcher; apart from a few direct effects, such as turning a dodging
 * player, the actor is not changed here. Movement goes through path finding and MeasurePath first,
 * because a move command carries its whole path and duration.
 */
#include "ai/Battle.h"

#include "ai/Aerobat.h"
#include "ai/AttackState.h"
#include "ai/BattleEngine.h"
#include "ai/Command.h"
#include "ai/Geometry.h"
#include "ai/Monster.h"
#include "ai/Player.h"
#include "ai/Skill.h"
#include "ai/State.h"

namespace ai {

void Battle::Update(int) {
    if (!engine_) return;
    const std::vector<Actor*>& monsters = engine_->GetMonstersInBattle();
    // Indexing and reading the size on each pass tolerates a list that grows while the monsters
    // decide, which iterators would not.
    for (size_t i = 0; i < monsters.size(); ++i) {
        if (Monster* monster = dynamic_cast<Monster*>(monsters[i])) DoMonsterAI(monster);
    }
    if (engine_->IsUltimatePlaying()) return;
    const std::vector<Aerobat*>& flyers = engine_->GetAerobats();
    for (size_t i = 0; i < flyers.size(); ++i) DoAerobatAI(flyers[i]);
}

int Battle::CheckTheSoldierHasDied(Actor* actor) {
    if (!actor || !actor->IsAlreadyDead()) return 0;
    // Calling this again before the trash is emptied lists the same actor twice;
    // CleanupTrashObjects handles such repeats.
    if (actor->IsStateFinished() && !actor->IsCanSaveTheLife() && engine_) engine_->MoveObjectToTrash(actor);
    return 1;
}

int Battle::Register(const Command& command) { return engine_ ? engine_->RegisterBattleCommand(command) : 0; }

int Battle::AskSoldierDoStoodOfDaze(Actor* actor, int ms) {
    if (!actor) return 0;
    Command command;
    build_soldier_do_stand_command(&command, actor->GetUid(), actor->GetKind(), ms);
    return Register(command);
}

int Battle::AskSoldierDoCastSpell(Actor* actor, int skillId) {
    if (!actor) return 0;
    Skill* skill = actor->GetSkillById(skillId);
    // Only readiness is tested here. The cooldown starts and the mana is paid when the attack
    // state takes its first step, not when the order is registered.
    if (!skill || !skill->IsReady()) return 0;
    Command command;
    build_soldier_do_cast_spell_command(&command, actor->GetUid(), actor->GetKind(), skill->GetUid(), skill->GetKind());
    return Register(command);
}

int Battle::AskSoldierDoDie(Actor* actor) {
    if (!actor) return 0;
    // The anger is added before registering and stays even if the dispatcher then answers 0.
    if (engine_) engine_->ChangedResidualAnger(20);
    Command command;
    build_soldier_do_die_command(&command, actor->GetUid(), actor->GetKind(), 4);
    return Register(command);
}

int Battle::AskSoldierDoLostSupplier(Actor* actor, int treasureId) {
    if (!actor || !engine_) return 0;
    Command command;
    // A fresh number from the engine goes into each order, so two drops of the same treasure id
    // can be told apart.
    build_soldier_do_lost_treasure(&command, actor->GetUid(), actor->GetKind(), treasureId, kObjectSupplier,
                                   engine_->AutoincrementId());
    return Register(command);
}

int Battle::AskSoldierDoPickUpSupplier(Actor* actor, int treasureUid, int key) {
    if (!actor) return 0;
    Command command;
    build_soldier_do_pick_up_treasure(&command, actor->GetUid(), actor->GetKind(), treasureUid, kObjectSupplier, key);
    return Register(command);
}

int Battle::AskSoldierDoGainStatusBonus(Actor* actor, int bonusId) {
    if (!actor) return 0;
    Command command;
    build_soldier_do_gain_status_bonus(&command, actor->GetUid(), actor->GetKind(), bonusId);
    return Register(command);
}

int Battle::AskPlayerDoDodge(Player* player, const Point& point) {
    if (!player || player->IsOngoingActiveSkillsAttack() || player->IsSpasticityState()) return 0;
    // The turn happens at once rather than with the order, so the player already faces the point
    // when the dodge begins.
    player->SetDirectionFaceToTargetPoint(point);
    Skill* skill = player->GetSkillById(player->GetDodgeSkillId());
    Command command;
    build_soldier_do_cast_spell_command(&command, player->GetUid(), player->GetKind(), player->GetDodgeSkillId(),
                                        skill ? skill->GetKind() : kObjectSkill);
    // A dodge is built as a cast of the dodge skill and then retyped. The type has to be set after
    // the builder, which fills in the command. Unlike a cast, it goes out even when the skill is
    // not found, with kObjectSkill as the kind.
    command.type = kCommandDodge;
    return Register(command);
}

int Battle::AskPlayerDoRise(Player* player) {
    // Only a player whose current state is the die state can rise; any other gets 0 and no order.
    if (!player || !player->CheckCurrentState(kStateDie)) return 0;
    Command command;
    build_soldier_do_rise_command(&command, player->GetUid(), player->GetKind(), player->GetRiseSkillId(), 5);
    return Register(command);
}

// Each section is timed on its own because the time factor depends on its direction. From (0, 0)
// through (30, 40) to (30, 100) the sections are 50 and 60 long, so length is 110 while ms sums
// two separately scaled times. An empty path gives 0 for both.
void Battle::MeasurePath(const Point& from, const std::vector<Point>& path, int speed, float& length, float& ms) {
    length = 0.0f;
    ms = 0.0f;
    Point previous = from;
    for (const Point& p : path) {
        Point segment = p - previous;
        float segmentLength = segment.Length();
        length += segmentLength;
        int plain = MovementMilliseconds(segmentLength, speed);
        ms += static_cast<float>(get_moved_time_slice_mult_dir_factor(plain, segment.Normalize()));
        previous = p;
    }
}

int Battle::BuildSoldierDoMoveCommand(Command* command, Actor* actor, const std::vector<Point>& path) {
    if (!command || !actor) return 0;
    float length = 0.0f;
    float ms = 0.0f;
    MeasurePath(actor->get_moving_position(), path, actor->GetMoveSpeed(), length, ms);
    // The summed time loses its fraction here, and the command starts at the actor's position of
    // this moment, the same one the path was measured from.
    build_soldier_do_round_move_command(command, actor->GetUid(), actor->GetKind(), actor->GetMoveSpeed(),
                                        static_cast<int>(ms), actor->get_moving_position(), path);
    return 1;
}

int Battle::BuildSoldierDoMoveCommand(Command* command, Actor* actor, const Point& target) {
    if (!command || !actor) return 0;
    // This overload asks for the general road map, while AskSoldierDoMove asks for the straight
    // one.
    std::vector<Point> path = actor->FindRoadmap(target);
    if (path.empty()) return 0;
    return BuildSoldierDoMoveCommand(command, actor, path);
}

int Battle::AskSoldierDoMove(Actor* actor, const Point& point) {
    if (!actor) return 0;
    std::vector<Point> path = actor->FindStraightRoadmap(point);
    if (path.empty()) return 0;
    // The path is found before this branch, so a point without one is refused during a movable
    // attack too. Otherwise the attack state is steered directly to the point and 1 is returned
    // without registering an order.
    if (actor->IsOngoingFreeMovableSkillsAttack()) {
        if (AttackState* attack = dynamic_cast<AttackState*>(actor->GetCurrentState())) attack->MovingToAttackLocation(point);
        return 1;
    }
    Command command;
    BuildSoldierDoMoveCommand(&command, actor, path);
    return Register(command);
}

}  // namespace ai
