#pragma once
// A state machine driven by a square table: row = current state, column =
// transition. Each entry names its target state and may carry a test callback
// that `Update` asks whether to take the transition.
#include <functional>
#include <vector>

class kxState;

struct kxState_s {
    using Callback = std::function<int(kxState* machine, int currentState, int column)>;
    int target = 0;
    Callback callback;
};

class kxState {
public:
    kxState() = default;
    explicit kxState(unsigned int n) { ReSize(n); }
    virtual ~kxState() = default;

    // n rows of n entries; column j of every row leads to state j, without a
    // callback. The current state is kept.
    void ReSize(unsigned int n);
    // Takes the entry `column` of the current state's row; false (and nothing
    // changes) when the column is outside that row.
    bool JumpTo(int column);
    // Asks every callback of (a copy of) the current row, column by column, and
    // jumps through each column whose callback answers non-zero.
    bool Update();

    // Sets one entry; false when row or column is outside the table.
    bool SetEntry(int row, int column, int target, kxState_s::Callback callback = nullptr);
    int GetCurrentState() const { return current_; }
    const kxState_s::Callback& GetLastCallback() const { return lastCallback_; }
    unsigned int GetSize() const { return static_cast<unsigned int>(table_.size()); }

private:
    std::vector<std::vector<kxState_s>> table_;
    int current_ = 0;
    kxState_s::Callback lastCallback_;
};
