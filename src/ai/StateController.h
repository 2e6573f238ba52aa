#pragma once
// The states of one actor: the current one (owned) and those pushed since
// the last choice. Once per actor step `UpdateState` chooses among the pushed
// states by a fixed priority (the later one on a tie; transient states act at
// once and never become current); while an ultimate plays, only strikes and
// deaths reach actors outside the ultimate list and only the actors of the
// list may start attacks. Every change is reported to the engine's
// notification port.
#include <cstddef>
#include <vector>

namespace ai {

class Actor;
class State;

class StateController {
public:
    explicit StateController(Actor* owner) : owner_(owner) {}
    ~StateController();
    StateController(const StateController&) = delete;
    StateController& operator=(const StateController&) = delete;

    // Reset; 1.
    int Initialize();
    // Drops the pending states and changes to a new none state unless the
    // current one is a none state already.
    void Reset();
    // Deletes the pending states.
    void Cleanup();
    // 0 when that object is pending already.
    int PushState(State* state);
    // A current state of the same type absorbs `state` (which is deleted);
    // otherwise `state` becomes current.
    void ChangeState(State* state);
    void UpdateState();
    // While an ultimate plays only a current strike runs (0 otherwise).
    int Execute(int ms);
    // The last state pushed during execution takes over.
    void Refresh();

    bool IsNoneState() const;
    bool UpdateTransientState(State* state);
    // The priority of a state type (-1 above 14).
    static int GetStatePriorityWeightByType(int type);

    State* GetCurrentState() const { return current_; }
    Actor* GetOwner() const { return owner_; }
    // A state change happened in the latest UpdateState.
    bool IsChanged() const { return changed_; }
    size_t GetPendingCount() const { return pending_.size(); }

private:
    void Notify(State* state, bool transient);
    bool IsUltimatePlaying() const;
    bool IsOwnerInUltimateList() const;
    void DeletePending(size_t from);

    State* current_ = nullptr;
    Actor* owner_;
    bool changed_ = false;
    std::vector<State*> pending_;
};

}  // namespace ai
