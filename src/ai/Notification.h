#pragma once
// How the battle engine reports everything visible: state and direction
// changes of actors, objects appearing and disappearing (actors, model buffs,
// flyers, treasures), alerts (level 2 is the engine's own, not for the
// player), the move to the next stage and the battle's result (1 won, 0 lost;
// repeated on every step while it holds).
namespace ai {

class Object;
class State;
struct Point;

class Notification {
public:
    virtual ~Notification() = default;

    virtual void UpdateActorDirectionNotify(int uid, int kind, const Point& direction) = 0;
    // `transient`: the state acted at once and never became current.
    virtual void UpdateActorStateNotify(int uid, int kind, State* state, bool transient) = 0;
    virtual void AlertMessageNotify(int level, const char* text) = 0;
    virtual void UpdateBattleObjectAppearNotify(Object* object) = 0;
    virtual void UpdateBattleObjectDisappearNotify(Object* object) = 0;
    virtual void TransferToNextTollGate() = 0;
    virtual void UpdateBattleResultNotify(int result) = 0;
};

}  // namespace ai
