/*
 * Turns asynchronous socket operations into blocking calls with a deadline. Connecting and reading
 * each start an operation whose handler stores the error and sets a local flag; RunFor then drives
 * the io_context on the calling thread until that flag is set. Sending writes synchronously,
 * without RunFor.
 */
#include "RawClient.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include "network/Packet.h"
#include "network/PacketHeader.h"

using boost::asio::ip::tcp;

bool RawClient::RunFor(std::chrono::milliseconds wait, const bool& done) {
    // A context that ran out of work in an earlier call stays stopped and would run nothing here
    // without this.
    io_.restart();
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (!done && std::chrono::steady_clock::now() < deadline) {
        // Runs at most one handler; a composed read may need several, so the loop goes on until
        // the final one sets `done`.
        io_.run_one_until(deadline);
    }
    if (done) return true;
    // Time is up: cancel and let the handler run with the abort.
    boost::system::error_code ignored;
    socket_.cancel(ignored);
    io_.restart();
    // The handler refers to the caller's locals, so it must run before they go out of scope. The
    // answer stays false even if the operation completes here.
    io_.run();
    return false;
}

bool RawClient::Connect(int port) {
    bool done = false;
    boost::system::error_code result = boost::asio::error::timed_out;
    const tcp::endpoint endpoint(boost::asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port));
    socket_.async_connect(endpoint, [&](const boost::system::error_code& error) {
        result = error;
        done = true;
    });
    return RunFor(kWait, done) && !result;
}

bool RawClient::Send(const Packet& packet) {
    return SendBytes(std::string(reinterpret_cast<const char*>(packet.GetData()), packet.GetLength()));
}

bool RawClient::Send(int msgCmd, const google::protobuf::Message& message) {
    Packet packet;
    return packet.SerializeMessage(&message, msgCmd) && Send(packet);
}

bool RawClient::SendBytes(const std::string& bytes) {
    boost::system::error_code error;
    boost::asio::write(socket_, boost::asio::buffer(bytes), error);
    return !error;
}

bool RawClient::Read(Frame& frame, std::chrono::milliseconds wait) {
    uint8_t header[PacketHeader::kSize];
    bool done = false;
    boost::system::error_code result;
    boost::asio::async_read(socket_, boost::asio::buffer(header), [&](const boost::system::error_code& error, size_t) {
        result = error;
        done = true;
    });
    // Header and body each get the full wait: with the default 3000 ms, one frame may take nearly
    // 6 s.
    if (!RunFor(wait, done) || result) return false;
    const PacketHeader parsed = PacketHeader::FromWire(header);
    // The length counts the header too; a smaller one would make the subtraction below wrap.
    if (parsed.frame_length < PacketHeader::kSize) return false;
    frame.msgCmd = parsed.msg_cmd;
    frame.body.assign(parsed.frame_length - PacketHeader::kSize, '\0');
    if (frame.body.empty()) return true;
    // Left true, this would make RunFor return at once with the body's read still pending on these
    // locals.
    done = false;
    boost::asio::async_read(socket_, boost::asio::buffer(&frame.body[0], frame.body.size()),
                            [&](const boost::system::error_code& error, size_t) {
                                result = error;
                                done = true;
                            });
    return RunFor(wait, done) && !result;
}

bool RawClient::ReadsEnd(std::chrono::milliseconds wait) {
    char byte = 0;
    bool done = false;
    boost::system::error_code result;
    socket_.async_read_some(boost::asio::buffer(&byte, 1), [&](const boost::system::error_code& error, size_t) {
        result = error;
        done = true;
    });
    // Only an orderly close counts. A reset gives false, and so does an arriving byte, which is
    // then gone from the stream.
    return RunFor(wait, done) && result == boost::asio::error::eof;
}

::testing::AssertionResult ReadMessage(RawClient& client, int msgCmd, google::protobuf::Message& message) {
    RawClient::Frame frame;
    if (!client.Read(frame)) return ::testing::AssertionFailure() << "no frame while waiting for " << msgCmd;
    if (frame.msgCmd != static_cast<uint32_t>(msgCmd)) {
        return ::testing::AssertionFailure() << "frame " << frame.msgCmd << " while waiting for " << msgCmd;
    }
    if (!message.ParseFromString(frame.body)) {
        return ::testing::AssertionFailure() << "frame " << msgCmd << " does not parse as " << message.GetTypeName();
    }
    return ::testing::AssertionSuccess();
}
