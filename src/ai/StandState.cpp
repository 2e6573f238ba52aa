/*
 * Counts a stand's elapsed time up to its duration, then marks it finished; a refresh restarts the
 * count on the same object.
 */
#include "ai/StandState.h"

namespace ai {

int StandState::Execute(int ms) {
    if (duration_ == 0) {
        SetFinished(true);
        return 1;
    }
    elapsed_ += ms;
    if (elapsed_ >= duration_) SetFinished(true);
    return 1;
}

int StandState::Refresh(State* newer) {
    if (StandState* stand = dynamic_cast<StandState*>(newer)) duration_ = stand->duration_;
    elapsed_ = 0;
    SetFinished(false);
    return 1;
}

}  // namespace ai
