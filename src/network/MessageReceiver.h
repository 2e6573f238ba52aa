#pragma once
// The connection's one listener: received frames go into the receive queue,
// a closed connection goes to the game flow, and a failed connect raises the
// flag that kxMsgMgr::ConnectServer polls. Its notices run on the network
// thread.
#include <atomic>

#include "network/NetClientListener.h"

class MessageReceiver : public NetClientListener {
public:
    // Does nothing. Network thread.
    void OnConnected() override;
    // Raises the connect time-out flag. Network thread.
    void OnConnectTimeout() override;
    // Queues the message: msg_cmd from the header, the body behind it.
    // False, with a log line, when the receive queue is full: the
    // connection then closes. Network thread.
    bool OnRecv(const void* frame, int body_length) override;
    // GameWorld::NetworkClosed: back to login unless a server switch waits
    // for this close. Network thread.
    void OnConnectClose() override;
    // Does nothing. Network thread.
    void OnConnectionError(unsigned int code, int value) override;
    // Does nothing. Network thread.
    void ShowErrorString(const char* text) override;

    // Whether the connect timed out (or failed) since the last reset. Any thread.
    bool IsConnectTimeout() const { return connect_timeout_.load(); }
    // Main thread.
    void ResetIsConnectTimeout() { connect_timeout_.store(false); }

private:
    std::atomic<bool> connect_timeout_{false};
};
