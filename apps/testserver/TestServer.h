#pragma once
// A loopback game server for tests and the headless demo: it listens on
// 127.0.0.1 only, reads and writes the game's frames (16-byte header, then
// one cl message) with the network library's frame classes, and serves the
// login road from a data folder (ServerWorld). It keeps its accounts and
// roles in memory for as long as it runs and writes nothing to disk.
//
// The client connects to a login server, then to a game server. One
// listener can be both (the client then keeps its connection), or the game
// server gets a port of its own (the client then switches connections).
//
//   testserver::TestServerOptions options;
//   options.dataFolder = GAME_ASSETS_DIR;
//   testserver::TestServer server(options);
//   std::string error;
//   if (!server.Start(error)) ...;
//   client.Connect(server.Host(), server.LoginPort(), 2);
//
// All socket work runs on the server's own thread; the operations below say
// where they may be called.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "ServerTables.h"

namespace testserver {

struct TestServerOptions {
    static constexpr int kSameListener = -1;
    // 16 MiB: four frames of the longest length.
    static constexpr size_t kDefaultMaxUnsentBytes = 16u << 20;

    // The folder that holds "data/xml/" and "config.xml" (the bundled
    // sample data is the assets folder).
    std::string dataFolder;
    // The login server's port; 0 picks a free one.
    int loginPort = 0;
    // The game server's port: kSameListener serves the game on the login
    // listener; 0 picks a free port of its own.
    int gamePort = kSameListener;
    // The first role list of an account without a role answers
    // RET_LOGIN_NOT_EXIST, which starts the new-player guide battle; off,
    // such an account gets an empty list and goes to role creation.
    bool guideBattle = false;
    // Pets of the pet table that a new role gets at birth besides the one it
    // chose, each on the first formation place its job allows. With a
    // starter team every pet of a new role fights with fixed training
    // numbers and knows the ultimate skill 2008 ("Howl"), so that a stage
    // battle can be won; empty (the default) gives the one chosen pet as it is.
    std::vector<int> starterTeam;
    // Connections served at once; a connection accepted beyond it is closed
    // at once. Below 1: one.
    int maxConnections = 256;
    // A connection from which no byte has come for this many seconds is
    // closed; 0 (or less) keeps connections however long they are silent.
    int idleSeconds = 60;
    // A connection that holds more than this many bytes of frames not yet
    // written (a client that sends and never reads) is closed; 0 holds
    // however many there are.
    size_t maxUnsentBytes = kDefaultMaxUnsentBytes;
    // One call per log line (each frame received and sent, connections,
    // refused input); never a password or its digest. Null: the engine's
    // log. Called on the server's thread and on the thread that starts it.
    LogSink log;
};

class TestServer {
public:
    explicit TestServer(TestServerOptions options);
    // Stops the server. Calling thread.
    ~TestServer();

    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    // Reads the data folder, opens the listeners and starts the server's
    // thread. False, with the reason in `error` (also logged), when the data
    // folder has no tables or a port cannot be opened; a server runs once.
    // Calling thread.
    bool Start(std::string& error);
    // Closes the listeners and every connection and ends the thread; safe
    // to call twice. Any thread but the server's (not from the log sink).
    void Stop();

    const char* Host() const { return "127.0.0.1"; }
    // The ports in use once started, 0 before. Any thread.
    int LoginPort() const;
    int GamePort() const;

    // Closes every open connection, as a server going away would; the
    // clients read the end of the stream. The listeners stay open. Any
    // thread; returns once the connections are closed.
    void CloseConnections();

    // Connections open now. Any thread.
    size_t OpenConnections() const;
    // Bytes the server holds for its connections: the room of the frames
    // being received (which grows as their bytes arrive, not as their
    // headers announce) and the frames waiting to be written. Any thread.
    size_t BufferedBytes() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace testserver
