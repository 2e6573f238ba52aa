/*
 * Stalls connecting clients by filling its own accept queue: the constructor listens with the
 * smallest backlog and connects a filler socket that nobody accepts. release starts a thread that
 * accepts and keeps connections, which frees the queue. Destroying Impl stops that thread and
 * closes the sockets.
 */
#include "peer/StalledListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace testpeer {

struct StalledListener::Impl {
    int listener = -1;
    int filler = -1;
    int port = 0;
    std::thread acceptor;
    std::atomic<bool> stop{false};
    mutable std::mutex mutex;
    std::vector<int> accepted;

    // Also cleans up when the constructor throws, since impl_ is already built by then. The join
    // comes first, so accepted can be read without the lock.
    ~Impl() {
        stop = true;
        if (acceptor.joinable()) acceptor.join();
        for (int fd : accepted) ::close(fd);
        if (filler >= 0) ::close(filler);
        if (listener >= 0) ::close(listener);
    }

    // Accepts until stopped, looking at the stop flag every 20 ms.
    void acceptLoop() {
        while (!stop) {
            pollfd ready{listener, POLLIN, 0};
            // The short time-out lets the loop notice stop even if nobody connects.
            if (::poll(&ready, 1, 20) <= 0) continue;
            int fd = ::accept(listener, nullptr, nullptr);
            if (fd < 0) continue;
            std::lock_guard<std::mutex> lock(mutex);
            accepted.push_back(fd);
        }
    }
};

StalledListener::StalledListener() : impl_(std::make_unique<Impl>()) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    impl_->listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // A backlog of 0 lets exactly one connection wait in the accept queue.
    if (impl_->listener < 0 || ::bind(impl_->listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(impl_->listener, 0) != 0 ||
        ::getsockname(impl_->listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        throw std::runtime_error("StalledListener: cannot listen on 127.0.0.1");
    }
    impl_->port = ntohs(address.sin_port);
    impl_->filler = ::socket(AF_INET, SOCK_STREAM, 0);
    // Succeeds without an accept, because the system completes the handshake and queues the
    // connection.
    if (impl_->filler < 0 || ::connect(impl_->filler, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        throw std::runtime_error("StalledListener: cannot fill the accept queue");
    }
}

// Defined here because unique_ptr needs the complete Impl to delete it.
StalledListener::~StalledListener() = default;

int StalledListener::port() const {
    return impl_->port;
}

void StalledListener::release() {
    // A repeated call does nothing; assigning over a running thread would end the program.
    if (impl_->acceptor.joinable()) return;
    impl_->acceptor = std::thread([this]() { impl_->acceptLoop(); });
}

size_t StalledListener::acceptedCount() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    // The filler counts, so one client makes 2.
    return impl_->accepted.size();
}

}  // namespace testpeer
