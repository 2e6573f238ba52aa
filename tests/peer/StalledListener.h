#pragma once
// A listener on 127.0.0.1 whose accept queue is full and that accepts
// nothing until released: a connect to it neither succeeds nor fails, so a
// client's connect time-out runs out. The queue holds one connection (the
// listener's own filler); further connection requests are dropped by the
// system and retried by the connecting side.
#include <chrono>
#include <cstddef>
#include <memory>

namespace testpeer {

class StalledListener {
public:
    StalledListener();
    ~StalledListener();

    StalledListener(const StalledListener&) = delete;
    StalledListener& operator=(const StalledListener&) = delete;

    const char* host() const { return "127.0.0.1"; }
    int port() const;

    // From now on, accepts every connection (the filler first) and keeps it
    // open; a connect retried by a client then succeeds.
    void release();
    // Connections accepted since release, the filler included.
    size_t acceptedCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace testpeer
