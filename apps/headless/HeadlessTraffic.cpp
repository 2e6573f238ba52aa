/*
 * Hooks one watcher into the message manager, turns each message's direction, id and body length
 * into a printed line, and tells how many requests still wait. The frame number is read through a
 * pointer when a line is printed, so the variable given to Watch must outlive the watching. The
 * watcher captures this object, so it has to be removed before the object goes, which the
 * destructor sees to.
 */
#include "HeadlessTraffic.h"

#include <cstdio>

#include "network/AwaitedAnswers.h"
#include "network/MessageNames.h"
#include "network/MessageProcessor.h"
#include "network/PacketId.h"
#include "network/kxMsgMgr.h"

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
    kxMsgMgr::SetTrafficWatcher(
        [this](bool outgoing, int msgCmd, const void*, int bodyLength) { Report(outgoing, msgCmd, bodyLength); });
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
    // The close may not have reached the frame's pump yet; a connection
    // gone answers nothing more once what it brought has been handed on.
    if (kxMsgMgr::HasInst() && !kxMsgMgr::IsServerConect()) {
        // The waiting requests are dropped only once the receive queue is empty, because a result
        // still queued could yet answer one of them.
        if (MessageProcessor::Queued().messages == 0) AwaitedAnswers::ConnectionGone();
        return 0;
    }
    return AwaitedAnswers::Outstanding();
}

void HeadlessTraffic::Report(bool outgoing, int msgCmd, int bodyLength) {
    char line[160];
    std::snprintf(line, sizeof line, "frame %lu: %s %d %s (%d bytes)", mFrame ? *mFrame : 0UL,
                  outgoing ? "sent" : "received", msgCmd, MessageName(outgoing, msgCmd).c_str(), bodyLength);
    mOutput(line);
}
