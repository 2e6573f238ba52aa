#pragma once
// One state of an actor (standing, moving, attacking, struck, dying ...).
// Orders become states (`CmdWorker`), which are pushed on the actor's
// `StateController`; it chooses the current one by priority. A transient
// state (`Immediate` answers true) does its work at once and never becomes
// current.
namespace ai {

class Actor;

enum StateType {
    kStateNone = 0,
    kStateFly = 1,
    kStateStand = 2,
    kStatePatrol = 3,
    kStateMove = 4,
    kStateChase = 5,
    kStateBack = 6,
    kStateAttack = 7,
    kStateDodge = 8,
    kStateStrike = 9,  // also the buff state
    kStateDie = 10,
    kStateRise = 11,
    kStateLost = 12,
    kStatePick = 13,
    kStateGain = 14,
};

class State {
public:
    explicit State(int type) : type_(type) {}
    virtual ~State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    // Each does nothing unless a state has its own.
    virtual int Enter() { return 1; }
    virtual int Execute([[maybe_unused]] int ms) {
        return 1;
    }
    // True for a state that did its work at once.
    virtual bool Immediate() { return false; }
    // Absorbs a newer state of the same type.
    virtual int Refresh([[maybe_unused]] State* newer) {
        return 1;
    }
    virtual int Exit() { return 1; }

    // Deletes a state (nothing for null).
    static void Release(State* state) { delete state; }

    int GetType() const { return type_; }
    Actor* GetOwner() const { return owner_; }
    void SetOwner(Actor* owner) { owner_ = owner; }
    bool IsFinished() const { return finished_; }
    void SetFinished(bool finished) { finished_ = finished; }

private:
    int type_;
    Actor* owner_ = nullptr;
    bool finished_ = false;
};

}  // namespace ai
