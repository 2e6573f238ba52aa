#pragma once
// One order for an actor of the battle, copied by value. Every battle decision
// is registered as an order with the engine's dispatcher, delivered to the
// actor's inbox at the next engine step and turned into a state during the
// actor's own step.
//
// The first eleven fields travel, in this order, as the eleven int32 fields of
// the older battle protocol's `SyncCommand`; the time and points do not. The
// sequence number is given by the constructor and is not copied: a copy or an
// assignment keeps its own.
#include <vector>

#include "ai/CommandType.h"
#include "ai/Point.h"

namespace ai {

class Command {
public:
    explicit Command(int sequence = 0) : sequence_(sequence) {}
    Command(const Command& other) { CopyFields(other); }
    Command& operator=(const Command& other) {
        if (this != &other) CopyFields(other);
        return *this;
    }
    virtual ~Command() = default;

    int GetSequence() const { return sequence_; }
    // Only for rebuilding an order from a state (which has no number).
    void SetSequence(int sequence) { sequence_ = sequence; }
    int GetType() const { return type; }
    void SetType(int t) { type = t; }

    int type = kCommandNone;
    int uid = 0;           // the actor that is to obey
    int kind = 0;
    int attackerUid = 0;   // the hitting actor of an under-attack order
    int attackerKind = 0;
    int skillId = 0;       // the treasure id or uid for treasure orders
    int valueA = 0;
    int valueB = 0;        // speed, damage, sequence key or bonus id
    int hitKind = 0;
    int valueC = 0;
    int time = 0;          // ms: stand duration, whole move time, knock-back time
    Point point;           // start of a move, origin of a knock-back
    std::vector<Point> points;  // path of a move, knock-back end

private:
    void CopyFields(const Command& o);

    int sequence_ = 0;
};

extern "C" {

// Each fills a freshly constructed order: the type and the listed fields.
void build_soldier_do_stand_command(Command* cmd, int uid, int kind, int durationMs);
void build_soldier_do_cast_spell_command(Command* cmd, int uid, int kind, int skillId, int skillKind);
void build_soldier_do_die_command(Command* cmd, int uid, int kind, int valueA);
void build_soldier_do_rise_command(Command* cmd, int uid, int kind, int skillId, int valueA);
void build_soldier_do_lost_treasure(Command* cmd, int uid, int kind, int treasureId, int valueA, int key);
void build_soldier_do_pick_up_treasure(Command* cmd, int uid, int kind, int treasureUid, int valueA, int key);
void build_soldier_do_gain_status_bonus(Command* cmd, int uid, int kind, int bonusId);
// Type 3 (move); callers set the type for patrol, chase and back.
void build_soldier_do_round_move_command(Command* cmd, int uid, int kind, int speed, int totalMs, const Point& start,
                                         const std::vector<Point>& path);
void build_soldier_do_under_attack_command(Command* cmd, int uid, int kind, int attackerUid, int attackerKind,
                                           int skillId, int valueA, int damage, int hitKind, int valueC, int timeMs,
                                           const Point& from, const Point& to);

}  // extern "C"

}  // namespace ai
