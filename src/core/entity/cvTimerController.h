#pragma once
// The player's one-second clock: asks the server to recover stamina when it
// is due and lets the open screens refresh their time-based marks.
#include <cstdint>

#include "engine/Ref.h"

class cvTimerController : public eng::Ref {
public:
    static constexpr int kRecoverAfter = 60;  // seconds after the last recovery

    // A new autoreleased timer, free to request a recovery.
    static cvTimerController* create();

    // Ticks every second from now on, replacing an earlier schedule.
    void StartTimer();
    // Stops the ticks (the player that owns the timer is going).
    void StopTimer();
    // One tick: a due stamina recovery is requested (at most one at a time),
    // then TimerDealer runs with the server time.
    void OnScheduleTime(float dt);
    // The open home view's activity and free-draw marks and the open arena's
    // cooling time, with the server time.
    void TimerDealer(int64_t serverTime);

    // False while a stamina-recovery request is outstanding; the recovery
    // reply sets it again.
    bool GetRecoverFlag() const { return m_recoverFlag; }
    void SetRecoverFlag(bool free) { m_recoverFlag = free; }
    // The server refused the outstanding recovery: the next request goes
    // out one interval (kRecoverAfter) after the refused one, not at once.
    void OnRecoverRefused();

protected:
    cvTimerController() = default;

private:
    bool m_recoverFlag = true;
    int64_t m_requestedAt = 0;  // server time of the last recovery request
    int64_t m_notBefore = 0;    // no request before this server time
};
