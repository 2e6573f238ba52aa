// Cutting frames out of the bytes read: a stream of frames arriving in
// pieces split at every byte boundary (headers included), several frames in
// one piece, the buffer's growth, refused lengths behind good frames, and a
// receiver that stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "network/FrameCutter.h"
#include "network/NetBuffer.h"
#include "peer/GameServerPeer.h"

using testpeer::encodeFrame;
using testpeer::encodeHeader;

namespace {

constexpr int kLimit = 1 << 20;

// A receive buffer fed piece by piece, as reads fill it, and the frames cut
// out of it.
struct Receiver {
    NetBuffer buffer;
    uint32_t header[4] = {0, 0, 0, 0};
    std::vector<std::string> frames;
    std::vector<int> bodies;
    size_t stopAfter = 0;  // 0: never stop

    FrameCutter::Result feed(const std::string& piece) {
        // A read never gets more room than the buffer has: feed in slices.
        FrameCutter::Result result = FrameCutter::Result::Waiting;
        size_t at = 0;
        do {
            const size_t room = static_cast<size_t>(buffer.GetCapacity() - buffer.GetLength());
            const size_t slice = std::min(room, piece.size() - at);
            std::memcpy(buffer.GetData() + buffer.GetLength(), piece.data() + at, slice);
            buffer.SetLength(buffer.GetLength() + static_cast<int>(slice));
            at += slice;
            result = FrameCutter::Cut(buffer, kLimit, header, [this](const uint8_t* frame, int body) {
                frames.emplace_back(reinterpret_cast<const char*>(frame), static_cast<size_t>(16 + body));
                bodies.push_back(body);
                return stopAfter == 0 || frames.size() < stopAfter;
            });
        } while (result == FrameCutter::Result::Waiting && at < piece.size());
        return result;
    }
};

std::string bodyOf(size_t size, char seed) {
    std::string body(size, '\0');
    for (size_t i = 0; i < size; ++i) body[i] = static_cast<char>(seed + i * 13);
    return body;
}

// Three frames: bodiless, small, and one larger than the inline storage.
std::vector<std::string> threeFrames() {
    return {encodeFrame(1000), encodeFrame(1027, bodyOf(5, 'a')), encodeFrame(1041, bodyOf(2100, 'b'))};
}

std::string joined(const std::vector<std::string>& frames) {
    std::string stream;
    for (const std::string& frame : frames) stream += frame;
    return stream;
}

}  // namespace

TEST(FrameCutter, StreamSplitInTwoAtEveryBoundaryGivesTheSameFrames) {
    const std::vector<std::string> frames = threeFrames();
    const std::string stream = joined(frames);
    for (size_t cut = 1; cut < stream.size(); ++cut) {
        SCOPED_TRACE(cut);
        Receiver receiver;
        EXPECT_EQ(receiver.feed(stream.substr(0, cut)), FrameCutter::Result::Waiting);
        EXPECT_EQ(receiver.feed(stream.substr(cut)), FrameCutter::Result::Waiting);
        ASSERT_EQ(receiver.frames, frames);
        EXPECT_EQ(receiver.bodies, (std::vector<int>{0, 5, 2100}));
        EXPECT_EQ(receiver.buffer.GetLength(), 0);
        // Grown once, exactly to the large frame.
        EXPECT_EQ(receiver.buffer.GetCapacity(), 2116);
    }
}

TEST(FrameCutter, StreamInThreePiecesAroundEveryHeaderGivesTheSameFrames) {
    const std::vector<std::string> frames = threeFrames();
    const std::string stream = joined(frames);
    // Every pair of cuts within the first two frames and the header of the third.
    const size_t span = frames[0].size() + frames[1].size() + 16 + 1;
    for (size_t first = 1; first < span; ++first) {
        for (size_t second = first + 1; second <= span; ++second) {
            Receiver receiver;
            receiver.feed(stream.substr(0, first));
            receiver.feed(stream.substr(first, second - first));
            receiver.feed(stream.substr(second));
            ASSERT_EQ(receiver.frames, frames) << "cut at " << first << " and " << second;
        }
    }
}

TEST(FrameCutter, ByteByByteGivesEachFrameWhenItsLastByteArrives) {
    const std::vector<std::string> frames = threeFrames();
    const std::string stream = joined(frames);
    Receiver receiver;
    size_t expected = 0;
    size_t end = frames[0].size();
    for (size_t i = 0; i < stream.size(); ++i) {
        receiver.feed(stream.substr(i, 1));
        if (i + 1 == end) {
            ++expected;
            if (expected < frames.size()) end += frames[expected].size();
        }
        ASSERT_EQ(receiver.frames.size(), expected) << "after byte " << i;
    }
    EXPECT_EQ(receiver.frames, frames);
}

TEST(FrameCutter, ManyFramesInOnePieceAreDeliveredInOrderAndTheRestKept) {
    std::vector<std::string> frames;
    for (int i = 0; i < 40; ++i) frames.push_back(encodeFrame(1000 + i, bodyOf(static_cast<size_t>(i), 'x')));
    const std::string next = encodeFrame(1099, bodyOf(30, 'n'));
    Receiver receiver;
    // 40 frames of 16 to 55 bytes fit in the inline storage with 7 bytes of the next.
    EXPECT_EQ(receiver.feed(joined(frames) + next.substr(0, 7)), FrameCutter::Result::Waiting);
    EXPECT_EQ(receiver.frames, frames);
    EXPECT_EQ(receiver.buffer.GetLength(), 7);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(receiver.buffer.GetData()), 7), next.substr(0, 7));
    EXPECT_FALSE(receiver.buffer.IsHeap());
    receiver.feed(next.substr(7));
    EXPECT_EQ(receiver.frames.back(), next);
}

// The growth of one frame at a time: exactly to a frame leaving the inline
// storage, then to twice the frame asked for.
TEST(FrameCutter, BufferGrowsToTheFrameInHandAndNeverShrinks) {
    const struct {
        size_t body;
        int capacity;
    } steps[] = {{3000, 3016}, {4000, 8032}, {100, 8032}, {2000, 8032}};
    Receiver receiver;
    for (const auto& step : steps) {
        const std::string frame = encodeFrame(1041, bodyOf(step.body, 'g'));
        // The header alone first: the room for the whole frame is made then.
        receiver.feed(frame.substr(0, 16));
        EXPECT_EQ(receiver.buffer.GetCapacity(), step.capacity) << "after the header of a body of " << step.body;
        receiver.feed(frame.substr(16));
        EXPECT_EQ(receiver.frames.back(), frame);
        EXPECT_EQ(receiver.buffer.GetCapacity(), step.capacity);
    }
}

TEST(FrameCutter, RefusedLengthBehindGoodFramesInTheSamePieceDeliversTheGoodOnesOnly) {
    const uint32_t lengths[] = {15, 0, 0x80000010u, kLimit + 1};
    for (uint32_t length : lengths) {
        SCOPED_TRACE(length);
        Receiver receiver;
        const std::string good = encodeFrame(1000, "ok") + encodeFrame(1001);
        const std::string bad = encodeHeader(testpeer::kMagic, length, 1027, 0) + std::string(40, 'x');
        EXPECT_EQ(receiver.feed(good + bad), FrameCutter::Result::BadLength);
        EXPECT_EQ(receiver.frames, (std::vector<std::string>{encodeFrame(1000, "ok"), encodeFrame(1001)}));
        EXPECT_EQ(FrameCutter::FrameLength(receiver.header), static_cast<int32_t>(length));
        EXPECT_EQ(receiver.header[2], 1027u);
    }
}

TEST(FrameCutter, LargestAllowedLengthIsAccepted) {
    Receiver receiver;
    const std::string frame = encodeFrame(1080, bodyOf(kLimit - 16, 'L'));
    EXPECT_EQ(receiver.feed(frame), FrameCutter::Result::Waiting);
    ASSERT_EQ(receiver.frames.size(), 1u);
    EXPECT_TRUE(receiver.frames[0] == frame);
}

TEST(FrameCutter, ReceiverThatStopsKeepsTheFramesBehind) {
    const std::vector<std::string> frames = threeFrames();
    Receiver receiver;
    receiver.stopAfter = 1;
    EXPECT_EQ(receiver.feed(frames[0] + frames[1]), FrameCutter::Result::Stopped);
    EXPECT_EQ(receiver.frames, (std::vector<std::string>{frames[0]}));
    EXPECT_EQ(receiver.buffer.GetLength(), static_cast<int>(frames[1].size()));
}
