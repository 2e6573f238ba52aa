// The test server as a program of its own: it names its ports on its first
// line, serves a client, and stops on SIGTERM.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "RawClient.h"
#include "ServerWorld.h"
#include "network/MessageBuilder.h"
#include "network/PacketId.h"
#include "protos/CltInfoResult.pb.h"

// POSIX leaves this declaration to the program; it hands the test's own environment on to the
// server.
extern char** environ;

namespace {

// Reads from `fd` until `text` holds a whole line or the wait is over.
bool readLine(int fd, std::string& text, std::chrono::milliseconds wait) {
    // The deadline is fixed once, so output arriving in small pieces cannot stretch the wait.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (text.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // Also keeps a negative timeout from poll, which would wait without end.
        if (left.count() <= 0) return false;
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) return false;
        char chunk[256];
        const ssize_t got = read(fd, chunk, sizeof(chunk));
        if (got <= 0) return false;
        text.append(chunk, static_cast<size_t>(got));
    }
    return true;
}

// Reads what is left in `fd` up to its end (bounded).
void readAll(int fd, std::string& text) {
    // Stops at end of file, after a second of silence, or after 1000 chunks of at most 4096 bytes.
    char chunk[4096];
    for (int i = 0; i < 1000; ++i) {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, 1000) <= 0) return;
        const ssize_t got = read(fd, chunk, sizeof(chunk));
        if (got <= 0) return;
        text.append(chunk, static_cast<size_t>(got));
    }
}

// Runs the real program with its stdout on a pipe. Both ports are given as 0, so the test learns
// the actual ones from the first line, and the limit of one connection lets a second client show
// the refusal.
TEST(TestServerProgram, NamesItsPortsServesAndStopsOnSigterm) {
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // posix_spawn takes pointers to non-const char, hence arrays instead of string literals.
    char program[] = TESTSERVER_PROGRAM;
    char port[] = "--port";
    char zero[] = "0";
    char gamePort[] = "--game-port";
    char most[] = "--max-connections";
    char one[] = "1";
    char idle[] = "--idle-seconds";
    char thirty[] = "30";
    char unsent[] = "--max-unsent-bytes";
    char mebibyte[] = "1048576";
    char* argv[] = {program, port, zero, gamePort, zero, most, one, idle, thirty, unsent, mebibyte, nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program, &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end has to go, or reading would not see the end of the pipe
    // after the server exits.
    close(out[1]);

    std::string output;
    ASSERT_TRUE(readLine(out[0], output, std::chrono::seconds(10))) << output;
    // Output may already hold more than one line; sscanf matches only from its start.
    int login = 0;
    int game = 0;
    ASSERT_EQ(std::sscanf(output.c_str(), "listening on 127.0.0.1 login port %d game port %d", &login, &game), 2)
        << output;
    EXPECT_GT(login, 0);
    EXPECT_GT(game, 0);
    EXPECT_NE(login, game);

    RawClient client;
    ASSERT_TRUE(client.Connect(login));
    Packet packet;
    ASSERT_TRUE(MessageBuilder::CreateUserLoginRequest(&packet, "NOBODY", "0123456789abcdef0123456789abcdef"));
    ASSERT_TRUE(client.Send(packet));
    cl::CltInfoResult result;
    ASSERT_TRUE(ReadMessage(client, PACKET_ID_INFO_RESULT, result));
    EXPECT_EQ(result.result(), testserver::kResultUnknownAccount);
    // One connection at most: a second is closed at once.
    RawClient second;
    // The first client is still connected here and holds the only place. The kernel can accept the
    // connection before the server turns it away, so Connect succeeds and the refusal shows as an
    // end of stream.
    ASSERT_TRUE(second.Connect(login));
    EXPECT_TRUE(second.ReadsEnd());

    ASSERT_EQ(kill(pid, SIGTERM), 0);
    int status = -1;
    // Polls for up to 500 x 10 ms, about 5 seconds, so a server that ignores SIGTERM fails the
    // test instead of hanging it. Status then keeps its -1, which WIFEXITED does not take for an
    // exit.
    for (int i = 0; i < 500 && waitpid(pid, &status, WNOHANG) == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The program has ended: the rest of its output is in the pipe.
    readAll(out[0], output);
    close(out[0]);
    EXPECT_NE(output.find("recv 1020 CltAskLoginQue"), std::string::npos) << output;
    EXPECT_NE(output.find("[testserver] stopped"), std::string::npos) << output;
    // Number 2 is the second client, refused while the first was open.
    EXPECT_NE(output.find("#2 refused: 1 connections are open"), std::string::npos) << output;
}

}  // namespace
