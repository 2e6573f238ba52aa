#pragma once
// What the loopback server sends to the client in the reply tests, and the
// client's message pump run until the reply has had its effect.
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>

#include "network/AwaitedAnswers.h"
#include "network/kxMsgMgr.h"
#include "peer/GameServerPeer.h"
#include "protos/CltInfoResult.pb.h"

namespace serverreplies {

// The server sends a message.
template <class M>
void Send(testpeer::GameServerPeer& peer, uint32_t msgCmd, const M& message) {
    peer.send(testpeer::encodeFrame(msgCmd, message.SerializeAsString()));
}

// The server sends the generic result (message 1000) of a request, which
// the client is taken to have sent.
inline void SendResult(testpeer::GameServerPeer& peer, uint32_t msgCmd, uint32_t subCmd, uint32_t result,
                       uint32_t append1 = 0) {
    AwaitedAnswers::Sent(static_cast<int>(msgCmd), static_cast<int>(subCmd));
    cl::CltInfoResult info;
    info.set_msg_cmd(msgCmd);
    info.set_sub_cmd(subCmd);
    info.set_result(result);
    if (append1 != 0) info.set_append1(append1);
    Send(peer, 1000, info);
}

// Runs the client's message pump (at most 5 s) until `done` holds.
inline bool PumpUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 5000; ++i) {
        kxMsgMgr::Update(0.0f);
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

}  // namespace serverreplies
