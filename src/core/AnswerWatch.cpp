#include "core/AnswerWatch.h"

#include "core/cvLoginSys.h"
#include "engine/Log.h"
#include "engine/SteadyClock.h"
#include "flow/GameStage.h"
#include "flow/GameWorld.h"
#include "network/AwaitedAnswers.h"
#include "network/MessageNames.h"
#include "network/kxMsgMgr.h"
#include "ui/UiText.h"
#include "ui/kxLoadingControl.h"
#include "ui/kxUIMgr.h"

namespace {

bool g_failedTextDue = false;  // the connect-failed text waits for the login stage

constexpr long long kAnswerMilliseconds = AnswerWatch::kAnswerSeconds * 1000LL;

const char* nameOf(int msgCmd) {
    const char* name = FindRequestMessageName(msgCmd);
    return name ? name : "request";
}

// The end of a wait that no answer ended.
void giveUp(const AwaitedAnswers::Ended& ended) {
    const char* road = ended.road ? "login" : "network";
    if (ended.closed) {
        eng::log("[ERROR] %s: the connection closed before the %s (%d) was answered", road, nameOf(ended.requestId),
                 ended.requestId);
    } else {
        eng::log("[ERROR] %s: no answer to the %s (%d) in %d s; closing the connection", road,
                 nameOf(ended.requestId), ended.requestId, AnswerWatch::kAnswerSeconds);
        kxMsgMgr::OnCloseNet();
    }
    // Nothing of this connection is waited for any more: one line, once.
    AwaitedAnswers::ForgetAll();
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

int AnswerWatch::Watched() { return AwaitedAnswers::WatchedRoad(); }

void AnswerWatch::Update() {
    if (g_failedTextDue && GameWorld::IsBeInStage(GAME_STAGE_LOGIN)) {
        g_failedTextDue = false;
        kxUIMgr::EchoMessage(UiText("UI_Network_ConnectFailed"));
    }
    // The clock is read only while a wait is watched.
    if (!AwaitedAnswers::Watching()) return;
    AwaitedAnswers::Ended ended;
    if (AwaitedAnswers::TakeEnded(eng::SteadyClock::milliseconds(), kAnswerMilliseconds, &ended)) giveUp(ended);
}
