#pragma once
// A bare client for the test server's tests: one TCP connection over a plain
// Boost.Asio socket, frames built with the network library's Packet and read
// with its PacketHeader. Every wait is bounded.
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <chrono>
#include <cstdint>
#include <string>

class Packet;

class RawClient {
public:
    static constexpr std::chrono::milliseconds kWait{3000};

    struct Frame {
        uint32_t msgCmd = 0;
        std::string body;
    };

    // Connects to 127.0.0.1:port; false when it fails in time.
    bool Connect(int port);
    // Sends the packet's frame, or `message` framed with `msgCmd`.
    bool Send(const Packet& packet);
    bool Send(int msgCmd, const google::protobuf::Message& message);
    // Sends raw bytes.
    bool SendBytes(const std::string& bytes);
    // The next frame; false when none arrives in time or the stream ends.
    bool Read(Frame& frame, std::chrono::milliseconds wait = kWait);
    // Whether the server closed the connection (the stream ends in time).
    bool ReadsEnd(std::chrono::milliseconds wait = kWait);

private:
    // Runs the pending operation until it is done or the wait is over.
    bool RunFor(std::chrono::milliseconds wait, const bool& done);

    boost::asio::io_context io_;
    boost::asio::ip::tcp::socket socket_{io_};
};

// The next frame of `client` must have id `msgCmd` and parse as `message`.
::testing::AssertionResult ReadMessage(RawClient& client, int msgCmd, google::protobuf::Message& message);
