#include "network/AwaitedAnswers.h"

#include <algorithm>
#include <climits>
#include <map>
#include <utility>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "network/MessageNames.h"
#include "network/PacketId.h"

namespace {

using Kind = std::pair<int, int>;  // request id, sub_cmd

struct Wait {
    int requests = 0;            // sent and not yet answered by their result
    std::map<int, int> replies;  // reply id -> how many of those requests had it
};

std::map<Kind, Wait> g_waits;
int g_lastRequest = 0;
long long g_lastRequestAt = 0;

const char* nameOr(const char* name, const char* otherwise) { return name ? name : otherwise; }

}  // namespace

void AwaitedAnswers::Sent(int requestId, int subCmd) {
    if (requestId == PACKET_ID_HEARTBEAT) return;  // expects no answer
    ++g_waits[{requestId, subCmd}].requests;
    g_lastRequest = requestId;
    g_lastRequestAt = eng::Clock::milliseconds();
}

bool AwaitedAnswers::Result(int requestId, int subCmd) {
    auto wait = g_waits.find({requestId, subCmd});
    if (wait == g_waits.end()) return false;
    // The result ends the oldest request's wait: a reply it had is spent too.
    if (--wait->second.requests == 0) {
        g_waits.erase(wait);
        return true;
    }
    for (auto& reply : wait->second.replies) reply.second = std::max(0, reply.second - 1);
    return true;
}

bool AwaitedAnswers::Reply(int replyId, int requestId, int subCmd) {
    auto wait = g_waits.find({requestId, subCmd});
    if (wait == g_waits.end()) return false;
    int& replied = wait->second.replies[replyId];
    if (replied >= wait->second.requests) return false;
    ++replied;
    return true;
}

int AwaitedAnswers::Outstanding() {
    int requests = 0;
    for (const auto& wait : g_waits) requests += wait.second.requests;
    return requests;
}

void AwaitedAnswers::Forget(int requestId) {
    auto first = g_waits.lower_bound({requestId, INT_MIN});
    auto last = first;
    while (last != g_waits.end() && last->first.first == requestId) ++last;
    g_waits.erase(first, last);
}

void AwaitedAnswers::ForgetAll() { g_waits.clear(); }

void AwaitedAnswers::LogDropped(int answerId, int requestId, int subCmd) {
    const char* answer = answerId == PACKET_ID_INFO_RESULT ? "CltInfoResult"
                                                            : nameOr(FindServerMessageName(answerId), "message");
    eng::log("[WARN] network: a %s (%d) for the %s (%d, sub_cmd %d) came but no such request waits for it; dropped",
             answer, answerId, nameOr(FindRequestMessageName(requestId), "request"), requestId, subCmd);
}

int AwaitedAnswers::LastRequest() { return g_lastRequest; }

long long AwaitedAnswers::LastRequestAt() { return g_lastRequestAt; }
