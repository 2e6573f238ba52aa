/*
 * Runs the test server on one background thread: it accepts local TCP connections, cuts their byte
 * streams into frames, hands each frame to ServerWorld and writes the answers back. On a
 * connection, reading a header, reading the body and handling the frame follow one another in a
 * loop, while answers go through a queue with its own chain of writes. Connections, world and
 * queues belong to the server's thread and have no locks; the public methods reach them by posting
 * work to it or by reading atomics. Start prepares everything before that thread exists, and Stop
 * posts the shutdown and joins it.
 */
#include "TestServer.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <future>
#include <set>
#include <thread>
#include <vector>

#include "ServerWorld.h"
#include "engine/Log.h"
#include "network/MessageNames.h"
#include "network/NetClient.h"
#include "network/Packet.h"
#include "network/PacketHeader.h"
#include "network/PacketId.h"
#include "network/RecvBuffer.h"
#include "protos/CltInfoResult.pb.h"

namespace testserver {

using boost::asio::ip::tcp;

namespace {

// A frame the client could not have sent: the server refuses what the
// client's own connection refuses.
constexpr uint32_t kMaxFrameLength = static_cast<uint32_t>(NetClient::kMaxFrameLength);
// A body is read in pieces of at most this many bytes, so that the room it
// takes grows with the bytes that came, not with the length its header
// announced; room beyond it is given back once the frame is handled.
constexpr size_t kReadPiece = 64 * 1024;

// For the log only; an id without a known name becomes "unknown" and is still passed on to the
// world.
std::string requestName(uint32_t msgCmd) {
    if (msgCmd == PACKET_ID_HEARTBEAT) return "heartbeat";
    const char* name = FindRequestMessageName(static_cast<int>(msgCmd));
    return name != nullptr ? name : "unknown";
}

// "1000 CltInfoResult (msg_cmd 1020, result 0)": ids and results only.
std::string describe(const Answer& answer) {
    std::string text = std::to_string(answer.msgCmd) + " " + answer.message->GetDescriptor()->name();
    // The cast gives null for other message types, which are then logged by id and name alone.
    if (const auto* info = dynamic_cast<const cl::CltInfoResult*>(answer.message.get())) {
        text += " (msg_cmd " + std::to_string(info->msg_cmd()) + ", result " + std::to_string(info->result());
        if (info->has_sub_cmd()) text += ", sub_cmd " + std::to_string(info->sub_cmd());
        text += ")";
    }
    return text;
}

}  // namespace

// Everything below runs on the server's thread unless it says otherwise.
struct TestServer::Impl {
    // Shared by the set of open connections and by the pending handlers, which each capture a
    // pointer. The buffers the handlers use therefore outlive close() until the last handler has
    // run.
    struct Connection {
        Connection(tcp::socket accepted, size_t number)
            : socket(std::move(accepted)), id(number), idle(socket.get_executor()) {}
        tcp::socket socket;
        size_t id;
        uint8_t header[PacketHeader::kSize] = {};
        uint32_t msgCmd = 0;      // of the frame being received
        size_t bodyLength = 0;    // that its header announced
        std::vector<uint8_t> body;  // what has come of it
        // The front frame is the one being written. A deque is needed because appending to it does
        // not move the elements already there, which the running write still reads.
        std::deque<std::vector<uint8_t>> out;
        // Includes the frame being written, which is subtracted only once its write has finished.
        size_t outBytes = 0;
        size_t counted = 0;  // this connection's part of bufferedBytes
        bool writing = false;
        // Set once, in close(). Handlers may still run afterwards, so each of them tests it first.
        bool closed = false;
        boost::asio::steady_timer idle;
        uint64_t activity = 0;  // bumped by every read; tells a stale idle wait
        Session session;
    };
    using ConnectionPtr = std::shared_ptr<Connection>;

    explicit Impl(TestServerOptions given) : options(std::move(given)) {}

    // Called on the starting thread during Start and on the server's thread afterwards, so a log
    // sink must cope with both.
    void log(const std::string& line) const {
        if (options.log) {
            options.log(line);
        } else {
            // The line is passed as an argument, not as the format, so a percent sign in it is
            // printed as it is.
            eng::log("%s", line.c_str());
        }
    }

    void log(const Connection& connection, const std::string& text) const {
        log("[testserver] #" + std::to_string(connection.id) + " " + text);
    }

    // Calling thread, before the server's thread starts.
    bool listen(tcp::acceptor& acceptor, int port, const char* what, std::string& error) {
        // Each step runs only while `failure` is clear, so the error text tells of the first step
        // that failed. The address option has to be set before bind to have an effect on it.
        boost::system::error_code failure;
        const tcp::endpoint endpoint(boost::asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port));
        acceptor.open(endpoint.protocol(), failure);
        if (!failure) acceptor.set_option(tcp::acceptor::reuse_address(true), failure);
        if (!failure) acceptor.bind(endpoint, failure);
        if (!failure) acceptor.listen(tcp::socket::max_listen_connections, failure);
        if (failure) {
            error = std::string("cannot listen on 127.0.0.1:") + std::to_string(port) + " for the " + what +
                    " server: " + failure.message();
            return false;
        }
        return true;
    }

    // Takes one connection and then arms itself again, so one accept is pending per acceptor. The
    // acceptor is captured by reference and must outlive the handler; both acceptors are members
    // of Impl.
    void accept(tcp::acceptor& acceptor, const char* what) {
        acceptor.async_accept([this, &acceptor, what](const boost::system::error_code& error, tcp::socket socket) {
            // Closing the acceptor completes the pending accept with an error, and returning here
            // ends the loop.
            if (error || stopping) return;
            // Refused connections use up a number too, so no two connections share one in the log.
            const size_t number = ++connectionCount;
            boost::system::error_code ignored;
            // A limit of 0 or less still lets one connection in.
            if (connections.size() >= static_cast<size_t>(std::max(1, options.maxConnections))) {
                log("[testserver] #" + std::to_string(number) + " refused: " + std::to_string(connections.size()) +
                    " connections are open, the most served at once");
                socket.shutdown(tcp::socket::shutdown_both, ignored);
                socket.close(ignored);
                accept(acceptor, what);
                return;
            }
            auto connection = std::make_shared<Connection>(std::move(socket), number);
            // Sends small frames at once instead of holding them back to be joined with later
            // ones.
            connection->socket.set_option(tcp::no_delay(true), ignored);
            // The body is read as it comes, each piece when the socket has it.
            connection->socket.non_blocking(true, ignored);
            connections.insert(connection);
            openConnections = connections.size();
            log(*connection, std::string("connected to the ") + what + " port");
            readHeader(connection);
            accept(acceptor, what);
        });
    }

    // Closes the connection once no byte has come from it for the idle time.
    void watchIdle(const ConnectionPtr& connection) {
        // Each call makes older waits stale. If a wait was armed at count 4 and its handler is
        // already queued when a read raises the count to 5, the handler sees the difference and
        // does nothing. An idle time of 0 or less arms no timer.
        const uint64_t activity = ++connection->activity;
        if (options.idleSeconds <= 0) return;
        connection->idle.expires_after(std::chrono::seconds(options.idleSeconds));
        connection->idle.async_wait([this, connection, activity](const boost::system::error_code& error) {
            if (error || connection->closed || connection->activity != activity) return;
            log(*connection, "nothing received for " + std::to_string(options.idleSeconds) +
                                 " s; closing the connection");
            close(connection);
        });
    }

    // Starts the next frame. The handler runs once the whole header array is filled or the read
    // has failed, so a partial header is never decoded.
    void readHeader(const ConnectionPtr& connection) {
        watchIdle(connection);
        boost::asio::async_read(connection->socket, boost::asio::buffer(connection->header),
                                [this, connection](const boost::system::error_code& error, size_t) {
                                    if (connection->closed) return;
                                    if (error) return ended(connection, error);
                                    const PacketHeader header = PacketHeader::FromWire(connection->header);
                                    // The announced length includes the header. The lower bound
                                    // keeps the subtraction below from wrapping round to a huge
                                    // body length.
                                    if (header.frame_length < PacketHeader::kSize ||
                                        header.frame_length > kMaxFrameLength) {
                                        log(*connection, "bad frame length " + std::to_string(header.frame_length) +
                                                             " (id " + std::to_string(header.msg_cmd) +
                                                             "); closing the connection");
                                        return close(connection);
                                    }
                                    connection->msgCmd = header.msg_cmd;
                                    connection->bodyLength = header.frame_length - PacketHeader::kSize;
                                    connection->body.clear();
                                    readBody(connection);
                                });
    }

    // Reads what the socket holds of the body, a piece at a time, until the
    // whole body has come.
    void readBody(const ConnectionPtr& connection) {
        // Also covers a frame without a body, where both sizes are 0 and nothing more is read from
        // the socket.
        if (connection->body.size() == connection->bodyLength) return handleFrame(connection);
        watchIdle(connection);
        // Waiting for readability needs no buffer, so a connection that has announced a large body
        // but sent nothing costs no room for it.
        connection->socket.async_wait(tcp::socket::wait_read, [this, connection](const boost::system::error_code& error) {
            if (connection->closed) return;
            if (error) return ended(connection, error);
            // Never asks for more than the rest of this body, so the next frame's header stays in
            // the socket. A body of 150000 bytes takes at least three reads, of 65536, 65536 and
            // 18928 bytes.
            const size_t want = std::min(kReadPiece, connection->bodyLength - connection->body.size());
            boost::system::error_code failure;
            const size_t got = connection->socket.read_some(boost::asio::buffer(piece.data(), want), failure);
            // A socket can be reported readable and still have nothing to give; that is no
            // failure, so wait again.
            if (failure == boost::asio::error::would_block || failure == boost::asio::error::try_again) {
                return readBody(connection);
            }
            if (failure) return ended(connection, failure);
            // The landing buffer is shared by all connections, so its bytes must be copied out
            // before this handler returns and another one reads into it.
            connection->body.insert(connection->body.end(), piece.data(), piece.data() + got);
            recount(*connection);
            readBody(connection);
        });
    }

    // Answers the frame completely before the next header is read, so a connection's requests are
    // handled in the order they came.
    void handleFrame(const ConnectionPtr& connection) {
        received(connection, connection->msgCmd);
        if (connection->body.capacity() > kReadPiece) {
            // clear() would keep the capacity; swapping with an empty vector gives it back.
            std::vector<uint8_t>().swap(connection->body);
        } else {
            connection->body.clear();
        }
        recount(*connection);
        // Sending the answers may have closed the connection, for example over the unsent limit.
        if (!connection->closed) readHeader(connection);
    }

    // Brings bufferedBytes up to what the connection holds now.
    void recount(Connection& connection) {
        // The body counts with its capacity, the memory it really holds, not its size. A closed
        // connection counts 0, which takes its whole share out of the total.
        const size_t now = connection.closed ? 0 : connection.body.capacity() + connection.outBytes;
        // Adding first keeps the unsigned total from dipping below zero: going from 100 to 150
        // adds 150, then takes off 100. A reader on another thread may briefly see the higher
        // value.
        bufferedBytes += now;
        bufferedBytes -= connection.counted;
        connection.counted = now;
    }

    // The session is passed by reference, so a login handled here holds for later frames of the
    // same connection. The body must stay untouched until Handle has returned.
    void received(const ConnectionPtr& connection, uint32_t msgCmd) {
        log(*connection, "recv " + std::to_string(msgCmd) + " " + requestName(msgCmd));
        const RecvBuffer message(static_cast<int>(msgCmd), connection->body.data(),
                                 static_cast<int>(connection->body.size()));
        Reply reply = world->Handle(connection->session, message.GetMsgCmd(), message.GetData(), message.GetLength());
        if (!reply.remark.empty()) log(*connection, reply.remark);
        for (const Answer& answer : reply.answers) send(connection, answer);
    }

    // Queues one framed answer. If an earlier answer of the same reply closed the connection, the
    // rest are dropped here.
    void send(const ConnectionPtr& connection, const Answer& answer) {
        if (connection->closed) return;
        Packet packet;
        if (!packet.SerializeMessage(answer.message.get(), answer.msgCmd)) {
            log(*connection, "cannot frame " + describe(answer));
            return;
        }
        log(*connection, "send " + describe(answer));
        // The bytes are copied out because the packet ends with this call while the write finishes
        // later.
        connection->out.emplace_back(packet.GetData(), packet.GetData() + packet.GetLength());
        connection->outBytes += connection->out.back().size();
        recount(*connection);
        // The frame just queued is already counted, and a limit of 0 means none. This bounds the
        // memory held for a client that sends requests but does not read its answers.
        if (options.maxUnsentBytes != 0 && connection->outBytes > options.maxUnsentBytes) {
            log(*connection, std::to_string(connection->outBytes) + " bytes not yet written, more than the most (" +
                                 std::to_string(options.maxUnsentBytes) + "); closing the connection");
            return close(connection);
        }
        // Only one write may run per socket, or the bytes of two frames could mix. When one is
        // running, its handler picks up this frame.
        if (!connection->writing) writeNext(connection);
    }

    void writeNext(const ConnectionPtr& connection) {
        if (connection->out.empty() || connection->closed) {
            connection->writing = false;
            return;
        }
        connection->writing = true;
        // The buffer only points into the front frame, so the frame is popped in the handler and
        // not before.
        boost::asio::async_write(connection->socket, boost::asio::buffer(connection->out.front()),
                                 [this, connection](const boost::system::error_code& error, size_t) {
                                     connection->writing = false;
                                     if (connection->closed) {
                                         connection->out.clear();
                                         return;
                                     }
                                     // `writing` is already false here, so close() clears the
                                     // queue itself.
                                     if (error) return ended(connection, error);
                                     connection->outBytes -= connection->out.front().size();
                                     connection->out.pop_front();
                                     recount(*connection);
                                     writeNext(connection);
                                 });
    }

    // The client went away, or a read or write failed.
    void ended(const ConnectionPtr& connection, const boost::system::error_code& error) {
        // Closing makes the other pending operations fail as well; the test keeps the end from
        // being logged twice.
        if (connection->closed) return;
        log(*connection, error == boost::asio::error::eof ? "closed by the client" : "ended: " + error.message());
        close(connection);
    }

    // May be called repeatedly; only the first call acts. The flag is set before anything else so
    // that recount gives the connection's bytes back and late handlers stop.
    void close(const ConnectionPtr& connection) {
        if (connection->closed) return;
        connection->closed = true;
        // A write in progress still reads its bytes: its handler drops them.
        if (!connection->writing) connection->out.clear();
        std::vector<uint8_t>().swap(connection->body);
        recount(*connection);
        // Ends the pending wait, whose handler would otherwise hold the connection until the idle
        // time ran out.
        connection->idle.cancel();
        boost::system::error_code ignored;
        connection->socket.shutdown(tcp::socket::shutdown_both, ignored);
        connection->socket.close(ignored);
        connections.erase(connection);
        openConnections = connections.size();
    }

    void closeAll() {
        // A copy, because close() erases from the set and would invalidate the iterator of a loop
        // over it.
        const auto open = connections;
        for (const ConnectionPtr& connection : open) {
            log(*connection, "closed by the server");
            close(connection);
        }
    }

    TestServerOptions options;
    // The world keeps a reference to these tables, so they are declared before it and destroyed
    // after it.
    ServerTables tables;
    std::unique_ptr<ServerWorld> world;
    // Declared before the acceptors and connections, whose sockets must be destroyed while it
    // still exists.
    boost::asio::io_context io;
    tcp::acceptor loginAcceptor{io};
    tcp::acceptor gameAcceptor{io};
    std::set<ConnectionPtr> connections;
    std::vector<uint8_t> piece = std::vector<uint8_t>(kReadPiece);  // each read lands here first
    // This and the other atomics are written by the server and read from other threads through the
    // public getters.
    std::atomic<size_t> openConnections{0};
    std::atomic<size_t> bufferedBytes{0};
    size_t connectionCount = 0;
    bool stopping = false;
    std::atomic<int> loginPort{0};
    std::atomic<int> gamePort{0};
    bool started = false;  // calling thread
    std::thread thread;
    // Keeps io.run() from returning when no operation is pending; Stop releases it.
    std::unique_ptr<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> work;
};

TestServer::TestServer(TestServerOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

// The thread uses *impl_, so it has to be joined before that is destroyed.
TestServer::~TestServer() {
    Stop();
}

// Works once per object: `started` is set before the first step that can fail and is never
// cleared, so neither a failed start nor a stopped server can be started again. The thread comes
// last, so all the setup runs without a second thread.
bool TestServer::Start(std::string& error) {
    Impl& impl = *impl_;
    if (impl.started) {
        error = "the server has been started already";
        return false;
    }
    impl.started = true;
    const TestServerOptions& options = impl.options;
    const auto fail = [&impl, &error]() {
        impl.log("[testserver] " + error);
        return false;
    };
    if (!impl.tables.Load(options.dataFolder, [&impl](const std::string& line) { impl.log(line); }, error)) {
        return fail();
    }
    impl.world = std::make_unique<ServerWorld>(impl.tables, options.guideBattle, options.starterTeam);
    if (!impl.listen(impl.loginAcceptor, options.loginPort, "login", error)) return fail();
    // Read back from the socket, since with port 0 the system picks a free one.
    impl.loginPort = impl.loginAcceptor.local_endpoint().port();
    if (options.gamePort == TestServerOptions::kSameListener) {
        impl.gamePort = impl.loginPort.load();
        impl.accept(impl.loginAcceptor, "login and game");
    } else {
        // The game port is bound before either accept is armed, so a failure here leaves no accept
        // pending.
        if (!impl.listen(impl.gameAcceptor, options.gamePort, "game", error)) return fail();
        impl.gamePort = impl.gameAcceptor.local_endpoint().port();
        impl.accept(impl.loginAcceptor, "login");
        impl.accept(impl.gameAcceptor, "game");
    }
    impl.work = std::make_unique<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>>(
        impl.io.get_executor());
    impl.thread = std::thread([&impl]() { impl.io.run(); });
    return true;
}

// Does nothing before a successful Start or on a second call. Must not be called on the server's
// thread, which cannot join itself.
void TestServer::Stop() {
    Impl& impl = *impl_;
    if (!impl.thread.joinable()) return;
    // Posted because acceptors and connections may be touched only on the server's thread.
    // `stopping` also turns away an accept that had already succeeded when its acceptor was
    // closed.
    boost::asio::post(impl.io, [&impl]() {
        impl.stopping = true;
        boost::system::error_code ignored;
        impl.loginAcceptor.close(ignored);
        impl.gameAcceptor.close(ignored);
        impl.closeAll();
    });
    // With the guard gone, run() returns once the posted shutdown and the cancelled handlers are
    // done, which lets join() finish.
    impl.work.reset();
    impl.thread.join();
}

int TestServer::LoginPort() const {
    return impl_->loginPort;
}

// Equals LoginPort when both servers share a listener; 0 until Start has got as far as setting it.
int TestServer::GamePort() const {
    return impl_->gamePort;
}

size_t TestServer::OpenConnections() const {
    return impl_->openConnections;
}

// Body capacity plus unwritten answers over the open connections, as of the last recount; the
// shared read buffer is not included.
size_t TestServer::BufferedBytes() const {
    return impl_->bufferedBytes;
}

// Closes the connections open at that moment and returns when it is done. The listeners stay open,
// so clients can connect again.
void TestServer::CloseConnections() {
    Impl& impl = *impl_;
    if (!impl.thread.joinable()) return;
    if (std::this_thread::get_id() == impl.thread.get_id()) {
        impl.closeAll();  // from a log sink, say: the thread cannot wait for itself
        return;
    }
    std::promise<void> done;
    std::future<void> closed = done.get_future();
    // The promise is a local captured by reference; waiting below keeps it alive until the posted
    // work has set it.
    boost::asio::post(impl.io, [&impl, &done]() {
        impl.closeAll();
        done.set_value();
    });
    closed.wait();
}

}  // namespace testserver
