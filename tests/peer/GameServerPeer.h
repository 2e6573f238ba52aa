#pragma once
// A small game server for tests: a real TCP listener on 127.0.0.1 at a free
// port, with a thread of its own. It accepts connections, reads frames
// (16-byte little-endian header: magic, frame_length, msg_cmd, reserved;
// then the body), records them, answers scripted frames, and sends whatever
// bytes a test gives it, in order, to the newest connection. A client's
// connect can complete before the peer has accepted: wait for the
// connection (waitForConnections) before sending to it or closing it.
//
//   testpeer::GameServerPeer peer;
//   peer.answer(1020, testpeer::encodeFrame(1021, replyBody));
//   client.Connect(peer.host(), peer.port(), 2);
//   peer.waitForFrames(1);
//   EXPECT_EQ(peer.frames()[0].msgCmd, 1020u);
//
// Every wait is bounded and answers false when its time runs out.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testpeer {

constexpr uint32_t kMagic = 0x0AAAAAAA;
constexpr uint32_t kHeaderSize = 16;

// One frame as the peer read it: the four header words as sent, the body.
struct Frame {
    uint32_t magic = kMagic;
    uint32_t frameLength = kHeaderSize;
    uint32_t msgCmd = 0;
    uint32_t reserved = 0;
    std::string body;
    size_t connection = 0;  // 1 for the first connection accepted, and so on

    // The frame's bytes exactly as they came over the wire.
    std::string bytes() const;
};

// The 16 header bytes of the given words, little-endian.
std::string encodeHeader(uint32_t magic, uint32_t frameLength, uint32_t msgCmd, uint32_t reserved);
// A whole frame: magic, frame_length = 16 + body size, msg_cmd, reserved 0, body.
std::string encodeFrame(uint32_t msgCmd, const std::string& body = std::string());

class GameServerPeer {
public:
    using Clock = std::chrono::steady_clock;
    using FrameHandler = std::function<void(const Frame&)>;
    static constexpr std::chrono::milliseconds kWait{5000};

    // Listens on 127.0.0.1 at a free port.
    GameServerPeer();
    // Closes every connection and stops the thread.
    ~GameServerPeer();

    GameServerPeer(const GameServerPeer&) = delete;
    GameServerPeer& operator=(const GameServerPeer&) = delete;

    const char* host() const { return "127.0.0.1"; }
    int port() const;

    // Every frame received with `msgCmd` is answered with `reply` (any bytes,
    // usually one or more encoded frames). A later call for the same id
    // replaces the answer.
    void answer(uint32_t msgCmd, std::string reply);
    // Every frame received is sent back unchanged.
    void echo(bool on);
    // Frames go to `handler`, on the peer's thread, instead of the record
    // (for streams too long to keep). Null restores recording.
    void onFrame(FrameHandler handler);

    // Queues bytes for the newest connection accepted; they leave in call
    // order. Bytes sent while no connection was ever accepted are dropped.
    void send(std::string bytes);
    // Waits until every byte handed to send has been written.
    bool flush(std::chrono::milliseconds timeout = kWait);
    // Closes the newest connection; the client reads the end of the stream.
    void closeConnection();

    bool waitForConnections(size_t count, std::chrono::milliseconds timeout = kWait);
    bool waitForFrames(size_t count, std::chrono::milliseconds timeout = kWait);
    // Connections ended by the client (end of stream or reset seen).
    bool waitForDisconnects(size_t count, std::chrono::milliseconds timeout = kWait);

    std::vector<Frame> frames() const;
    size_t connectionCount() const;
    size_t disconnectCount() const;
    // Frames read with a frame_length below 16 or above 64 MiB; the peer
    // closes such a connection.
    size_t badFrameCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace testpeer
