// The wire frame: header layout, the heartbeat, bodies of any size, and the
// received-message copy.
#include <google/protobuf/wrappers.pb.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "network/ByteOrder.h"
#include "network/Packet.h"
#include "network/PacketHeader.h"
#include "network/PacketId.h"
#include "network/RecvBuffer.h"
#include "protos/CltInfoResult.pb.h"

namespace {

// Copies the whole frame, header included, so that a test can compare it byte for byte. An empty
// packet, with null data and length 0, gives an empty vector.
std::vector<uint8_t> bytesOf(const Packet& packet) {
    return std::vector<uint8_t>(packet.GetData(), packet.GetData() + packet.GetLength());
}

}  // namespace

// The bytes 0A AA AA AA come back as AA AA AA 0A, and flipping twice restores the value. The last
// check makes the test pass only on a little-endian host.
TEST(ByteOrder, FlipReversesTheFourBytes) {
    EXPECT_EQ(flip32Bytes(0x0AAAAAAAu), 0xAAAAAA0Au);
    EXPECT_EQ(flip32Bytes(0x11223344u), 0x44332211u);
    EXPECT_EQ(flip32Bytes(flip32Bytes(0xDEADBEEFu)), 0xDEADBEEFu);
    EXPECT_TRUE(is_littleEndian());
}

TEST(Packet, StartsEmpty) {
    Packet packet;
    EXPECT_FALSE(packet.IsOwns());
    EXPECT_EQ(packet.GetData(), nullptr);
    EXPECT_EQ(packet.GetLength(), 0u);
}

// A null message gives a frame without a body. The expected bytes are four little-endian words:
// the magic 0x0AAAAAAA, the length 0x10 = 16, the id 0x03E9 = 1001 and a reserved word of zero.
TEST(Packet, HeartbeatIsSixteenFixedBytes) {
    Packet packet;
    EXPECT_TRUE(packet.SerializeMessage(nullptr, PACKET_ID_HEARTBEAT));
    const std::vector<uint8_t> expected = {0xAA, 0xAA, 0xAA, 0x0A, 0x10, 0x00, 0x00, 0x00,
                                           0xE9, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(bytesOf(packet), expected);
    EXPECT_TRUE(packet.IsOwns());
}

// A wrapper left at its default value encodes to no bytes, so the frame is just the 16-byte
// header. Unlike the null message of the heartbeat, it is a real message, and the id passed in
// must reach the header.
TEST(Packet, EmptyMessageGivesAHeaderOnlyFrameWithItsOwnId) {
    google::protobuf::UInt32Value empty;
    Packet packet;
    ASSERT_TRUE(packet.SerializeMessage(&empty, 1200));
    ASSERT_EQ(packet.GetLength(), 16u);
    const PacketHeader header = PacketHeader::FromWire(packet.GetData());
    EXPECT_EQ(header.magic, PACKET_MAGIC);
    EXPECT_EQ(header.frame_length, 16u);
    EXPECT_EQ(header.msg_cmd, 1200u);
    EXPECT_EQ(header.reserved, 0u);
}

TEST(Packet, LargeBodyIsFramedWhole) {
    // Tag (1 byte) + length (2 bytes) + 2997 bytes = a 3000-byte encoding.
    google::protobuf::BytesValue message;
    message.set_value(std::string(2997, 'x'));
    ASSERT_EQ(message.ByteSizeLong(), 3000u);

    Packet packet;
    ASSERT_TRUE(packet.SerializeMessage(&message, 1082));
    // The frame length counts the header too: 16 + 3000 = 3016.
    ASSERT_EQ(packet.GetLength(), 3016u);
    const PacketHeader header = PacketHeader::FromWire(packet.GetData());
    EXPECT_EQ(header.frame_length, 3016u);
    EXPECT_EQ(header.msg_cmd, 1082u);
    // The body starts right behind the 16 header bytes and must equal protobuf's own encoding.
    const std::string body(reinterpret_cast<const char*>(packet.GetData()) + 16, 3000);
    EXPECT_EQ(body, message.SerializeAsString());
}

TEST(Packet, MissingRequiredFieldsAreNotAnError) {
    // The fields that are set are encoded; the process does not abort.
    cl::CltInfoResult result;
    result.set_msg_cmd(1020);
    ASSERT_FALSE(result.IsInitialized());
    Packet packet;
    ASSERT_TRUE(packet.SerializeMessage(&result, PACKET_ID_INFO_RESULT));
    // The length word is 0x13 = 19, the header plus three body bytes, and the id 0xE8 0x03 is
    // 1000. In the body, 0x08 is the tag of field 1 as a varint, and FC 07 is 1020: the low seven
    // bits 0x7C = 124, plus 7 * 128 = 896.
    EXPECT_EQ(bytesOf(packet), (std::vector<uint8_t>{0xAA, 0xAA, 0xAA, 0x0A, 0x13, 0x00, 0x00, 0x00, 0xE8, 0x03, 0x00,
                                                     0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0xFC, 0x07}));
}

TEST(Packet, SerializingAgainReplacesTheContent) {
    google::protobuf::UInt32Value message;
    message.set_value(5);
    Packet packet;
    ASSERT_TRUE(packet.SerializeMessage(&message, 1030));
    // One tag byte and one value byte behind the header: 16 + 2 = 18. The shorter heartbeat that
    // follows must leave nothing of them in the length.
    EXPECT_EQ(packet.GetLength(), 18u);
    ASSERT_TRUE(packet.SerializeMessage(nullptr, PACKET_ID_HEARTBEAT));
    EXPECT_EQ(packet.GetLength(), 16u);
    EXPECT_EQ(PacketHeader::FromWire(packet.GetData()).msg_cmd, 1001u);
}

TEST(Packet, SetContentKeepsAnOwnedCopy) {
    std::vector<uint8_t> source = {1, 2, 3, 4, 5};
    Packet packet;
    packet.SetContent(source.data(), 5);
    // Changed after the copy, so the packet must still show 1. The second call copies anew, which
    // is why 9 appears there, and it replaces all five bytes with two.
    source[0] = 9;
    EXPECT_TRUE(packet.IsOwns());
    EXPECT_EQ(bytesOf(packet), (std::vector<uint8_t>{1, 2, 3, 4, 5}));
    packet.SetContent(source.data(), 2);
    EXPECT_EQ(bytesOf(packet), (std::vector<uint8_t>{9, 2}));
    // A null source counts as no content, whatever length comes with it.
    packet.SetContent(nullptr, 8);
    EXPECT_EQ(packet.GetLength(), 0u);
}

TEST(PacketHeader, WireRoundTripKeepsAnyMagicAndReserved) {
    // Received frames are taken whatever their magic and reserved words say.
    const uint8_t wire[16] = {0, 0, 0, 0, 0x13, 0, 0, 0, 0xE8, 0x03, 0, 0, 7, 0, 0, 0};
    const PacketHeader header = PacketHeader::FromWire(wire);
    EXPECT_EQ(header.magic, 0u);
    EXPECT_EQ(header.frame_length, 19u);
    EXPECT_EQ(header.msg_cmd, 1000u);
    EXPECT_EQ(header.reserved, 7u);

    // Writing the parsed header back must give the same 16 bytes, so neither direction may put in
    // the usual magic or clear the reserved word.
    uint8_t back[16] = {};
    header.ToWire(back);
    EXPECT_EQ(std::vector<uint8_t>(back, back + 16), std::vector<uint8_t>(wire, wire + 16));
}

TEST(RecvBuffer, CopiesTheBody) {
    std::vector<uint8_t> body = {0x08, 0xFC, 0x07, 0x10, 0x00};
    RecvBuffer buffer(PACKET_ID_INFO_RESULT, body.data(), static_cast<int>(body.size()));
    // Overwriting the source after construction shows that the buffer holds its own bytes.
    body[0] = 0;
    EXPECT_EQ(buffer.GetMsgCmd(), 1000);
    ASSERT_EQ(buffer.GetLength(), 5);
    EXPECT_EQ(std::vector<uint8_t>(buffer.GetData(), buffer.GetData() + 5),
              (std::vector<uint8_t>{0x08, 0xFC, 0x07, 0x10, 0x00}));
}

TEST(RecvBuffer, EmptyNullOrNegativeBodiesAreEmpty) {
    RecvBuffer empty(1141, "", 0);
    EXPECT_EQ(empty.GetLength(), 0);
    // Even an empty body has a data pointer that is not null, so callers can tell emptiness only
    // by the length.
    EXPECT_NE(empty.GetData(), nullptr);
    // A null pointer with a positive length, and a negative length with a valid pointer, both end
    // as length 0.
    RecvBuffer null(1141, nullptr, 8);
    EXPECT_EQ(null.GetLength(), 0);
    RecvBuffer negative(1141, "abc", -3);
    EXPECT_EQ(negative.GetLength(), 0);
}
