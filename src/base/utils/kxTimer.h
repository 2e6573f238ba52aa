#pragma once
// An interval timer on the wall clock: each `Update` adds the time since the
// previous one and calls back once the interval has gathered (at most one
// call per update; the rest stays gathered).
#include <functional>

class kxTimer {
public:
    using Callback = std::function<int(void* userData)>;

    kxTimer() = default;
    kxTimer(unsigned int intervalMs, Callback callback, void* userData = nullptr)
        : userData_(userData), interval_(intervalMs), callback_(std::move(callback)) {}

    // Answers the callback's answer when it was called, 0 otherwise. The first
    // update only starts the timer.
    int Update();

    void SetInterval(unsigned int ms) { interval_ = ms; }
    unsigned int GetInterval() const { return interval_; }
    void SetCallback(Callback callback) { callback_ = std::move(callback); }
    void SetUserData(void* data) { userData_ = data; }
    void* GetUserData() const { return userData_; }
    bool IsStarted() const { return started_; }
    unsigned int GetAccumulated() const { return accumulated_; }
    unsigned int GetLastStep() const { return lastStep_; }

private:
    void* userData_ = nullptr;
    bool started_ = false;
    unsigned int interval_ = 0;
    unsigned int accumulated_ = 0;
    unsigned int lastStep_ = 0;
    int lastSeconds_ = 0;
    int lastMicroseconds_ = 0;
    Callback callback_;
};
