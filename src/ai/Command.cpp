/*
 * Copies orders and fills them in for each order type. The copy constructor and the assignment
 * share CopyFields. The builders ignore a null order and write only the fields their type uses, so
 * a reused order would carry leftovers from its earlier use.
 */
#include "ai/Command.h"

namespace ai {

// A field added to Command must be added here too, or it is lost when the dispatcher stores its
// copy. The sequence is left out on purpose of the class's rule: assigning order 3 to order 7
// leaves it numbered 7.
void Command::CopyFields(const Command& o) {
    type = o.type;
    uid = o.uid;
    kind = o.kind;
    attackerUid = o.attackerUid;
    attackerKind = o.attackerKind;
    skillId = o.skillId;
    valueA = o.valueA;
    valueB = o.valueB;
    hitKind = o.hitKind;
    valueC = o.valueC;
    time = o.time;
    point = o.point;
    points = o.points;
}

extern "C" {

void build_soldier_do_stand_command(Command* cmd, int uid, int kind, int durationMs) {
    if (!cmd) return;
    cmd->type = kCommandStand;
    cmd->uid = uid;
    cmd->kind = kind;
    cmd->time = durationMs;
}

void build_soldier_do_cast_spell_command(Command* cmd, int uid, int kind, int skillId, int skillKind) {
    if (!cmd) return;
    cmd->type = kCommandCastSpell;
    cmd->uid = uid;
    cmd->kind = kind;
    cmd->skillId = skillId;
    cmd->valueA = skillKind;
}

// Sets no skill id, so with a fresh order the worker looks up skill 0.
void build_soldier_do_die_command(Command* cmd, int uid, int kind, int valueA) {
    if (!cmd) return;
    cmd->type = kCommandDie;
    cmd->uid = uid;
    cmd->kind = kind;
    cmd->valueA = valueA;
}

void build_soldier_do_rise_command(Command* cmd, int uid, int kind, int skillId, int valueA) {
    if (!cmd) return;
    cmd->type = kCommandRise;
    cmd->uid = uid;
    cmd->kind = kind;
    cmd->skillId = skillId;
    cmd->valueA = valueA;
}

void build_soldier_do_lost_treasure(Command* cmd, int uid, int kind, int treasureId, int valueA, int key) {
    if (!cmd) return;
    cmd->type = kCommandLostTreasure;
    cmd->uid = uid;
    cmd->kind = kind;
    // Treasure orders reuse skillId for the treasure, and valueB for its key.
    cmd->skillId = treasureId;
    cmd->valueA = valueA;
    cmd->valueB = key;
}

void build_soldier_do_pick_up_treasure(Command* cmd, int uid, int kind, int treasureUid, int valueA, int key) {
    if (!cmd) return;
    cmd->type = kCommandPickUpTreasure;
    cmd->uid = uid;
    cmd->kind = kind;
    cmd->skillId = treasureUid;
    cmd->valueA = valueA;
    cmd->valueB = key;
}

void build_soldier_do_gain_status_bonus(Command* cmd, int uid, int kind, int bonusId) {
    if (!cmd) return;
    cmd->type = kCommandGainStatusBonus;
    cmd->uid = uid;
    cmd->kind = kind;
    cmd->valueB = bonusId;
}

void build_soldier_do_round_move_command(Command* cmd, int uid, int kind, int speed, int totalMs, const Point& start,
                                         const std::vector<Point>& path) {
    if (!cmd) return;
    cmd->type = kCommandMove;
    cmd->uid = uid;
    cmd->kind = kind;
    cmd->valueB = speed;
    cmd->time = totalMs;
    cmd->point = start;
    // The path is copied, so the caller's vector need not outlive the call.
    cmd->points = path;
}

void build_soldier_do_under_attack_command(Command* cmd, int uid, int kind, int attackerUid, int attackerKind,
                                           int skillId, int valueA, int damage, int hitKind, int valueC, int timeMs,
                                           const Point& from, const Point& to) {
    if (!cmd) return;
    cmd->type = kCommandUnderAttack;
    cmd->uid = uid;
    cmd->kind = kind;
    cmd->attackerUid = attackerUid;
    cmd->attackerKind = attackerKind;
    cmd->skillId = skillId;
    cmd->valueA = valueA;
    cmd->valueB = damage;
    cmd->hitKind = hitKind;
    cmd->valueC = valueC;
    cmd->time = timeMs;
    cmd->point = from;
    // Replaces whatever points were there with the single end point, which the worker reads as the
    // front element.
    cmd->points.assign(1, to);
}

}  // extern "C"

}  // namespace ai
