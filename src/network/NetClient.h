#pragma once
// The program's one TCP connection to a server (the login server, then the
// game server). It resolves and connects, reads frames (a 16-byte header,
// then the body whose length the header gives), writes queued frames in
// order, and closes. All socket work runs on its own NetThread; everything
// that happens is reported to a NetClientListener on that thread. Pending
// operations hold shares of the client, so it is always owned by a
// shared_ptr; let it go with Dispose.
#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "network/NetBuffer.h"
#include "network/NetClientListener.h"
#include "network/NetThread.h"

class NetClient : public std::enable_shared_from_this<NetClient> {
public:
    static constexpr int kHeaderSize = 16;
    // Frames longer than this (header included) are refused: the connection
    // closes as for a length below the header size.
    static constexpr int kMaxFrameLength = 4 * 1024 * 1024;

    // Builds the event loop, socket and timer and starts the network thread.
    // The listener may be null (notices are then skipped). Main thread.
    explicit NetClient(NetClientListener* listener);
    // Stops the network thread, then releases the socket, the timer and the
    // buffers. Runs on the thread that drops the last share.
    virtual ~NetClient();

    NetClient(const NetClient&) = delete;
    NetClient& operator=(const NetClient&) = delete;

    // Resolves host and port here (blocking), then has the network thread
    // connect with a time-out of `timeout_seconds`. False only when the name
    // resolves to no endpoint; host and port are then left as they were.
    // Main thread; the client must be owned by a shared_ptr.
    virtual bool Connect(const char* host, int port, int timeout_seconds);
    // Does nothing. Main thread.
    virtual void Release();
    // Hands the close to the network thread and returns at once. Main thread.
    virtual void CloseConnect();
    // Whether the connection is up. Any thread.
    virtual bool IsConnected() const;
    // Copies the bytes and hands them to the network thread, which writes
    // frames one at a time in call order. The caller's bytes may be freed on
    // return. True unless the bytes are invalid (null, negative length).
    // Main thread.
    virtual bool Send(const void* bytes, int length);
    // Replaces the listener; null silences every notice. Any thread.
    virtual void SetRecvListener(NetClientListener* listener);
    // Runs the ready handlers without blocking; only allowed on the network
    // thread, which owns the loop (elsewhere it logs and does nothing).
    virtual void Poll();

    // Lets a client go from the thread that owns the share: silences it,
    // closes it, waits (at most 2 s) until no handler holds it any more and
    // drops the share, so that the client is destroyed on this thread.
    // Main thread.
    static void Dispose(std::shared_ptr<NetClient>& client);

    // Body length given by the header in hand (frame_length minus 16).
    // Network thread.
    int GetMessageSizeFromCmd() const;

    // Host and port of the last Connect that returned true. Main thread.
    const std::string& GetHost() const { return host_; }
    int GetPort() const { return port_; }
    // The buffer the frames are received into. Written on the network
    // thread; read it elsewhere only when no frame is being received (after
    // the listener was given the last one).
    const NetBuffer& GetRecvBuffer() const { return recv_buffer_; }

private:
    // What became of the current connect attempt. Network thread.
    enum class Attempt { None, Pending, Connected, Failed, TimedOut, Abandoned };

    void start_connect(const boost::asio::ip::tcp::resolver::results_type& endpoints, int timeout_seconds);
    void handle_connect(uint64_t attempt, const boost::system::error_code& error);
    void handle_connect_timeout(uint64_t attempt, const boost::system::error_code& error);
    void start_read_header(uint64_t attempt);
    void handle_read_header(uint64_t attempt, const boost::system::error_code& error, size_t bytes);
    void handle_read_body(uint64_t attempt, const boost::system::error_code& error, size_t bytes);
    void do_write(NetBuffer* buffer);
    void start_write();
    void handle_write(uint64_t attempt, const boost::system::error_code& error);
    void do_close();

    NetClientListener* listener() const { return listener_.load(std::memory_order_acquire); }

    std::shared_ptr<boost::asio::io_context> service_;
    boost::asio::ip::tcp::socket socket_;
    NetThread thread_;
    std::atomic<NetClientListener*> listener_;
    std::deque<std::unique_ptr<NetBuffer>> send_queue_;  // network thread
    uint32_t header_[4] = {0, 0, 0, 0};                 // wire order; network thread
    int32_t body_length_ = 0;                            // network thread
    NetBuffer recv_buffer_;                              // network thread
    std::atomic<bool> closed_{false};
    std::atomic<bool> connected_{false};
    std::string host_;  // main thread
    int port_ = 0;      // main thread
    boost::asio::steady_timer connect_timer_;
    uint64_t attempt_ = 0;                   // network thread
    Attempt attempt_state_ = Attempt::None;  // network thread
};
