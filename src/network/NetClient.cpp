#include "network/NetClient.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/post.hpp>
#include <chrono>
#include <thread>

#include "engine/Log.h"
#include "network/ByteOrder.h"

using boost::asio::ip::tcp;

// A frame handed over by Send, linked to the one handed over before it.
struct NetClient::HandedFrame final : NetBuffer {
    HandedFrame* next = nullptr;
};

namespace {
// Header words in host order from their wire form.
uint32_t hostWord(uint32_t wire) {
    return is_littleEndian() ? wire : flip32Bytes(wire);
}
}  // namespace

NetClient::NetClient(NetClientListener* listener)
    : service_(std::make_shared<boost::asio::io_context>()),
      socket_(*service_),
      thread_(service_),
      listener_(listener),
      connect_timer_(*service_) {
    thread_.StartThread();
}

NetClient::~NetClient() {
    // Nothing may run on the loop while the members go.
    thread_.StopThread();
    for (HandedFrame* frame = handed_over_.exchange(nullptr); frame != nullptr;) {
        HandedFrame* older = frame->next;
        delete frame;
        frame = older;
    }
}

bool NetClient::Connect(const char* host, int port, int timeout_seconds) {
    if (host == nullptr) return false;
    boost::system::error_code error;
    tcp::resolver resolver(*service_);
    tcp::resolver::results_type endpoints = resolver.resolve(host, std::to_string(port), error);
    if (error || endpoints.empty()) {
        eng::log("[ERROR] NetClient: cannot resolve %s:%d (%s)", host, port, error.message().c_str());
        return false;
    }
    std::shared_ptr<NetClient> self = shared_from_this();
    boost::asio::post(*service_, [self, endpoints, timeout_seconds]() { self->start_connect(endpoints, timeout_seconds); });
    host_ = host;
    port_ = port;
    return true;
}

void NetClient::Release() {}

void NetClient::CloseConnect() {
    std::shared_ptr<NetClient> self = shared_from_this();
    boost::asio::post(*service_, [self]() { self->do_close(); });
}

bool NetClient::IsConnected() const {
    return connected_;
}

bool NetClient::Send(const void* bytes, int length) {
    if (length < 0 || (bytes == nullptr && length > 0)) {
        eng::log("[ERROR] NetClient::Send: invalid frame (%d bytes)", length);
        return false;
    }
    auto* frame = new HandedFrame;
    frame->Assign(bytes, length);
    frame->next = handed_over_.load(std::memory_order_relaxed);
    while (!handed_over_.compare_exchange_weak(frame->next, frame, std::memory_order_release,
                                               std::memory_order_relaxed)) {
    }
    // Counted after it is in the list: the network thread, once it has
    // written everything counted, looks for more only when the count says so.
    if (unsent_.fetch_add(1, std::memory_order_acq_rel) == 0) {
        std::shared_ptr<NetClient> self = shared_from_this();
        boost::asio::post(*service_, [self]() { self->do_write(); });
    }
    return true;
}

void NetClient::SetRecvListener(NetClientListener* listener) {
    listener_.store(listener, std::memory_order_release);
}

void NetClient::Poll() {
    if (!thread_.IsCurrentThread()) {
        eng::log("[ERROR] NetClient::Poll: called off the network thread; ignored");
        return;
    }
    service_->poll();
}

void NetClient::Dispose(std::shared_ptr<NetClient>& client) {
    if (!client) return;
    client->SetRecvListener(nullptr);
    client->CloseConnect();
    // Every handler still queued holds a share; with the connection closed
    // they all finish at once.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (client.use_count() > 1 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    client.reset();
}

int NetClient::GetMessageSizeFromCmd() const {
    return FrameCutter::FrameLength(header_) - kHeaderSize;
}

// Network thread. Resets the flags for the new connection here, in order
// with any close still queued for the old one. A connection still up is
// closed first (with its notice); a connect still pending is superseded
// silently.
void NetClient::start_connect(const tcp::resolver::results_type& endpoints, int timeout_seconds) {
    if (connected_ && !closed_) do_close();
    const uint64_t attempt = ++attempt_;
    attempt_state_ = Attempt::Pending;
    closed_ = false;
    connected_ = false;
    std::shared_ptr<NetClient> self = shared_from_this();
    boost::asio::async_connect(socket_, endpoints, [self, attempt](const boost::system::error_code& error, const tcp::endpoint&) {
        self->handle_connect(attempt, error);
    });
    connect_timer_.expires_after(std::chrono::seconds(timeout_seconds > 0 ? timeout_seconds : 0));
    connect_timer_.async_wait([self, attempt](const boost::system::error_code& error) { self->handle_connect_timeout(attempt, error); });
}

// Network thread.
void NetClient::handle_connect(uint64_t attempt, const boost::system::error_code& error) {
    // An attempt given up by its time-out, by a close or by a newer connect
    // has had its socket closed already: a late success leaves nothing open.
    if (attempt != attempt_ || attempt_state_ != Attempt::Pending) return;
    connect_timer_.cancel();
    if (error) {
        attempt_state_ = Attempt::Failed;
        if (NetClientListener* l = listener()) l->OnConnectionError(0, error.value());
        write_queued();  // drops what waited for the connection
        return;
    }
    attempt_state_ = Attempt::Connected;
    connected_ = true;
    if (NetClientListener* l = listener()) l->OnConnected();
    boost::system::error_code ignored;
    socket_.set_option(tcp::no_delay(true), ignored);
    // Reads and writes are made here, on this thread, and must never block it.
    boost::system::error_code error_mode;
    socket_.non_blocking(true, error_mode);
    if (error_mode) {
        eng::log("[ERROR] NetClient: cannot make the socket non-blocking (%s); closing", error_mode.message().c_str());
        do_close();
        return;
    }
    recv_buffer_.SetLength(0);  // nothing of an earlier connection is kept
    start_read(attempt);
    write_queued();  // frames handed over while connecting
}

// Network thread. Runs whether the timer expired or was cancelled.
void NetClient::handle_connect_timeout(uint64_t attempt, const boost::system::error_code&) {
    if (attempt != attempt_) return;
    switch (attempt_state_) {
        case Attempt::Connected:
        case Attempt::Abandoned:
        case Attempt::None:
            return;
        case Attempt::Pending: {
            // The time has run out: cancel the connect for good.
            attempt_state_ = Attempt::TimedOut;
            boost::system::error_code ignored;
            socket_.close(ignored);
            write_queued();  // drops what waited for the connection
            break;
        }
        case Attempt::Failed:
        case Attempt::TimedOut:
            break;
    }
    if (NetClientListener* l = listener()) {
        l->ShowErrorString("Network Connect Timeout.");
        l->OnConnectTimeout();
    }
}

// Network thread. Waits until the socket has data (or its end, or an error).
void NetClient::start_read(uint64_t attempt) {
    std::shared_ptr<NetClient> self = shared_from_this();
    socket_.async_wait(tcp::socket::wait_read, [self, attempt](const boost::system::error_code& error) {
        self->handle_readable(attempt, error);
    });
}

// Network thread. Reads what the socket holds into the free end of the
// receive buffer and delivers every complete frame; reads again at once only
// while a read filled all the room it was given, and a few times at most, so
// that a peer that never stops sending does not hold up the writes.
void NetClient::handle_readable(uint64_t attempt, const boost::system::error_code& error) {
    constexpr int kReadsInARow = 16;
    if (attempt != attempt_ || closed_) return;
    if (error) {
        do_close();
        return;
    }
    for (int reads = 0; reads < kReadsInARow; ++reads) {
        const size_t room = static_cast<size_t>(recv_buffer_.GetCapacity() - recv_buffer_.GetLength());
        boost::system::error_code read_error;
        const size_t bytes =
            socket_.read_some(boost::asio::buffer(recv_buffer_.GetData() + recv_buffer_.GetLength(), room), read_error);
        if (read_error == boost::asio::error::would_block || read_error == boost::asio::error::try_again) break;
        if (read_error || bytes == 0) {
            do_close();  // end of stream, reset or another error
            return;
        }
        recv_buffer_.SetLength(recv_buffer_.GetLength() + static_cast<int>(bytes));
        if (!deliver_frames(attempt)) return;
        if (bytes < room) break;  // the socket is empty now
    }
    start_read(attempt);
}

// Network thread. Hands every complete frame in the receive buffer to the
// listener, in order, keeping the incomplete rest. False when a header's
// length is refused or the listener refuses a frame (the connection is then
// closed), or the connection went meanwhile.
bool NetClient::deliver_frames(uint64_t attempt) {
    bool refused = false;
    const FrameCutter::Result result = FrameCutter::Cut(
        recv_buffer_, kMaxFrameLength, header_, [this, attempt, &refused](const uint8_t* frame, int body_length) {
            body_length_ = body_length;
            if (NetClientListener* l = listener()) refused = !l->OnRecv(frame, body_length);
            return !refused && attempt == attempt_ && !closed_;
        });
    if (result == FrameCutter::Result::BadLength) {
        eng::log("[ERROR] NetClient: frame length %d (message %u) outside %d to %d; closing the connection",
                 FrameCutter::FrameLength(header_), hostWord(header_[2]), kHeaderSize, kMaxFrameLength);
        do_close();
    } else if (refused && attempt == attempt_) {
        do_close();  // the listener has said why
    }
    return result == FrameCutter::Result::Waiting;
}

// Network thread. Takes over the frames handed to Send and writes them; runs
// only when Send found nothing unwritten, so that the thread is woken once
// for a burst of frames.
void NetClient::do_write() {
    take_handed_over();
    if (!write_waiting_) write_queued();
}

// Network thread. Moves the frames handed over so far to the end of the send
// queue, oldest first.
void NetClient::take_handed_over() {
    HandedFrame* oldest = nullptr;
    for (HandedFrame* frame = handed_over_.exchange(nullptr, std::memory_order_acquire); frame != nullptr;) {
        HandedFrame* older = frame->next;
        frame->next = oldest;
        oldest = frame;
        frame = older;
    }
    while (oldest != nullptr) {
        HandedFrame* newer = oldest->next;
        send_queue_.emplace_back(oldest);
        oldest = newer;
    }
}

// Network thread. Writes the queue in order, as many frames per system call
// as the gather list holds, until the socket takes no more (then waits until
// it can) or nothing unwritten is left.
void NetClient::write_queued() {
    constexpr size_t kGather = 16;
    // While connecting, the frames wait for the connection; while a wait for
    // the socket is pending, its handler carries on.
    if (attempt_state_ == Attempt::Pending || write_waiting_) return;
    for (;;) {
        while (!send_queue_.empty()) {
            if (attempt_state_ != Attempt::Connected) {
                // No connection to write to: dropped without a word, as a
                // request made while disconnected is.
                drop_queued();
                break;
            }
            gather_.clear();
            for (size_t i = 0; i < send_queue_.size() && gather_.size() < kGather; ++i) {
                const NetBuffer& frame = *send_queue_[i];
                const size_t skip = i == 0 ? write_offset_ : 0;
                gather_.emplace_back(frame.GetData() + skip, static_cast<size_t>(frame.GetLength()) - skip);
            }
            boost::system::error_code error;
            size_t written = socket_.write_some(gather_, error);
            if (error == boost::asio::error::would_block || error == boost::asio::error::try_again) {
                write_waiting_ = true;
                std::shared_ptr<NetClient> self = shared_from_this();
                const uint64_t attempt = attempt_;
                socket_.async_wait(tcp::socket::wait_write, [self, attempt](const boost::system::error_code& wait_error) {
                    self->handle_writable(attempt, wait_error);
                });
                return;
            }
            if (error) {
                drop_queued();
                do_close();
                continue;  // frames handed over meanwhile are dropped the same way
            }
            // Delete the frames written whole; remember how far into the next one.
            while (!send_queue_.empty()) {
                const size_t left = static_cast<size_t>(send_queue_.front()->GetLength()) - write_offset_;
                if (written < left) {
                    write_offset_ += written;
                    break;
                }
                written -= left;
                write_offset_ = 0;
                send_queue_.pop_front();
                ++settled_;
            }
        }
        // Count the settled frames off; what Send handed over meanwhile is
        // taken over here, since Send did not wake the thread for it.
        const int settled = settled_;
        settled_ = 0;
        if (unsent_.fetch_sub(settled, std::memory_order_acq_rel) - settled <= 0) return;
        take_handed_over();
        // Send puts a frame in the list before counting it, so a frame still
        // counted is in the list; the check only keeps the loop finite.
        if (send_queue_.empty()) return;
    }
}

// Network thread. The socket can take more, or the wait was cancelled.
void NetClient::handle_writable(uint64_t attempt, const boost::system::error_code& error) {
    write_waiting_ = false;
    if (error) {
        // The socket was closed under the wait: its frames go with it.
        drop_queued();
        if (attempt == attempt_) do_close();
    }
    write_queued();
}

// Network thread. Deletes the frames taken over and not yet written.
void NetClient::drop_queued() {
    settled_ += static_cast<int>(send_queue_.size());
    send_queue_.clear();
    write_offset_ = 0;
}

// Network thread. Once per connection.
void NetClient::do_close() {
    if (closed_) return;
    closed_ = true;
    boost::system::error_code ignored;
    if (attempt_state_ == Attempt::Pending) {
        // Closing while connecting gives the attempt up for good.
        attempt_state_ = Attempt::Abandoned;
        connect_timer_.cancel();
        socket_.close(ignored);
        write_queued();  // drops what waited for the connection
    } else {
        socket_.shutdown(tcp::socket::shutdown_both, ignored);
    }
    if (NetClientListener* l = listener()) l->OnConnectClose();
    // Cleared after the notice: once the main thread sees the connection
    // down, the close has been handled.
    connected_ = false;
}
