#pragma once
// The network manager: how the rest of the program uses the connection. It
// connects (waiting for the result), sends built packets, closes, and once a
// frame hands the messages received since the last frame to the response
// dispatcher and sends the heartbeat when it is due. Everything here runs on
// the main thread; the connection's notices reach MessageReceiver on the
// network thread.
#include <functional>
#include <memory>

#include "network/Packet.h"

class MessageReceiver;
class NetClient;

class kxMsgMgr final {
public:
    // The singleton, created on first use with its receiver and connection
    // (which starts the network thread). Main thread.
    static kxMsgMgr* GetInst();
    // Deletes the singleton at shut-down. Main thread.
    static void DeleteInst();
    // Whether the singleton exists. Main thread.
    static bool HasInst();

    // Connects the one connection to host and port, waiting (in whole
    // seconds, on this thread) for the result when `wait` is set. True when
    // already connected there. Switching servers closes the old connection
    // first without leaving the current stage. False for a null host, port
    // 0, an unresolvable host, a failed or timed-out connect, or the
    // network-error stage. Main thread.
    static bool ConnectServer(const char* host, int port, bool wait);
    // Sends a copy of the packet's frame; false for a null packet or when
    // the connection is not up. Main thread.
    static bool SendPacket(const Packet* packet);
    // The one way a request leaves: `build` fills a packet of the call's own
    // (a MessageBuilder call, answering whether it could) and the packet is
    // sent when it was built. Whether it was built and handed to the
    // connection. Main thread.
    template <class Build>
    static bool SendRequest(Build&& build) {
        Packet packet;
        return build(&packet) && SendPacket(&packet);
    }
    // The per-frame pump: dispatch the received messages, then the
    // heartbeat. Main thread.
    static void Update(float seconds);
    // Counts the frame's whole milliseconds while connected with the
    // heartbeat on, and sends a heartbeat each time the interval is reached.
    // Main thread.
    static void UpdateSocketAlive(float seconds);
    // Switches the heartbeat on or off. Main thread.
    static void OnOpenSocketAlive(bool on);
    // Closes the connection and switches the heartbeat off. Main thread.
    static void OnCloseNet();
    // Whether the connection is up. Main thread.
    static bool IsServerConect();
    // Replaces the connection by a new one with the same receiver; the old
    // one is closed without notice and released. True. Main thread.
    static bool CreateNewClient();

    // Told of every frame sent (outgoing, with its message id and body
    // length) and of every message just before it is dispatched (incoming),
    // for programs that print the traffic. An incoming message comes with
    // its body (the server's bytes, living for the call); an outgoing one
    // never (null): a request may carry a password form or a ticket. An
    // empty watcher stops the reports. Main thread.
    using TrafficWatcher = std::function<void(bool outgoing, int msgCmd, const void* body, int bodyLength)>;
    static void SetTrafficWatcher(TrafficWatcher watcher);

    // Releases the connection and deletes the receiver. Main thread.
    ~kxMsgMgr();

    kxMsgMgr(const kxMsgMgr&) = delete;
    kxMsgMgr& operator=(const kxMsgMgr&) = delete;

    virtual bool getOpenSocketAlive() { return m_openSocketAlive; }
    virtual void setOpenSocketAlive(bool on) { m_openSocketAlive = on; }
    virtual int getSockAliveTime() { return m_sockAliveTime; }
    virtual void setSockAliveTime(int milliseconds) { m_sockAliveTime = milliseconds; }
    virtual int getElapsedTime() { return m_elapsedTime; }
    virtual void setElapsedTime(int milliseconds) { m_elapsedTime = milliseconds; }

    MessageReceiver* GetReceiver() const { return m_receiver; }
    const std::shared_ptr<NetClient>& GetClient() const { return m_client; }

private:
    kxMsgMgr();

    bool m_openSocketAlive = false;
    int m_sockAliveTime = 15000;
    int m_elapsedTime = 0;
    TrafficWatcher m_trafficWatcher;
    MessageReceiver* m_receiver = nullptr;
    std::shared_ptr<NetClient> m_client;
};
