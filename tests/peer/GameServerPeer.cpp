/*
 * Runs a TCP listener for framed messages on one background thread driven by an io_context.
 * Accepting, reading and writing are chains of asynchronous steps: accept starts a
 * readHeader/readBody loop per connection, received records a frame or passes it to the handler
 * and then starts any replies, and writeNext drains a connection's queue one buffer at a time. The
 * public send and closeConnection post their work to that thread, while settings, counters and
 * recorded frames are shared with callers under one mutex. Changes that a wait looks for are
 * followed by a notification on the condition variable.
 */
#include "peer/GameServerPeer.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace testpeer {

using boost::asio::ip::tcp;

namespace {

// Bounds what readHeader allocates on the word of a header, which could otherwise ask for almost 4
// GiB.
constexpr uint32_t kMaxFrameLength = 64u * 1024 * 1024;

// Shifting makes the result independent of the host's byte order: 1020 (0x3FC) is appended as FC
// 03 00 00.
void putWord(std::string& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Each byte is widened to unsigned before its shift; as a plain int, a high top byte would be
// shifted into the sign bit.
uint32_t getWord(const unsigned char* bytes) {
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

}  // namespace

std::string encodeHeader(uint32_t magic, uint32_t frameLength, uint32_t msgCmd, uint32_t reserved) {
    std::string out;
    out.reserve(kHeaderSize);
    putWord(out, magic);
    putWord(out, frameLength);
    putWord(out, msgCmd);
    putWord(out, reserved);
    return out;
}

// The length word counts the header too, so a 5-byte body gives 21; readHeader subtracts the same
// 16 again.
std::string encodeFrame(uint32_t msgCmd, const std::string& body) {
    return encodeHeader(kMagic, kHeaderSize + static_cast<uint32_t>(body.size()), msgCmd, 0) + body;
}

// Uses the stored words instead of recomputing them, so an unusual magic or reserved value is
// echoed as it came.
std::string Frame::bytes() const {
    return encodeHeader(magic, frameLength, msgCmd, reserved) + body;
}

// Everything below runs on the peer's thread unless it says otherwise.
struct GameServerPeer::Impl {
    // Echoes and scripted answers are queued uncounted, so flush does not wait for them.
    struct Outgoing {
        std::string bytes;
        bool counted;
    };
    // Pending handlers hold a shared pointer to this, so the socket and buffers outlive an
    // operation in flight even after forget has dropped the connection.
    struct Connection {
        Connection(tcp::socket accepted, size_t number) : socket(std::move(accepted)), id(number) {}
        tcp::socket socket;
        size_t id;
        unsigned char header[kHeaderSize] = {};
        // Reused for each frame of the connection, so a reference to it is good only until the
        // next header is read.
        Frame frame;
        std::deque<Outgoing> out;
        // True while an async_write is in flight. One at a time per connection keeps the bytes of
        // two buffers from mixing.
        bool writing = false;
        bool closeWhenWritten = false;
        // Set by ended or close, whichever comes first; the later one then does nothing.
        bool closed = false;
    };
    using ConnectionPtr = std::shared_ptr<Connection>;

    // Declared before the acceptor and the connections so that it is destroyed after them; their
    // sockets depend on it.
    boost::asio::io_context io;
    tcp::acceptor acceptor{io};
    std::vector<ConnectionPtr> connections;
    // Stays set after its connection closes: later sends are then dropped by write and do not go
    // to an older connection.
    ConnectionPtr newest;
    bool stopping = false;
    int port = 0;  // set before the thread starts

    // Shared with the test thread.
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::vector<Frame> frames;
    std::map<uint32_t, std::string> answers;
    bool echo = false;
    FrameHandler handler;
    size_t accepted = 0;
    size_t disconnects = 0;
    size_t badFrames = 0;
    // Running totals that are not reset: send raises queuedBytes, finishWrite raises doneBytes,
    // and flush compares the two.
    uint64_t queuedBytes = 0;
    uint64_t doneBytes = 0;

    std::thread thread;
    std::unique_ptr<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> work;

    // The predicate runs with the mutex held, so it may read the shared fields but must not lock
    // again. Called on the peer's own thread, this would block the very handlers it waits for.
    template <class Predicate>
    bool waitFor(std::chrono::milliseconds timeout, Predicate ready) {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, timeout, ready);
    }

    void accept() {
        acceptor.async_accept([this](const boost::system::error_code& error, tcp::socket socket) {
            // An accept may already have succeeded when the destructor's closing step runs.
            // Without the stopping check its new read would keep run() alive and the join would
            // hang.
            if (error || stopping) return;
            size_t number;
            {
                std::lock_guard<std::mutex> lock(mutex);
                // A waiter can see this count before newest is set. That is harmless because send
                // and closeConnection post to this thread, so their work runs after this handler
                // has returned.
                number = ++accepted;
            }
            auto connection = std::make_shared<Connection>(std::move(socket), number);
            boost::system::error_code ignored;
            connection->socket.set_option(tcp::no_delay(true), ignored);
            connections.push_back(connection);
            newest = connection;
            changed.notify_all();
            readHeader(connection);
            accept();
        });
    }

    void readHeader(const ConnectionPtr& connection) {
        boost::asio::async_read(connection->socket, boost::asio::buffer(connection->header),
                                [this, connection](const boost::system::error_code& error, size_t) {
                                    // Also reached when close has aborted the read; ended then
                                    // sees the closed flag and counts no disconnect.
                                    if (error) return ended(connection);
                                    Frame& frame = connection->frame;
                                    frame.magic = getWord(connection->header);
                                    frame.frameLength = getWord(connection->header + 4);
                                    frame.msgCmd = getWord(connection->header + 8);
                                    frame.reserved = getWord(connection->header + 12);
                                    frame.connection = connection->id;
                                    // The lower bound also protects the subtraction below: a
                                    // length of 10 minus 16 would wrap to 4294967290.
                                    if (frame.frameLength < kHeaderSize || frame.frameLength > kMaxFrameLength) {
                                        {
                                            std::lock_guard<std::mutex> lock(mutex);
                                            ++badFrames;
                                        }
                                        changed.notify_all();
                                        return close(connection);
                                    }
                                    frame.body.resize(frame.frameLength - kHeaderSize);
                                    readBody(connection);
                                });
    }

    void readBody(const ConnectionPtr& connection) {
        Frame& frame = connection->frame;
        // For a length of exactly 16 the buffer is empty and the read completes without waiting
        // for data, so a frame without a body still reaches received.
        boost::asio::async_read(connection->socket, boost::asio::buffer(&frame.body[0], frame.body.size()),
                                [this, connection](const boost::system::error_code& error, size_t) {
                                    if (error) return ended(connection);
                                    received(connection);
                                    readHeader(connection);
                                });
    }

    // Settings are copied under the lock and used after it is released, so a test may change them
    // at any moment; the change applies from the next frame.
    void received(const ConnectionPtr& connection) {
        const Frame& frame = connection->frame;
        FrameHandler frameHandler;
        std::string reply;
        bool mirror;
        {
            std::lock_guard<std::mutex> lock(mutex);
            frameHandler = handler;
            mirror = echo;
            auto found = answers.find(frame.msgCmd);
            if (found != answers.end()) reply = found->second;
            if (!frameHandler) frames.push_back(frame);
        }
        // Called without the mutex, so the handler may use peer methods that lock it. While it
        // runs, the peer's other I/O stands still.
        if (frameHandler) frameHandler(frame);
        // Comes before the replies are written, so a return from waitForFrames does not mean that
        // the answer has left.
        changed.notify_all();
        if (mirror) write(connection, frame.bytes(), false);
        // With both set, the echo goes first and the answer after it. An empty answer sends
        // nothing.
        if (!reply.empty()) write(connection, std::move(reply), false);
    }

    // `counted`: the bytes were handed to send and count for flush.
    void write(const ConnectionPtr& connection, std::string bytes, bool counted) {
        if (connection->closed) {
            // Dropped bytes count as done too; otherwise flush would wait for them until its
            // time-out.
            if (counted) finishWrite(bytes.size());
            return;
        }
        // Appending to a deque leaves references to its elements valid, so the buffer being
        // written at the front is not disturbed.
        connection->out.push_back(Outgoing{std::move(bytes), counted});
        if (!connection->writing) writeNext(connection);
    }

    void writeNext(const ConnectionPtr& connection) {
        if (connection->out.empty()) {
            connection->writing = false;
            if (connection->closeWhenWritten) close(connection);
            return;
        }
        connection->writing = true;
        // The buffer points into the front entry, which must therefore stay queued until the
        // handler pops it.
        boost::asio::async_write(connection->socket, boost::asio::buffer(connection->out.front().bytes),
                                 [this, connection](const boost::system::error_code& error, size_t) {
                                     popOutgoing(connection);
                                     // After a failure the rest of the queue is discarded but
                                     // still counted, which lets flush finish. The read side
                                     // notices the broken connection and ends it.
                                     if (error) {
                                         while (!connection->out.empty()) popOutgoing(connection);
                                         connection->writing = false;
                                         return;
                                     }
                                     writeNext(connection);
                                 });
    }

    void popOutgoing(const ConnectionPtr& connection) {
        const Outgoing& front = connection->out.front();
        // Must precede the pop, which destroys the entry that front refers to.
        if (front.counted) finishWrite(front.bytes.size());
        connection->out.pop_front();
    }

    void finishWrite(size_t bytes) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            doneBytes += bytes;
        }
        changed.notify_all();
    }

    // Handles an end seen by a read, and is the only place that counts a disconnect; connections
    // the peer closes itself go through close.
    void ended(const ConnectionPtr& connection) {
        if (connection->closed) return;
        connection->closed = true;
        {
            std::lock_guard<std::mutex> lock(mutex);
            ++disconnects;
        }
        changed.notify_all();
        boost::system::error_code ignored;
        connection->socket.close(ignored);
        forget(connection);
    }

    // Closing the socket aborts its pending read and write; their handlers still run, with an
    // error, and release the connection.
    void close(const ConnectionPtr& connection) {
        if (connection->closed) return;
        connection->closed = true;
        boost::system::error_code ignored;
        connection->socket.shutdown(tcp::socket::shutdown_both, ignored);
        connection->socket.close(ignored);
        forget(connection);
    }

    // Only open connections are kept, so that a long run does not grow.
    void forget(const ConnectionPtr& connection) {
        connections.erase(std::remove(connections.begin(), connections.end(), connection), connections.end());
    }
};

GameServerPeer::GameServerPeer() : impl_(std::make_unique<Impl>()) {
    Impl& impl = *impl_;
    tcp::endpoint endpoint(boost::asio::ip::make_address("127.0.0.1"), 0);
    impl.acceptor.open(endpoint.protocol());
    impl.acceptor.set_option(tcp::acceptor::reuse_address(true));
    impl.acceptor.bind(endpoint);
    impl.acceptor.listen();
    // Port 0 was bound, so the real number is known only now.
    impl.port = impl.acceptor.local_endpoint().port();
    // The first accept is armed before the thread starts, so nothing here needs locking.
    impl.accept();
    // Keeps run() from returning if no operation is pending, so that posted work is still carried
    // out.
    impl.work = std::make_unique<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>>(
        impl.io.get_executor());
    impl.thread = std::thread([&impl]() { impl.io.run(); });
}

GameServerPeer::~GameServerPeer() {
    Impl& impl = *impl_;
    // Sockets are closed on the peer's thread because its handlers use them without a lock.
    boost::asio::post(impl.io, [&impl]() {
        impl.stopping = true;
        boost::system::error_code ignored;
        impl.acceptor.close(ignored);
        // A copy, because close calls forget, which erases from the list being walked.
        const auto open = impl.connections;
        for (auto& connection : open) impl.close(connection);
        impl.newest.reset();
    });
    // With the guard gone, run() returns once the closing step and the aborted handlers have run,
    // and the join can complete.
    impl.work.reset();
    impl.thread.join();
}

int GameServerPeer::port() const {
    return impl_->port;
}

void GameServerPeer::answer(uint32_t msgCmd, std::string reply) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->answers[msgCmd] = std::move(reply);
}

void GameServerPeer::echo(bool on) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->echo = on;
}

void GameServerPeer::onFrame(FrameHandler handler) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->handler = std::move(handler);
}

void GameServerPeer::send(std::string bytes) {
    Impl& impl = *impl_;
    {
        // Raised before the post, so a flush right after send cannot return before these bytes are
        // dealt with.
        std::lock_guard<std::mutex> lock(impl.mutex);
        impl.queuedBytes += bytes.size();
    }
    boost::asio::post(impl.io, [&impl, bytes = std::move(bytes)]() mutable {
        if (impl.newest) {
            impl.write(impl.newest, std::move(bytes), true);
        } else {
            impl.finishWrite(bytes.size());  // no connection: dropped
        }
    });
}

bool GameServerPeer::flush(std::chrono::milliseconds timeout) {
    Impl& impl = *impl_;
    // Done includes dropped and failed bytes: true means that nothing is pending, not that the
    // client received it all.
    return impl.waitFor(timeout, [&impl]() { return impl.doneBytes >= impl.queuedBytes; });
}

void GameServerPeer::closeConnection() {
    Impl& impl = *impl_;
    boost::asio::post(impl.io, [&impl]() {
        if (!impl.newest) return;
        // Closing now would cut off queued bytes, so writeNext closes once the queue is empty.
        if (impl.newest->writing) {
            impl.newest->closeWhenWritten = true;
        } else {
            impl.close(impl.newest);
        }
    });
}

bool GameServerPeer::waitForConnections(size_t count, std::chrono::milliseconds timeout) {
    Impl& impl = *impl_;
    // Counts connections ever accepted, including those closed since.
    return impl.waitFor(timeout, [&impl, count]() { return impl.accepted >= count; });
}

bool GameServerPeer::waitForFrames(size_t count, std::chrono::milliseconds timeout) {
    Impl& impl = *impl_;
    return impl.waitFor(timeout, [&impl, count]() { return impl.frames.size() >= count; });
}

bool GameServerPeer::waitForDisconnects(size_t count, std::chrono::milliseconds timeout) {
    Impl& impl = *impl_;
    return impl.waitFor(timeout, [&impl, count]() { return impl.disconnects >= count; });
}

std::vector<Frame> GameServerPeer::frames() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    // Returns a copy, so the caller can examine it while the peer goes on recording.
    return impl_->frames;
}

size_t GameServerPeer::connectionCount() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->accepted;
}

size_t GameServerPeer::disconnectCount() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->disconnects;
}

size_t GameServerPeer::badFrameCount() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->badFrames;
}

}  // namespace testpeer
