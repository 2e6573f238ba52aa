// libFuzzer target: arbitrary bytes from a real peer on 127.0.0.1 through
// the whole receive path (header and body reads, the receive buffer, the
// receiver, the receive queue and the dispatch by message id). Each input is
// one connection: the peer writes the bytes and closes; the client must
// deliver what frames it finds, close once, and never crash. The frames the
// receive queue hands on are checked against the whole frames of the input,
// read here from the wire form: the same number, each with its id and its
// body byte for byte, in order.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "flow/GameWorld.h"
#include "network/MessageProcessor.h"
#include "network/MessageReceiver.h"
#include "network/NetClient.h"
#include "peer/GameServerPeer.h"

namespace {

// Passes every notice on to the real receiver and lets the fuzzer wait for
// the connect and the close.
class Waiter : public NetClientListener {
public:
    void OnConnected() override { bump(connects_); }
    void OnConnectTimeout() override { receiver_.OnConnectTimeout(); }
    bool OnRecv(const void* frame, int body_length) override { return receiver_.OnRecv(frame, body_length); }
    void OnConnectClose() override {
        receiver_.OnConnectClose();
        bump(closes_);
    }
    void OnConnectionError(unsigned int code, int value) override { receiver_.OnConnectionError(code, value); }
    void ShowErrorString(const char* text) override { receiver_.ShowErrorString(text); }

    bool waitConnects(int count) { return wait(connects_, count); }
    bool waitCloses(int count) { return wait(closes_, count); }
    int closes() {
        std::lock_guard<std::mutex> lock(mutex_);
        return closes_;
    }

private:
    void bump(int& counter) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ++counter;
        }
        changed_.notify_all();
    }
    bool wait(int& counter, int count) {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [&]() { return counter >= count; });
    }

    MessageReceiver receiver_;
    std::mutex mutex_;
    std::condition_variable changed_;
    int connects_ = 0;
    int closes_ = 0;
};

struct Harness {
    Harness() {
        eng::setLogSink([](const std::string&) {});  // bad frames log a line each
        GameWorld::GetInst();
        client = std::make_shared<NetClient>(&waiter);
    }
    testpeer::GameServerPeer peer;
    Waiter waiter;
    std::shared_ptr<NetClient> client;
    int inputs = 0;
};

void fail(const char* what) {
    std::fprintf(stderr, "fuzz_receive: %s\n", what);
    std::abort();
}

struct Frame {
    int msgCmd;
    std::string body;
    bool operator==(const Frame& other) const { return msgCmd == other.msgCmd && body == other.body; }
};

uint32_t LittleEndianWord(const uint8_t* bytes) {
    return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 24;
}

// The whole frames at the front of the input: each a 16-byte header of four
// little-endian words (the second the frame's length, header included, the
// third its message id) and its body, up to the first header whose length
// the client refuses or the first frame cut short by the end.
std::vector<Frame> WholeFrames(const uint8_t* data, size_t size) {
    constexpr size_t kHeader = 16;
    std::vector<Frame> frames;
    size_t at = 0;
    while (size - at >= kHeader) {
        const uint32_t length = LittleEndianWord(data + at + 4);
        if (length < kHeader || length > static_cast<uint32_t>(NetClient::kMaxFrameLength)) break;
        if (size - at < length) break;
        frames.push_back({static_cast<int>(LittleEndianWord(data + at + 8)),
                          std::string(reinterpret_cast<const char*>(data + at + kHeader), length - kHeader)});
        at += length;
    }
    return frames;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Harness* harness = new Harness;
    Harness& h = *harness;
    ++h.inputs;
    if (!h.client->Connect(h.peer.host(), h.peer.port(), 5)) fail("connect refused to start");
    if (!h.waiter.waitConnects(h.inputs) || !h.peer.waitForConnections(static_cast<size_t>(h.inputs))) {
        fail("no connection");
    }
    h.peer.send(std::string(reinterpret_cast<const char*>(data), size));
    h.peer.closeConnection();
    if (!h.waiter.waitCloses(h.inputs)) fail("the connection did not close");
    if (h.waiter.closes() != h.inputs) fail("more than one close notice");
    // A pump hands on a frame's budget at a time; the connection is closed,
    // so the queue empties in a bounded number of pumps.
    std::vector<Frame> delivered;
    while (MessageProcessor::Queued().messages > 0) {
        MessageProcessor::ProcessMessage([&delivered](int msgCmd, const void* body, int bodyLength) {
            delivered.push_back({msgCmd, bodyLength > 0 ? std::string(static_cast<const char*>(body),
                                                                      static_cast<size_t>(bodyLength))
                                                        : std::string()});
        });
    }
    const std::vector<Frame> expected = WholeFrames(data, size);
    if (delivered != expected) {
        size_t first = 0;
        while (first < expected.size() && first < delivered.size() && delivered[first] == expected[first]) ++first;
        std::fprintf(stderr, "fuzz_receive: %zu whole frames in the input, %zu delivered; frame %zu differs\n",
                     expected.size(), delivered.size(), first);
        fail("the frames delivered are not the frames sent");
    }
    return 0;
}
