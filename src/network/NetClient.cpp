#include "network/NetClient.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <chrono>
#include <cstring>
#include <thread>

#include "engine/Log.h"
#include "network/ByteOrder.h"

using boost::asio::ip::tcp;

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
    auto buffer = std::make_unique<NetBuffer>();
    buffer->Assign(bytes, length);
    std::shared_ptr<NetClient> self = shared_from_this();
    boost::asio::post(*service_, [self, buffer = std::move(buffer)]() mutable { self->do_write(buffer.release()); });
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
    return static_cast<int32_t>(hostWord(header_[1])) - kHeaderSize;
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
        return;
    }
    attempt_state_ = Attempt::Connected;
    connected_ = true;
    if (NetClientListener* l = listener()) l->OnConnected();
    boost::system::error_code ignored;
    socket_.set_option(tcp::no_delay(true), ignored);
    start_read_header(attempt);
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

// Network thread.
void NetClient::start_read_header(uint64_t attempt) {
    std::shared_ptr<NetClient> self = shared_from_this();
    boost::asio::async_read(socket_, boost::asio::buffer(header_, kHeaderSize),
                            [self, attempt](const boost::system::error_code& error, size_t bytes) {
                                self->handle_read_header(attempt, error, bytes);
                            });
}

// Network thread.
void NetClient::handle_read_header(uint64_t attempt, const boost::system::error_code& error, size_t bytes) {
    if (attempt != attempt_ || closed_) return;
    if (error || bytes < static_cast<size_t>(kHeaderSize)) {
        do_close();
        return;
    }
    const int32_t frame_length = static_cast<int32_t>(hostWord(header_[1]));
    if (frame_length < kHeaderSize || frame_length > kMaxFrameLength) {
        eng::log("[ERROR] NetClient: frame length %d (message %u) outside %d to %d; closing the connection",
                 frame_length, hostWord(header_[2]), kHeaderSize, kMaxFrameLength);
        do_close();
        return;
    }
    body_length_ = frame_length - kHeaderSize;
    recv_buffer_.SetLength(0);
    if (recv_buffer_.GetCapacity() < frame_length) recv_buffer_.Grow(frame_length);
    recv_buffer_.SetLength(frame_length);
    std::memcpy(recv_buffer_.GetData(), header_, kHeaderSize);
    std::shared_ptr<NetClient> self = shared_from_this();
    boost::asio::async_read(socket_,
                            boost::asio::buffer(recv_buffer_.GetData() + kHeaderSize, static_cast<size_t>(body_length_)),
                            [self, attempt](const boost::system::error_code& read_error, size_t read_bytes) {
                                self->handle_read_body(attempt, read_error, read_bytes);
                            });
}

// Network thread.
void NetClient::handle_read_body(uint64_t attempt, const boost::system::error_code& error, size_t bytes) {
    if (attempt != attempt_ || closed_) return;
    if (error || bytes != static_cast<size_t>(body_length_)) {
        do_close();
        return;
    }
    if (NetClientListener* l = listener()) l->OnRecv(recv_buffer_.GetData(), body_length_);
    start_read_header(attempt);
}

// Network thread. Takes ownership of the buffer.
void NetClient::do_write(NetBuffer* buffer) {
    const bool idle = send_queue_.empty();
    send_queue_.emplace_back(buffer);
    if (idle) start_write();
}

// Network thread. Writes the whole front buffer.
void NetClient::start_write() {
    const NetBuffer& front = *send_queue_.front();
    std::shared_ptr<NetClient> self = shared_from_this();
    const uint64_t attempt = attempt_;
    boost::asio::async_write(socket_, boost::asio::buffer(front.GetData(), static_cast<size_t>(front.GetLength())),
                             [self, attempt](const boost::system::error_code& error, size_t) {
                                 self->handle_write(attempt, error);
                             });
}

// Network thread. The front buffer's write has completed.
void NetClient::handle_write(uint64_t attempt, const boost::system::error_code& error) {
    send_queue_.pop_front();
    if (error) {
        send_queue_.clear();
        if (attempt == attempt_) do_close();
        return;
    }
    if (!send_queue_.empty()) start_write();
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
    } else {
        socket_.shutdown(tcp::socket::shutdown_both, ignored);
    }
    if (NetClientListener* l = listener()) l->OnConnectClose();
    // Cleared after the notice: once the main thread sees the connection
    // down, the close has been handled.
    connected_ = false;
}
