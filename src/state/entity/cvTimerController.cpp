/*
 * Runs a one-second tick on the engine scheduler that asks the session to recover the owner
 * player's stamina and then passes the server time on to the timed marks of the open screens. A
 * request clears m_recoverFlag, so no second one goes out until the flag is set again, as
 * OnRecoverRefused does. A refusal also moves m_notBefore to kRecoverAfter past the refused
 * request, which spaces out the retries.
 */
#include "state/entity/cvTimerController.h"

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "state/entity/kxOwnerPlayerPort.h"
#include "state/entity/kxPlayer.h"
#include "state/entity/kxScreenRefreshPort.h"
#include "state/entity/kxPlayerSessionPort.h"

namespace {
eng::Scheduler* scheduler() { return eng::Director::getInstance()->getScheduler(); }
}  // namespace

cvTimerController* cvTimerController::create() {
    cvTimerController* timer = new cvTimerController;
    timer->autorelease();
    return timer;
}

void cvTimerController::StartTimer() {
    eng::ScheduleSelector tick = eng::scheduleSelector(&cvTimerController::OnScheduleTime);
    // Dropping an earlier tick first makes a repeated StartTimer begin a fresh one-second
    // interval.
    scheduler()->unschedule(tick, this);
    scheduler()->schedule(tick, this, 1.0f, false);
}

void cvTimerController::StopTimer() { scheduler()->unschedule(eng::scheduleSelector(&cvTimerController::OnScheduleTime), this); }

void cvTimerController::OnScheduleTime(float) {
    kxPlayerSessionPort* session = kxPlayerSessionPort::Get();
    int64_t serverTime = eng::Clock::secondsSince1970() + session->ServerTimeOffset();
    kxPlayer* player = kxOwnerPlayerPort::OwnerPlayer();
    if (!player) return;
    if (player->getStamina() < player->getMaxStamina() &&
        serverTime >= static_cast<int64_t>(player->getTiliUpdataTime()) + kRecoverAfter && m_recoverFlag &&
        serverTime >= m_notBefore) {
        session->RequestRecoverStamina(static_cast<int>(serverTime));
        m_recoverFlag = false;
        m_requestedAt = serverTime;
    }
    TimerDealer(serverTime);
}

void cvTimerController::OnRecoverRefused() {
    m_recoverFlag = true;
    m_notBefore = m_requestedAt + kRecoverAfter;
}

void cvTimerController::TimerDealer(int64_t serverTime) { kxScreenRefreshPort::RefreshOpen(kxScreenRefreshPort::Refresh::TimedMarks, {serverTime}); }
