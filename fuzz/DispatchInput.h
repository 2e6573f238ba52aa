#pragma once
// The input of the dispatch targets, queued as the network thread queues a
// received message. The first byte chooses the id: bit 0 clear, one of the
// 361 ids of the table (1000 plus the next two bytes, little-endian, modulo
// 361); set, the next four bytes as the raw 32-bit word of the frame. Bit 1
// set: the client has sent the request the message answers (the request its
// answer-table row names; for the generic result, the one its body names),
// so that an answer reaches its handler; clear, nothing waits, and an answer
// is dropped. The rest is the body. Each input starts with no request
// waiting.
#include <cstddef>
#include <cstdint>

#include "network/AnswerTable.h"
#include "network/AwaitedAnswers.h"
#include "network/MessageListener.h"
#include "network/MessageProcessor.h"
#include "network/PacketId.h"
#include "protos/CltInfoResult.pb.h"

namespace fuzz {

// The client has sent the request that the message `msgCmd` with `body`
// answers, if it answers one.
inline void AskFor(int msgCmd, const uint8_t* body, size_t length) {
    if (msgCmd == PACKET_ID_INFO_RESULT) {
        cl::CltInfoResult info;
        if (info.ParseFromArray(body, static_cast<int>(length))) {
            AwaitedAnswers::Sent(static_cast<int>(info.msg_cmd()), static_cast<int>(info.sub_cmd()));
        }
        return;
    }
    for (const AnswerRow& row : AnswerTable::Rows()) {
        if (row.messageId != msgCmd || row.kind != AnswerKind::kAnswer) continue;
        AwaitedAnswers::Sent(row.requestId, row.subCmd == AwaitedAnswers::kAnySubCmd ? 0 : row.subCmd);
        return;
    }
}

// False when the input is too short to name an id (nothing is queued).
inline bool QueueInput(const uint8_t* data, size_t size) {
    if (size < 1) return false;
    int msgCmd = 0;
    size_t head = 0;
    if ((data[0] & 1) == 0) {
        if (size < 3) return false;
        msgCmd = MessageListener::kFirstMsgCmd + static_cast<int>((data[1] | (data[2] << 8)) % MessageListener::kMsgCount);
        head = 3;
    } else {
        if (size < 5) return false;
        const uint32_t word = static_cast<uint32_t>(data[1]) | (static_cast<uint32_t>(data[2]) << 8) |
                              (static_cast<uint32_t>(data[3]) << 16) | (static_cast<uint32_t>(data[4]) << 24);
        msgCmd = static_cast<int>(word);
        head = 5;
    }
    AwaitedAnswers::ForgetAll();
    if ((data[0] & 2) != 0) AskFor(msgCmd, data + head, size - head);
    MessageProcessor::RecvMessage(msgCmd, data + head, static_cast<int>(size - head));
    return true;
}

}  // namespace fuzz
