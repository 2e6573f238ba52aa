#pragma once
// A connection listener for tests: records every notice, in order, with the
// frames it was given, and lets the test thread wait (bounded) for them.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "network/NetClientListener.h"

class RecordingListener : public NetClientListener {
public:
    static constexpr std::chrono::milliseconds kWait{5000};

    // Every notice is recorded, then passed on to `next` when there is one.
    explicit RecordingListener(NetClientListener* next = nullptr) : next_(next) {}

    // Notices as short texts: "connected", "timeout", "recv <msg_cmd> <body
    // length>", "close", "error <code> <value>", "text <text>".
    std::vector<std::string> events() const;
    // Every frame given to OnRecv, header included.
    std::vector<std::string> frames() const;
    size_t count(const std::string& event) const;
    // Waits until `event` has been recorded `times` times.
    bool waitFor(const std::string& event, size_t times = 1, std::chrono::milliseconds timeout = kWait);
    bool waitForFrames(size_t count, std::chrono::milliseconds timeout = kWait);

    // Run on the network thread at the end of each OnRecv or OnConnectClose.
    void onRecv(std::function<void()> hook);
    void onClose(std::function<void()> hook);

    void OnConnected() override;
    void OnConnectTimeout() override;
    bool OnRecv(const void* frame, int body_length) override;
    void OnConnectClose() override;
    void OnConnectionError(unsigned int code, int value) override;
    void ShowErrorString(const char* text) override;

private:
    void record(const std::string& event);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> events_;
    std::vector<std::string> frames_;
    NetClientListener* next_;
    std::function<void()> recvHook_;
    std::function<void()> closeHook_;
};

// Polls `ready` every millisecond until it holds or `timeout` has passed.
bool waitUntil(const std::function<bool()>& ready, std::chrono::milliseconds timeout = RecordingListener::kWait);
