#include "core/AnswerWatch.h"

#include <algorithm>

#include "core/cvLoginSys.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "flow/GameStage.h"
#include "flow/GameWorld.h"
#include "network/AwaitedAnswers.h"
#include "network/MessageNames.h"
#include "network/MessageProcessor.h"
#include "network/kxMsgMgr.h"
#include "ui/UiText.h"
#include "ui/kxLoadingControl.h"
#include "ui/kxUIMgr.h"

namespace {

int g_watched = 0;              // the login road's request waiting for its answer
long long g_sentAt = 0;         // when it was sent, wall-clock milliseconds
long long g_answeredAt = 0;     // when the login road's last request was answered
bool g_failedTextDue = false;   // the connect-failed text waits for the login stage

constexpr long long kAnswerMilliseconds = AnswerWatch::kAnswerSeconds * 1000LL;

const char* nameOf(int msgCmd) {
    const char* name = FindRequestMessageName(msgCmd);
    return name ? name : "request";
}

bool timeIsUp(long long since, long long now) {
    const long long waited = now - since;
    return waited < 0 || waited >= kAnswerMilliseconds;
}

// The end of a wait that no answer ended.
void giveUp(const char* road, int request, bool closed) {
    if (closed) {
        eng::log("[ERROR] %s: the connection closed before the %s (%d) was answered", road, nameOf(request), request);
    } else {
        eng::log("[ERROR] %s: no answer to the %s (%d) in %d s; closing the connection", road, nameOf(request), request,
                 AnswerWatch::kAnswerSeconds);
        kxMsgMgr::OnCloseNet();
    }
    cvLoginSys::m_Quit_start = false;
    kxLoadingControl::RemoveMask();
    // The change of stage closes every screen, a toast too: from another
    // stage the text comes once the login stage is there.
    if (GameWorld::IsBeInStage(GAME_STAGE_LOGIN)) {
        kxUIMgr::EchoMessage(UiText("UI_Network_ConnectFailed"));
    } else {
        g_failedTextDue = true;
    }
    GameWorld::ChangeToStage(GAME_STAGE_LOGIN);
}

}  // namespace

void AnswerWatch::Watch(int msgCmd) {
    g_watched = msgCmd;
    g_sentAt = eng::Clock::milliseconds();
}

void AnswerWatch::Answered(int msgCmd) {
    if (msgCmd != g_watched) return;
    g_watched = 0;
    g_answeredAt = eng::Clock::milliseconds();
}

void AnswerWatch::Forget() { g_watched = 0; }

int AnswerWatch::Watched() { return g_watched; }

void AnswerWatch::Update() {
    if (g_failedTextDue && GameWorld::IsBeInStage(GAME_STAGE_LOGIN)) {
        g_failedTextDue = false;
        kxUIMgr::EchoMessage(UiText("UI_Network_ConnectFailed"));
    }
    if (g_watched != 0) {
        const bool closed = !kxMsgMgr::IsServerConect();
        // What came before the close is handed on first: the answer may still
        // wait behind a frame's budget of messages.
        if (closed && MessageProcessor::Queued().messages > 0) return;
        if (!closed && !timeIsUp(g_sentAt, eng::Clock::milliseconds())) return;
        const int request = g_watched;
        g_watched = 0;
        giveUp("login", request, closed);
        return;
    }
    if (!kxLoadingControl::IsShown()) return;
    // A request behind the mask: each raise of the mask, each request sent
    // and each answer of the login road while it is up starts the wait again.
    const long long since =
        std::max({kxLoadingControl::RaisedAt(), AwaitedAnswers::LastRequestAt(), g_answeredAt});
    if (eng::Clock::milliseconds() - since < kAnswerMilliseconds) return;  // a clock set back waits again
    giveUp("network", AwaitedAnswers::LastRequest(), !kxMsgMgr::IsServerConect());
}
