#include "network/AwaitedAnswers.h"

#include <algorithm>
#include <list>
#include <utility>
#include <vector>

#include "engine/SteadyClock.h"
#include "flow/GameWorld.h"
#include "network/PacketId.h"
#include "network/ScreenReplyPort.h"

namespace {

enum class Watch { kNone, kMask, kRoad };

struct Wait {
    int requestId = 0;
    int subCmd = 0;
    long long sentAt = 0;     // steady milliseconds
    unsigned pump = 0;        // the frame's pump it left in
    Watch watch = Watch::kNone;
    unsigned stage = 0;       // the stage changes counted when the mask began to watch it
    std::vector<int> replies;  // the replies of its own it has had
};

std::list<Wait> g_waits;  // in the order they left
unsigned g_pump = 0;
int g_lostRoad = 0;  // a login-road request whose connection closed, 0 for none

// A request of exactly that kind: a sub_cmd the server names (a result's)
// is never "any", whatever its number.
bool ofKind(const Wait& wait, int requestId, int subCmd) {
    return wait.requestId == requestId && wait.subCmd == subCmd;
}

// A request of the kind a reply's row names, which may be any sub_cmd.
bool ofRowKind(const Wait& wait, int requestId, int subCmd) {
    return wait.requestId == requestId && (subCmd == AwaitedAnswers::kAnySubCmd || wait.subCmd == subCmd);
}

bool hadReply(const Wait& wait, int replyId) {
    return std::find(wait.replies.begin(), wait.replies.end(), replyId) != wait.replies.end();
}

// A wait the mask watched stops being watched once the stage has changed:
// the change closed the mask, and whatever the request was for with it.
bool watched(const Wait& wait) {
    if (wait.watch == Watch::kMask) return wait.stage == GameWorld::StageChanges();
    return wait.watch == Watch::kRoad;
}

void watchBehindMask(Wait& wait) {
    if (wait.watch != Watch::kNone) return;
    wait.watch = Watch::kMask;
    wait.stage = GameWorld::StageChanges();
}

}  // namespace

void AwaitedAnswers::Sent(int requestId, int subCmd) {
    if (requestId == PACKET_ID_HEARTBEAT) return;  // expects no answer
    Wait wait;
    wait.requestId = requestId;
    wait.subCmd = subCmd;
    wait.sentAt = eng::SteadyClock::milliseconds();
    wait.pump = g_pump;
    g_waits.push_back(std::move(wait));
    if (ScreenReplyPort::Get()->MaskShown()) watchBehindMask(g_waits.back());
}

void AwaitedAnswers::Pumped() { ++g_pump; }

void AwaitedAnswers::MaskRaised() {
    // The newest waits first: those of this frame are at the end.
    for (auto wait = g_waits.rbegin(); wait != g_waits.rend() && wait->pump == g_pump; ++wait) watchBehindMask(*wait);
}

void AwaitedAnswers::WatchRoad(int requestId) {
    for (auto wait = g_waits.rbegin(); wait != g_waits.rend(); ++wait) {
        if (wait->requestId != requestId) continue;
        wait->watch = Watch::kRoad;
        return;
    }
}

void AwaitedAnswers::RoadRequestUnsent(int requestId) {
    if (g_lostRoad == 0) g_lostRoad = requestId;
}

bool AwaitedAnswers::Result(int requestId, int subCmd) {
    auto wait = std::find_if(g_waits.begin(), g_waits.end(),
                             [&](const Wait& w) { return ofKind(w, requestId, subCmd); });
    if (wait == g_waits.end()) return false;
    g_waits.erase(wait);
    return true;
}

bool AwaitedAnswers::Reply(int replyId, int requestId, int subCmd) {
    for (Wait& wait : g_waits) {
        if (!ofRowKind(wait, requestId, subCmd) || hadReply(wait, replyId)) continue;
        wait.replies.push_back(replyId);
        return true;
    }
    return false;
}

bool AwaitedAnswers::Waits(int requestId, int subCmd) {
    return std::any_of(g_waits.begin(), g_waits.end(), [&](const Wait& w) { return ofKind(w, requestId, subCmd); });
}

bool AwaitedAnswers::HadReply(int replyId, int requestId, int subCmd) {
    for (const Wait& wait : g_waits) {
        if (ofKind(wait, requestId, subCmd)) return hadReply(wait, replyId);
    }
    return false;
}

int AwaitedAnswers::Outstanding() { return static_cast<int>(g_waits.size()); }

void AwaitedAnswers::Forget(int requestId) {
    g_waits.remove_if([requestId](const Wait& w) { return w.requestId == requestId; });
}

void AwaitedAnswers::ForgetAll() {
    g_waits.clear();
    g_lostRoad = 0;
}

void AwaitedAnswers::ConnectionGone() {
    for (const Wait& wait : g_waits) {
        if (wait.watch == Watch::kRoad && g_lostRoad == 0) g_lostRoad = wait.requestId;
    }
    g_waits.clear();
}

void AwaitedAnswers::ConnectionBegins() { g_waits.clear(); }

bool AwaitedAnswers::Watching() {
    if (g_lostRoad != 0) return true;
    return std::any_of(g_waits.begin(), g_waits.end(), watched);
}

bool AwaitedAnswers::TakeEnded(long long now, long long waitMilliseconds, Ended* ended) {
    if (g_lostRoad != 0) {
        *ended = Ended{g_lostRoad, true, true};
        g_lostRoad = 0;
        return true;
    }
    for (auto wait = g_waits.begin(); wait != g_waits.end(); ++wait) {
        if (!watched(*wait)) continue;
        if (now - wait->sentAt < waitMilliseconds) continue;
        *ended = Ended{wait->requestId, wait->watch == Watch::kRoad, false};
        g_waits.erase(wait);
        return true;
    }
    return false;
}

int AwaitedAnswers::WatchedRoad() {
    if (g_lostRoad != 0) return g_lostRoad;
    for (const Wait& wait : g_waits) {
        if (wait.watch == Watch::kRoad) return wait.requestId;
    }
    return 0;
}
