/*
 * Queues pushed states and lets UpdateState turn them into at most one new current state. The
 * controller owns a state from the moment it is queued: a transient one acts and is deleted, a
 * losing one is deleted, and the winner goes to ChangeState, which installs it or merges it into
 * the current one. Execute then runs whatever is current, and Refresh is a shortcut past the
 * choice.
 */
#include "ai/StateController.h"

#include <algorithm>

#include "ai/Actor.h"
#include "ai/BattleEngine.h"
#include "ai/NoneState.h"
#include "ai/State.h"

namespace ai {

StateController::~StateController() {
    Cleanup();
    delete current_;
}

int StateController::Initialize() {
    Reset();
    return 1;
}

void StateController::Reset() {
    Cleanup();
    if (IsNoneState()) return;
    NoneState* none = new NoneState;
    none->SetOwner(owner_);
    ChangeState(none);
}

void StateController::Cleanup() { DeletePending(0); }

void StateController::DeletePending(size_t from) {
    for (size_t i = from; i < pending_.size(); ++i) delete pending_[i];
    // The min keeps a start beyond the end from growing the list with null entries.
    pending_.resize(std::min(from, pending_.size()));
}

int StateController::PushState(State* state) {
    // A state queued twice would be deleted twice, so a duplicate is refused.
    if (!state || std::find(pending_.begin(), pending_.end(), state) != pending_.end()) return 0;
    state->SetOwner(owner_);
    pending_.push_back(state);
    return 1;
}

void StateController::Notify(State* state, bool transient) {
    BattleEngine* engine = owner_ ? owner_->GetEngine() : nullptr;
    if (engine) engine->UpdateActorStateNotify(owner_->GetUid(), owner_->GetKind(), state, transient);
}

void StateController::ChangeState(State* state) {
    if (!state) return;
    // Merging keeps the current object, so neither Exit nor Enter runs and changed_ stays as it
    // was.
    if (current_ && current_->GetType() == state->GetType()) {
        current_->Refresh(state);
        Notify(current_, false);
        delete state;
        return;
    }
    if (current_) current_->Exit();
    delete current_;
    current_ = state;
    current_->SetOwner(owner_);
    current_->Enter();
    changed_ = true;
    Notify(current_, false);
}

bool StateController::IsUltimatePlaying() const {
    BattleEngine* engine = owner_ ? owner_->GetEngine() : nullptr;
    return engine && engine->IsUltimatePlaying();
}

bool StateController::IsOwnerInUltimateList() const {
    BattleEngine* engine = owner_ ? owner_->GetEngine() : nullptr;
    return engine && engine->IsUltimateSkillList(owner_);
}

void StateController::UpdateState() {
    changed_ = false;
    State* best = nullptr;
    int bestWeight = -1;
    bool playing = IsUltimatePlaying();
    bool inList = playing && IsOwnerInUltimateList();
    std::vector<State*> pending;
    // The list is swapped out first, so a state pushed while a transient one acts waits for the
    // next update instead of disturbing this loop.
    pending.swap(pending_);
    for (size_t i = 0; i < pending.size(); ++i) {
        State* s = pending[i];
        if (UpdateTransientState(s)) {
            Notify(s, true);
            delete s;
            continue;
        }
        int weight = GetStatePriorityWeightByType(s->GetType());
        if (!best) {
            best = s;
            bestWeight = weight;
            continue;
        }
        if (playing) {
            int type = s->GetType();
            bool takes = (!inList && (type == kStateStrike || type == kStateDie)) || (inList && type == kStateAttack);
            if (takes) {
                // This state ends the choice, whatever the weights say; the rest are deleted
                // without being asked whether they are transient.
                delete best;
                best = s;
                bestWeight = weight;
                for (size_t j = i + 1; j < pending.size(); ++j) delete pending[j];
                break;
            }
        }
        // Weights are compared among the pushed states only, not with the current one. Stand (1),
        // move (4), stand leaves the move.
        if (weight < bestWeight) {
            delete s;
        } else {
            delete best;
            best = s;
            bestWeight = weight;
        }
    }
    if (!best) return;
    // The first state became best without a check against the playing ultimate, so the rule is
    // applied here to the final choice.
    if (playing && !inList && best->GetType() != kStateStrike && best->GetType() != kStateDie) {
        delete best;
        return;
    }
    ChangeState(best);
}

int StateController::Execute(int ms) {
    if (!current_) return 0;
    if (IsUltimatePlaying()) {
        if (current_->GetType() != kStateStrike) return 0;
        return current_->Execute(ms);
    }
    return current_->Execute(ms);
}

void StateController::Refresh() {
    if (pending_.empty()) return;
    // Taken off the list before the others are deleted. It skips both the priorities and the
    // ultimate's rule.
    State* last = pending_.back();
    pending_.pop_back();
    DeletePending(0);
    ChangeState(last);
}

bool StateController::IsNoneState() const { return current_ && current_->GetType() == kStateNone; }

bool StateController::UpdateTransientState(State* state) { return state && state->Immediate(); }

int StateController::GetStatePriorityWeightByType(int type) {
    // Indexed by state type. From 3 up the weight equals the type, so a rise (11) outranks a death
    // (10).
    static const signed char kWeights[15] = {0, -1, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    if (type < 0 || type > 14) return -1;
    return kWeights[type];
}

}  // namespace ai
