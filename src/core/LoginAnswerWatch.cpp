/*
 * Holds one pending request and its send time in file-level state, and lets a per-frame Update
 * decide whether the wait has failed. Watch arms it, and Answered or Forget disarms it. A closed
 * connection counts as failure once the message queue is empty, an open one once the time is up.
 */
#include "core/LoginAnswerWatch.h"

#include "core/cvLoginSys.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "flow/GameStage.h"
#include "flow/GameWorld.h"
#include "network/MessageNames.h"
#include "network/MessageProcessor.h"
#include "network/kxMsgMgr.h"
#include "ui/UiText.h"
#include "ui/kxLoadingControl.h"
#include "ui/kxUIMgr.h"

namespace {

int g_watched = 0;              // the request waiting for its answer
long long g_sentAt = 0;         // when it was sent, wall-clock milliseconds

const char* nameOf(int msgCmd) {
    const char* name = FindRequestMessageName(msgCmd);
    return name ? name : "request";
}

}  // namespace

void LoginAnswerWatch::Watch(int msgCmd) {
    g_watched = msgCmd;
    g_sentAt = eng::Clock::milliseconds();
}

void LoginAnswerWatch::Answered(int msgCmd) {
    // A late answer to a request that was since replaced does not match, so the current wait goes
    // on.
    if (msgCmd == g_watched) g_watched = 0;
}

void LoginAnswerWatch::Forget() { g_watched = 0; }

int LoginAnswerWatch::Watched() { return g_watched; }

void LoginAnswerWatch::Update() {
    if (g_watched == 0) return;
    const bool closed = !kxMsgMgr::IsServerConect();
    // What came before the close is handed on first: the answer may still
    // wait behind a frame's budget of messages.
    if (closed && MessageProcessor::Queued().messages > 0) return;
    const long long waited = eng::Clock::milliseconds() - g_sentAt;
    // At 9999 ms the wait goes on, at 10000 ms it ends. A negative value means the wall clock was
    // set back; it ends the wait too, which could otherwise last until the clock caught up.
    if (!closed && waited >= 0 && waited < kAnswerSeconds * 1000LL) return;
    const int request = g_watched;
    // Disarmed before the clean-up, so one failure is handled once and the next frame returns at
    // the top; the copy serves the log.
    g_watched = 0;
    if (closed) {
        eng::log("[ERROR] login: the connection closed before the %s (%d) was answered", nameOf(request), request);
    } else {
        eng::log("[ERROR] login: no answer to the %s (%d) in %d s; closing the connection", nameOf(request), request,
                 kAnswerSeconds);
        kxMsgMgr::OnCloseNet();
    }
    cvLoginSys::m_Quit_start = false;
    kxLoadingControl::RemoveMask();
    kxUIMgr::EchoMessage(UiText("UI_Network_ConnectFailed"));
    GameWorld::ChangeToStage(GAME_STAGE_LOGIN);
}
