// The loopback game server as a program of its own: serves the login road
// on 127.0.0.1 until it receives SIGINT or SIGTERM.
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "TestServer.h"

namespace {

// The defaults quoted in this text (256 connections, 60 seconds, 16777216 bytes) are typed in by
// hand, so a change to TestServerOptions has to be repeated here.
void printHelp() {
    // The text is the format string itself, so a literal percent sign added to it must be doubled.
    std::printf(
        "usage: testserver [--data DIR] [--port N] [--game-port N] [--guide-battle]\n"
        "                  [--max-connections N] [--idle-seconds N] [--max-unsent-bytes N]\n"
        "                  [--starter-team ID,ID,...] [--help]\n"
        "\n"
        "A game server for tests and the headless demo, on 127.0.0.1 only. It\n"
        "serves registration, login, the role list, role creation, role login\n"
        "with the role's state, and the first pet, from the data tables of DIR;\n"
        "any other request is answered with success. Accounts and roles live in\n"
        "memory until the server stops; nothing is written to disk.\n"
        "\n"
        "  --data DIR       the data folder (default: the bundled assets/)\n"
        "  --port N         the login server's port; 0 picks a free one (default 0)\n"
        "  --game-port N    a port of its own for the game server; 0 picks a free\n"
        "                   one (default: the login port serves the game too)\n"
        "  --guide-battle   answer the first role list of an account without a role\n"
        "                   with RET_LOGIN_NOT_EXIST (the new-player guide battle)\n"
        "                   instead of an empty list (role creation at once)\n"
        "  --max-connections N\n"
        "                   connections served at once; one more is closed at once\n"
        "                   (default 256)\n"
        "  --idle-seconds N a connection that sends nothing for N seconds is\n"
        "                   closed; 0 keeps silent connections (default 60)\n"
        "  --max-unsent-bytes N\n"
        "                   a connection holding more than N bytes of replies not\n"
        "                   yet written (a client that does not read) is closed;\n"
        "                   0 holds any number (default 16777216, 16 MiB)\n"
        "  --starter-team ID,ID,...\n"
        "                   pets of the pet table that a new role gets besides the\n"
        "                   one it chose; every pet of such a role is trained and\n"
        "                   knows an ultimate, so that a stage battle can be won\n"
        "  --help           show this text\n"
        "\n"
        "The first line names the ports:\n"
        "  listening on 127.0.0.1 login port 41234 game port 41234\n"
        "then one line per connection and per frame received or sent (id and\n"
        "message name; never a password or its digest). SIGINT or SIGTERM stops it.\n");
}

// A whole number from 0 to `most`, digits only.
bool parseNumber(const char* text, unsigned long most, int& out) {
    // strtoul accepts a sign and wraps a negative number round to a huge unsigned one, so a
    // leading sign is refused before it runs.
    if (!text || !*text || text[0] == '-' || text[0] == '+') return false;
    char* end = nullptr;
    // strtoul sets errno on overflow but never clears it; without this reset an ERANGE left by an
    // earlier call would refuse a good number.
    errno = 0;
    const unsigned long value = std::strtoul(text, &end, 10);
    // `end` stops at the first character that is not a digit, so "80x" is refused. `out` is
    // written only after every check, so a refused text leaves the caller's value as it was.
    // `most` must fit an int for the cast below to keep the value; the largest passed in is
    // 0x7fffffff.
    if (*end != '\0' || errno == ERANGE || value > most) return false;
    out = static_cast<int>(value);
    return true;
}

bool parsePort(const char* text, int& out) { return parseNumber(text, 65535, out); }
// "1002,1003": pet ids, each a whole number above 0.
bool parseTeam(const char* text, std::vector<int>& out) {
    // Fills `out` item by item, so after a refusal it may hold the ids read before the bad one.
    // "1002,1003" has length 9: the first item ends at comma 4, the second starts at 5 and ends at
    // 9, and start becomes 10, which ends the loop.
    out.clear();
    std::string list = text ? text : "";
    size_t start = 0;
    // `<=` gives the empty item after a trailing comma its own turn: "1002," has length 5, start
    // reaches 5, and the empty item is refused. An empty list is refused the same way.
    while (start <= list.size()) {
        // find answers npos when no comma is left; min turns that into the end of the list.
        const size_t comma = std::min(list.find(',', start), list.size());
        const std::string item = list.substr(start, comma - start);
        char* end = nullptr;
        // When strtol is not run, `end` stays null, but value is then 0 and the next line returns
        // on `value <= 0` before it reads `*end`. Keep that test first.
        const long value = item.empty() || item[0] == '-' || item[0] == '+' ? 0 : std::strtol(item.c_str(), &end, 10);
        if (value <= 0 || value > 0x7fffffff || *end != '\0') return false;
        out.push_back(static_cast<int>(value));
        start = comma + 1;
    }
    return !out.empty();
}

}  // namespace

// Exit codes: 0 after --help or a stop by signal, 1 when the server cannot start, 2 for a bad
// command line. Arguments are handled strictly from left to right, so a bad option before --help
// still ends with 2, and an option given twice keeps its last value.
int main(int argc, char** argv) {
    testserver::TestServerOptions options;
    options.dataFolder = GAME_ASSETS_DIR;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            printHelp();
            return 0;
        }
        if (arg == "--guide-battle") {
            options.guideBattle = true;
            continue;
        }
        // An option that takes a value must be listed here as well as in the chain below: this one
        // check is what lets each branch read argv[++i] without testing for the end.
        const bool valued = arg == "--data" || arg == "--port" || arg == "--game-port" || arg == "--max-connections" ||
                            arg == "--idle-seconds" || arg == "--max-unsent-bytes" || arg == "--starter-team";
        if (valued && i + 1 >= argc) {
            std::fprintf(stderr, "testserver: %s needs a value (see --help)\n", arg.c_str());
            return 2;
        }
        if (arg == "--data") {
            options.dataFolder = argv[++i];
        } else if (arg == "--starter-team") {
            if (!parseTeam(argv[++i], options.starterTeam)) {
                std::fprintf(stderr, "testserver: --starter-team needs pet ids such as 1002,1003, not '%s'\n", argv[i]);
                return 2;
            }
        } else if (arg == "--port" || arg == "--game-port") {
            // Without --game-port the field keeps kSameListener (-1), which parsePort cannot
            // produce, so 0 on the command line always means a free port of its own.
            int& port = arg == "--port" ? options.loginPort : options.gamePort;
            if (!parsePort(argv[++i], port)) {
                std::fprintf(stderr, "testserver: %s needs a port from 0 to 65535, not '%s'\n", arg.c_str(), argv[i]);
                return 2;
            }
        } else if (arg == "--max-connections") {
            // parseNumber lets 0 through, so the lower bound of 1 is tested here.
            if (!parseNumber(argv[++i], 100000, options.maxConnections) || options.maxConnections < 1) {
                std::fprintf(stderr, "testserver: --max-connections needs a number from 1 to 100000, not '%s'\n",
                             argv[i]);
                return 2;
            }
        } else if (arg == "--idle-seconds") {
            if (!parseNumber(argv[++i], 86400, options.idleSeconds)) {
                std::fprintf(stderr, "testserver: --idle-seconds needs a number from 0 to 86400, not '%s'\n", argv[i]);
                return 2;
            }
        } else if (arg == "--max-unsent-bytes") {
            // parseNumber writes an int, so the limit is read into one and then widened to the
            // size_t field.
            int most = 0;
            if (!parseNumber(argv[++i], 0x7fffffff, most)) {
                std::fprintf(stderr, "testserver: --max-unsent-bytes needs a number from 0 to 2147483647, not '%s'\n",
                             argv[i]);
                return 2;
            }
            options.maxUnsentBytes = static_cast<size_t>(most);
        } else {
            std::fprintf(stderr, "testserver: unknown option '%s' (see --help)\n", arg.c_str());
            return 2;
        }
    }

    std::mutex output;
    // Called from both the server's thread and this one. The lambda refers to `output`, which is
    // declared before the server and therefore outlives it. The flush lets a program reading
    // through a pipe see each line at once.
    options.log = [&output](const std::string& line) {
        std::lock_guard<std::mutex> lock(output);
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    };

    // The server's thread inherits the blocked signals; this thread waits
    // for them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Must come before Start: a thread takes over the signal mask of the one that creates it, and
    // sigwait needs the signals blocked. A SIGINT that arrives while the server is starting stays
    // pending and is picked up by sigwait below.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    testserver::TestServer server(options);
    std::string error;
    if (!server.Start(error)) {
        std::fprintf(stderr, "testserver: %s\n", error.c_str());
        return 1;
    }
    {
        // The server's thread may already be logging, so this line takes the same lock.
        std::lock_guard<std::mutex> lock(output);
        std::printf("listening on %s login port %d game port %d\n", server.Host(), server.LoginPort(),
                    server.GamePort());
        std::fflush(stdout);
    }
    int received = 0;
    sigwait(&stopSignals, &received);
    // Stop ends the server's thread, which may still need `output` to log, so never hold that lock
    // here.
    server.Stop();
    options.log("[testserver] stopped");
    return 0;
}
