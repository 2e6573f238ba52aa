#include "network/NetThread.h"

#include <boost/thread/thread.hpp>
#include <chrono>
#include <thread>

#include "engine/Log.h"

NetThread::NetThread(std::shared_ptr<boost::asio::io_context> service) : service_(std::move(service)) {}

NetThread::~NetThread() {
    StopThread();
}

bool NetThread::StartThread() {
    work_ = std::make_shared<WorkGuard>(service_->get_executor());
    thread_ = std::make_shared<boost::thread>([this]() { ThreadFunc(); });
    return true;
}

int NetThread::ThreadFunc() {
    // The loop is run through a share of its own: when the client is
    // destroyed by one of its handlers on this thread, the loop stays valid
    // until run() has returned, and nothing of this object is touched after.
    std::shared_ptr<boost::asio::io_context> service = service_;
    try {
        return static_cast<int>(service->run());
    } catch (const std::exception& error) {
        eng::log("[ERROR] NetThread: event loop stopped by an exception: %s", error.what());
        return -1;
    }
}

void NetThread::StopThread() {
    if (!thread_) return;
    work_.reset();
    service_->stop();
    if (thread_->get_id() == boost::this_thread::get_id()) {
        thread_->detach();
    } else if (thread_->joinable()) {
        thread_->join();
    }
    thread_.reset();
}

void NetThread::Sleep(int seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::seconds(seconds));
}

bool NetThread::IsCurrentThread() const {
    return thread_ && thread_->get_id() == boost::this_thread::get_id();
}
