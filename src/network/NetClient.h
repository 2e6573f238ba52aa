#pragma once
// The program's one TCP connection to a server (the login server, then the
// game server). It resolves and connects, reads frames (a 16-byte header,
// then the body whose length the header gives), writes queued frames in
// order, and closes. All socket work runs on its own NetThread; everything
// that happens is reported to a NetClientListener on that thread. Pending
// operations hold shares of the client, so it is always owned by a
// shared_ptr; let it go with Dispose.
//
// Receiving reads whatever the socket holds into the receive buffer and cuts
// every complete frame out of it, so one read may deliver several frames and
// a frame may take several reads; once a read has emptied the socket, the
// next one waits for data instead of trying a receive that would find none.
// Sending hands each frame over through an atomic list; the network thread
// is woken only when nothing it had been handed was still unwritten, and it
// writes everything it holds with one gather write.
#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "network/FrameCutter.h"
#include "network/NetBuffer.h"
#include "network/NetClientListener.h"
#include "network/NetThread.h"

class NetClient : public std::enable_shared_from_this<NetClient> {
public:
    static constexpr int kHeaderSize = FrameCutter::kHeaderSize;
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
    // frames in call order. The caller's bytes may be freed on return. True
    // unless the bytes are invalid (null, negative length). Main thread.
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
    // The buffer the frames are received into: its length is the bytes read
    // and not yet delivered (the start of the next frame). Written on the
    // network thread; read it elsewhere only when nothing is being received
    // (after the listener was given the last frame).
    const NetBuffer& GetRecvBuffer() const { return recv_buffer_; }

private:
    // What became of the current connect attempt. Network thread.
    enum class Attempt { None, Pending, Connected, Failed, TimedOut, Abandoned };
    // A frame handed over by Send, linked to the one handed over before it.
    struct HandedFrame;

    void start_connect(const boost::asio::ip::tcp::resolver::results_type& endpoints, int timeout_seconds);
    void handle_connect(uint64_t attempt, const boost::system::error_code& error);
    void handle_connect_timeout(uint64_t attempt, const boost::system::error_code& error);
    void start_read(uint64_t attempt);
    void handle_readable(uint64_t attempt, const boost::system::error_code& error);
    bool deliver_frames(uint64_t attempt);
    void do_write();
    void take_handed_over();
    void write_queued();
    void handle_writable(uint64_t attempt, const boost::system::error_code& error);
    void drop_queued();
    void do_close();

    NetClientListener* listener() const { return listener_.load(std::memory_order_acquire); }

    std::shared_ptr<boost::asio::io_context> service_;
    boost::asio::ip::tcp::socket socket_;
    NetThread thread_;
    std::atomic<NetClientListener*> listener_;
    // Sending. Send pushes each frame on the hand-over list and counts it in
    // unsent_; it wakes the network thread only when unsent_ was 0. The
    // network thread takes the whole list over into the send queue, writes,
    // and counts the frames written or dropped off unsent_; while that leaves
    // frames counted, it takes the list over again before it stops.
    std::atomic<HandedFrame*> handed_over_{nullptr};     // newest first
    std::atomic<int> unsent_{0};                         // handed to Send, not yet written or dropped
    std::deque<std::unique_ptr<NetBuffer>> send_queue_;  // taken over, in call order; network thread
    std::vector<boost::asio::const_buffer> gather_;      // pieces of one gather write; network thread
    size_t write_offset_ = 0;     // bytes of the front frame already written; network thread
    int settled_ = 0;             // frames written or dropped, not yet counted off; network thread
    bool write_waiting_ = false;  // waiting for the socket to take more; network thread
    // Receiving.
    uint32_t header_[4] = {0, 0, 0, 0};  // the header in hand, wire order; network thread
    int32_t body_length_ = 0;            // of the last frame delivered; network thread
    NetBuffer recv_buffer_;              // read, not yet delivered; network thread
    std::atomic<bool> closed_{false};
    std::atomic<bool> connected_{false};
    std::string host_;  // main thread
    int port_ = 0;      // main thread
    boost::asio::steady_timer connect_timer_;
    uint64_t attempt_ = 0;                   // network thread
    Attempt attempt_state_ = Attempt::None;  // network thread
};
