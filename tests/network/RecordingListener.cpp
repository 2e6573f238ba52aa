/*
 * Records each network notice as a line of text, and each received frame as raw bytes, so that
 * tests can wait for them and compare their order. Notices go on to an optional next listener, so
 * it can sit in front of another one. One mutex guards the events, frames and hooks shared by the
 * notifying and the testing threads, and a condition variable wakes the waiters after each entry.
 * The next listener and the hooks are called without the lock.
 */
#include "network/RecordingListener.h"

#include <algorithm>
#include <cstring>
#include <thread>

#include "network/PacketHeader.h"

// Returns a copy made under the lock, so the caller can read it while further notices arrive.
std::vector<std::string> RecordingListener::events() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return events_;
}

std::vector<std::string> RecordingListener::frames() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return frames_;
}

size_t RecordingListener::count(const std::string& event) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<size_t>(std::count(events_.begin(), events_.end(), event));
}

// The count covers everything recorded so far, so an event that came before the call satisfies it
// at once. To wait for a new one, pass the earlier count plus one. Answers false when the time
// runs out.
bool RecordingListener::waitFor(const std::string& event, size_t times, std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, timeout, [&]() {
        return static_cast<size_t>(std::count(events_.begin(), events_.end(), event)) >= times;
    });
}

bool RecordingListener::waitForFrames(size_t count, std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, timeout, [&]() { return frames_.size() >= count; });
}

// Replaces the previous hook; an empty function removes it. The hook runs on the thread that
// delivers the frame, after the frame is recorded.
void RecordingListener::onRecv(std::function<void()> hook) {
    std::lock_guard<std::mutex> lock(mutex_);
    recvHook_ = std::move(hook);
}

void RecordingListener::onClose(std::function<void()> hook) {
    std::lock_guard<std::mutex> lock(mutex_);
    closeHook_ = std::move(hook);
}

// Recorded before it is passed on, so a test woken by the event cannot assume that the next
// listener has seen it yet.
void RecordingListener::OnConnected() {
    record("connected");
    if (next_) next_->OnConnected();
}

void RecordingListener::OnConnectTimeout() {
    record("timeout");
    if (next_) next_->OnConnectTimeout();
}

bool RecordingListener::OnRecv(const void* frame, int body_length) {
    // Passed on before it is recorded: a test that saw the frame knows it
    // has reached the next listener.
    const bool taken = next_ ? next_->OnRecv(frame, body_length) : true;
    const PacketHeader header = PacketHeader::FromWire(frame);
    std::function<void()> hook;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The length given covers the body only, while the pointer is to the header, so the header
        // size is added to keep the whole frame.
        frames_.emplace_back(static_cast<const char*>(frame), PacketHeader::kSize + static_cast<size_t>(body_length));
        events_.push_back("recv " + std::to_string(header.msg_cmd) + " " + std::to_string(body_length));
        // Copied under the lock but called after its release: a hook may then call events() or set
        // another hook without locking the mutex twice.
        hook = recvHook_;
    }
    changed_.notify_all();
    if (hook) hook();
    return taken;
}

void RecordingListener::OnConnectClose() {
    std::function<void()> hook;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Taken before the next listener is told, so a hook set during that call first runs at the
        // following close.
        hook = closeHook_;
    }
    if (next_) next_->OnConnectClose();
    // As with frames, a test that sees the close knows the next listener has already handled it.
    record("close");
    if (hook) hook();
}

void RecordingListener::OnConnectionError(unsigned int code, int value) {
    record("error " + std::to_string(code) + " " + std::to_string(value));
    if (next_) next_->OnConnectionError(code, value);
}

void RecordingListener::ShowErrorString(const char* text) {
    record(std::string("text ") + text);
    if (next_) next_->ShowErrorString(text);
}

void RecordingListener::record(const std::string& event) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        events_.push_back(event);
    }
    changed_.notify_all();
}

// Polls about every millisecond for conditions that no notice announces. The condition is tested
// before the deadline, so it is checked at least once even with a zero timeout. It runs on the
// calling thread with no lock held.
bool waitUntil(const std::function<bool()>& ready, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!ready()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
