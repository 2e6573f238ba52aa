#include "HeadlessTraffic.h"

#include <cstdio>

#include "network/MessageNames.h"
#include "network/PacketId.h"
#include "network/kxMsgMgr.h"
#include "protos/CltInfoResult.pb.h"

HeadlessTraffic::HeadlessTraffic(Output output) : mOutput(std::move(output)) {
    if (!mOutput) {
        mOutput = [](const std::string& line) {
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);
        };
    }
}

HeadlessTraffic::~HeadlessTraffic() { Stop(); }

void HeadlessTraffic::Watch(const unsigned long* frame) {
    mFrame = frame;
    mWatching = true;
    kxMsgMgr::SetTrafficWatcher([this](bool outgoing, int msgCmd, const void* body, int bodyLength) {
        Report(outgoing, msgCmd, body, bodyLength);
    });
}

void HeadlessTraffic::Stop() {
    if (!mWatching) return;
    mWatching = false;
    if (kxMsgMgr::HasInst()) kxMsgMgr::SetTrafficWatcher(nullptr);
}

std::string HeadlessTraffic::MessageName(bool outgoing, int msgCmd) {
    if (outgoing && msgCmd == PACKET_ID_HEARTBEAT) return "heartbeat";
    const char* name = outgoing ? FindRequestMessageName(msgCmd) : FindServerMessageName(msgCmd);
    return name ? name : "unknown";
}

int HeadlessTraffic::Outstanding() {
    if (mOutstanding > 0 && kxMsgMgr::HasInst() && !kxMsgMgr::IsServerConect()) {
        mWaiting.clear();
        mOutstanding = 0;
    }
    return mOutstanding;
}

void HeadlessTraffic::Answered(const void* body, int bodyLength) {
    cl::CltInfoResult result;
    if (!body || !result.ParseFromArray(body, bodyLength)) return;  // the game drops it too
    auto waiting = mWaiting.find(static_cast<int>(result.msg_cmd()));
    if (waiting == mWaiting.end()) return;
    if (--waiting->second == 0) mWaiting.erase(waiting);
    --mOutstanding;
}

void HeadlessTraffic::Report(bool outgoing, int msgCmd, const void* body, int bodyLength) {
    if (outgoing && msgCmd != PACKET_ID_HEARTBEAT) {
        ++mWaiting[msgCmd];
        ++mOutstanding;
    }
    if (!outgoing && msgCmd == PACKET_ID_INFO_RESULT) Answered(body, bodyLength);
    char line[160];
    std::snprintf(line, sizeof line, "frame %lu: %s %d %s (%d bytes)", mFrame ? *mFrame : 0UL,
                  outgoing ? "sent" : "received", msgCmd, MessageName(outgoing, msgCmd).c_str(), bodyLength);
    mOutput(line);
}
