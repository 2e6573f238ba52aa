#pragma once
// The program's one thread of its own: it runs the connection's event loop.
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/core/noncopyable.hpp>
#include <memory>

namespace boost {
class thread;
}

class NetThread : private boost::noncopyable {
public:
    using WorkGuard = boost::asio::executor_work_guard<boost::asio::io_context::executor_type>;

    // Keeps a share of the event loop, so the loop outlives a client that is
    // destroyed by the last of its own handlers on this thread. Any thread.
    explicit NetThread(std::shared_ptr<boost::asio::io_context> service);
    // Stops the thread (see StopThread). Any thread.
    virtual ~NetThread();

    // Creates the work guard, then the thread running ThreadFunc; true.
    // Main thread.
    bool StartThread();
    // Drops the work guard, stops the event loop and joins the thread, or
    // lets it run out when called on the thread itself. Without a thread it
    // does nothing. Any thread.
    void StopThread();
    // Blocks the calling thread for whole seconds. Any thread.
    static void Sleep(int seconds);

    // Whether the caller runs on this thread. Any thread.
    bool IsCurrentThread() const;

protected:
    // Runs the event loop until it is stopped; the loop's result. Network thread.
    virtual int ThreadFunc();

private:
    std::shared_ptr<boost::asio::io_context> service_;
    std::shared_ptr<boost::thread> thread_;
    std::shared_ptr<WorkGuard> work_;
};
