// The headless client: starts the game as the phone would, on a data folder
// and a writable folder, and runs its frame loop without a phone or a screen.
// With --quick-start or --account it also plays the player's part of the
// login road, to the main scene; with --play-session it goes on from the home
// screen to a stage battle and the shop.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "HeadlessObserver.h"
#include "HeadlessPlayer.h"
#include "HeadlessSession.h"
#include "HeadlessTraffic.h"
#include "core/config/SystemConfig.h"
#include "core/flow/GameWorld.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/testing/Frames.h"
#include "game/AppDelegate.h"
#include "game/cvMireva.h"
#include "screens/update/Downloader.h"

namespace {

constexpr unsigned long kFramesPerSecond = 45;
// By default a minute of game time, and besides it the longest the updater
// may wait for one reply (a pack's time-out) and its end pause, so that an
// update that fails by its time-out still reaches the login screen.
constexpr unsigned long kDefaultFrameCap =
    kFramesPerSecond * (60 + Downloader::kPackReadTimeout + static_cast<unsigned long>(Downloader::kEndPause) + 1);
// Both sides contain the pack time-out and the end pause, so the check comes down to
// kListReadTimeout staying below 61 seconds. Raising it further stops the build here instead of
// cutting runs short.
static_assert(kDefaultFrameCap > kFramesPerSecond * (Downloader::kListReadTimeout + Downloader::kPackReadTimeout +
                                                     static_cast<unsigned long>(Downloader::kEndPause)),
              "the default run must outlast the updater's longest wait");
constexpr unsigned long kRoadFrameCap = 45 * 180;      // the login road: three minutes at most
constexpr unsigned long kSessionFrameCap = 45 * 900;   // the session after it: fifteen minutes more
constexpr unsigned long kMainSceneSeconds = 32;        // by default: long enough for two heartbeats
// Keeps the frame arithmetic in range where unsigned long has 32 bits: 31,622,400 seconds times 45
// is 1,423,008,000 frames, well below 4,294,967,295 even with the road and session caps added.
constexpr unsigned long kMaxHomeSeconds = 366UL * 24 * 3600;  // a year at most
constexpr const char* kPasswordVariable = "PETCARD_PASSWORD";

// The text holds three placeholders, filled in this order: the password variable's name, the
// default stay in seconds, and the default cap turned from frames back into seconds. Moving a
// paragraph that holds one means moving its argument too.
void printHelp() {
    std::printf(
        "usage: headless [--data DIR] [--writable DIR] [--frames N] [--update-url URL]\n"
        "                [--server HOST:PORT] [--game-server HOST:PORT]\n"
        "                [--quick-start | --account NAME] [--play-session]\n"
        "                [--home-seconds N] [--real-time] [--help]\n"
        "\n"
        "Starts the game headless, as the phone would: reads config.xml, the CSV\n"
        "and XML tables and the persisted settings, requests the login stage and\n"
        "runs the stage machine 45 frames a second on a 1280x720 design resolution.\n"
        "\n"
        "  --data DIR      the game's data folder (default: the bundled assets/)\n"
        "  --writable DIR  the folder for settings and downloads\n"
        "                  (default: petcard/ under the user's cache folder)\n"
        "  --frames N      frames to run (default: until the login screen has been\n"
        "                  shown for one second of game time)\n"
        "  --update-url URL\n"
        "                  run the resource update against URL (the address of the\n"
        "                  version list) before the login screen: the packs it lists\n"
        "                  are fetched and unpacked into the writable folder; the\n"
        "                  update's frames run in real time\n"
        "  --server HOST:PORT\n"
        "                  the login server to use instead of the server list's\n"
        "                  first server; also the game server unless --game-server\n"
        "  --game-server HOST:PORT\n"
        "                  the game server to use\n"
        "  --quick-start   play the login road as the login screen's quick-start\n"
        "                  button does: register a generated account (or log into\n"
        "                  the one the last quick start in this writable folder\n"
        "                  made), take the role list, create a role with a random\n"
        "                  name, choose the first pet, enter the main scene and stay\n"
        "                  there (see --home-seconds)\n"
        "  --account NAME  the same road with the account NAME, whose password is\n"
        "                  read from the environment variable %s\n"
        "  --play-session  after the road, play on from the home screen by taps: the\n"
        "                  world map, the zone map, the formation, a stage battle\n"
        "                  with an ultimate cast from the HUD to its result screen,\n"
        "                  back to the home screen, a free draw in the shop; then\n"
        "                  stay on the home screen\n"
        "  --home-seconds N\n"
        "                  seconds to stay on the home screen at the end (default\n"
        "                  %lu), of game time with frames as fast as they can run\n"
        "  --real-time     the stay on the home screen keeps real time: its seconds\n"
        "                  are seconds of the clock (for soak runs)\n"
        "  --help          show this text\n"
        "\n"
        "Prints every log line of the game, one line per stage change\n"
        "(\"frame 1: stage 0 -> 1 (login)\"), one per screen opened or closed, one\n"
        "per step of the update with its tip and rate, one per message sent or\n"
        "received with its id and name (\"frame 3: sent 1020 CltAskLoginQue (46\n"
        "bytes)\"; never a password, digest or ticket), one per step the player\n"
        "takes, and a last line with the number of frames run. While a request\n"
        "waits for its answer, frames run in real time. With --quick-start or\n"
        "--account the exit status is 1 when the main scene was not reached, and\n"
        "with --play-session also when a step of the session did not happen;\n"
        "without them it is 1 when the login screen was never reached, with one\n"
        "line saying so (by default a run lasts at most %lu seconds of game time,\n"
        "longer than the update's longest wait).\n",
        kPasswordVariable, kMainSceneSeconds, kDefaultFrameCap / kFramesPerSecond);
}

// Accepts a decimal number that fills the whole text, so "12x" fails because strtoul stops at the
// x. A leading minus is refused first, since strtoul would take it and wrap the value to a huge
// one. `out` is left alone on failure.
bool parseCount(const char* text, unsigned long& out) {
    if (!text || !*text || text[0] == '-') return false;
    char* end = nullptr;
    unsigned long value = std::strtoul(text, &end, 10);
    if (*end != '\0') return false;
    out = value;
    return true;
}

// "HOST:PORT" with a port from 1 to 65535.
bool parseAddress(const std::string& text, std::string& host, int& port) {
    // Splits at the last colon, so a host may contain colons itself: "::1:7000" gives host "::1"
    // and port 7000. A missing host (":7000") or port ("host:") is refused, and `host` and `port`
    // are written only when both parts are good.
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size()) return false;
    unsigned long value = 0;
    if (!parseCount(text.c_str() + colon + 1, value) || value == 0 || value > 65535) return false;
    host = text.substr(0, colon);
    port = static_cast<int>(value);
    return true;
}

// Must name each option whose branch in main reads argv[++i]. One left out here would, as the last
// argument, read the null pointer that ends argv.
bool takesValue(const std::string& arg) {
    return arg == "--data" || arg == "--writable" || arg == "--frames" || arg == "--update-url" ||
           arg == "--server" || arg == "--game-server" || arg == "--account" || arg == "--home-seconds";
}

}  // namespace

// Works in a fixed order: options are read and checked, paths and the log sink set, the game
// launched, the player and session built, frames run, the outcome judged and the game shut down.
// The exit status is 2 for a bad command line, 1 for a missing data folder or a run that fell
// short of its goal, and 0 otherwise.
int main(int argc, char** argv) {
    std::string data = GAME_ASSETS_DIR;
    std::string writable;
    std::string updateUrl;
    unsigned long frames = 0;
    bool framesGiven = false;
    std::string loginHost, gameHost, account;
    int loginPort = 0, gamePort = 0;
    bool quickStart = false;
    bool playSession = false;
    bool realTime = false;
    unsigned long homeSeconds = kMainSceneSeconds;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            printHelp();
            return 0;
        }
        // Checked ahead of the branches, so each of them can take argv[++i] without looking at
        // argc again.
        if (takesValue(arg) && i + 1 >= argc) {
            std::fprintf(stderr, "headless: %s needs a value (see --help)\n", arg.c_str());
            return 2;
        }
        if (arg == "--data") {
            data = argv[++i];
        } else if (arg == "--writable") {
            writable = argv[++i];
        } else if (arg == "--update-url") {
            updateUrl = argv[++i];
            if (updateUrl.empty()) {
                std::fprintf(stderr, "headless: --update-url needs an address\n");
                return 2;
            }
        } else if (arg == "--frames") {
            if (!parseCount(argv[++i], frames)) {
                std::fprintf(stderr, "headless: --frames needs a whole number, not '%s'\n", argv[i]);
                return 2;
            }
            framesGiven = true;
        } else if (arg == "--server" || arg == "--game-server") {
            // One branch serves both options; the references pick which host and port pair is
            // written.
            std::string& host = arg == "--server" ? loginHost : gameHost;
            int& port = arg == "--server" ? loginPort : gamePort;
            if (!parseAddress(argv[++i], host, port)) {
                std::fprintf(stderr, "headless: %s needs HOST:PORT, not '%s'\n", arg.c_str(), argv[i]);
                return 2;
            }
        } else if (arg == "--quick-start") {
            quickStart = true;
        } else if (arg == "--play-session") {
            playSession = true;
        } else if (arg == "--real-time") {
            realTime = true;
        } else if (arg == "--home-seconds") {
            if (!parseCount(argv[++i], homeSeconds) || homeSeconds > kMaxHomeSeconds) {
                std::fprintf(stderr, "headless: --home-seconds needs a whole number up to %lu, not '%s'\n",
                             kMaxHomeSeconds, argv[i]);
                return 2;
            }
        } else if (arg == "--account") {
            account = argv[++i];
            if (account.empty()) {
                std::fprintf(stderr, "headless: --account needs an account name\n");
                return 2;
            }
        } else {
            std::fprintf(stderr, "headless: unknown option '%s' (see --help)\n", arg.c_str());
            return 2;
        }
    }
    // Conflicts between options are checked after the loop, so the order in which they were given
    // does not matter.
    if (quickStart && !account.empty()) {
        std::fprintf(stderr, "headless: --quick-start and --account exclude each other\n");
        return 2;
    }
    if (playSession && !quickStart && account.empty()) {
        std::fprintf(stderr, "headless: --play-session needs --quick-start or --account\n");
        return 2;
    }
    std::string password;
    if (!account.empty()) {
        // An unset variable and an empty one are both refused, before the game is launched.
        const char* given = std::getenv(kPasswordVariable);
        if (!given || !*given) {
            std::fprintf(stderr, "headless: --account needs the password in the environment variable %s\n",
                         kPasswordVariable);
            return 2;
        }
        password = given;
    }
    // The addresses are applied further down only when a login host is set, so a game server given
    // alone would be silently ignored.
    if (!gameHost.empty() && loginHost.empty()) {
        std::fprintf(stderr, "headless: --game-server needs --server too\n");
        return 2;
    }
    // With --server alone both addresses are the same. With neither option both hosts stay empty,
    // and the server list's own addresses are left in place.
    if (gameHost.empty()) {
        gameHost = loginHost;
        gamePort = loginPort;
    }

    eng::FileUtils* files = eng::FileUtils::getInstance();
    // The root has to be set before the launch, which reads the configuration and tables from it.
    // The message below gives the folder both as typed and as FileUtils reports it.
    files->setResourceRoot(data);
    if (!files->isDirectoryExist(files->getResourceRoot())) {
        std::fprintf(stderr, "headless: the data folder %s (%s) does not exist\n", data.c_str(),
                     files->getResourceRoot().c_str());
        return 1;
    }
    // Without --writable the folder that FileUtils has by default stays in use.
    if (!writable.empty()) files->setWritablePath(writable);

    // Every log line of the game goes to standard output, in order with the frame lines.
    eng::setLogSink([](const std::string& line) {
        // Flushing after each line lets a reader at the other end of a pipe see it at once, and
        // keeps the last lines if the process dies.
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    });

    AppDelegate app;
    app.launch();
    if (!updateUrl.empty()) {
        // The update stage comes first; it goes on to the login stage when it has ended.
        SystemConfig::GetInstance()->setUpdateUrl(updateUrl);
        GameWorld::ChangeToStage(GAME_STAGE_UPDATE_RES);
    }
    if (!loginHost.empty()) HeadlessPlayer::PointAt(loginHost, loginPort, gameHost, gamePort);

    const bool road = quickStart || !account.empty();
    std::unique_ptr<HeadlessPlayer> player;
    if (road) {
        player = std::make_unique<HeadlessPlayer>(quickStart ? HeadlessPlayer::Road::QuickStart
                                                             : HeadlessPlayer::Road::Account,
                                                  account, password);
    }
    // The player has been built with the password by now, and nothing below reads it. The
    // characters are overwritten first because clear() only resets the length and would leave them
    // in the buffer.
    password.assign(password.size(), '\0');
    password.clear();
    std::unique_ptr<HeadlessSession> session;
    // A session implies a player, since --play-session was refused above without a road. The loop
    // relies on this and runs the session only inside the player's branch.
    if (playSession) session = std::make_unique<HeadlessSession>();

    unsigned long ran = 0;
    // Declared before `traffic`, which keeps its address, so it is destroyed after it.
    unsigned long current = 0;  // the frame the traffic belongs to
    HeadlessTraffic traffic;
    traffic.Watch(&current);
    HeadlessObserver observer;
    eng::Director* director = eng::Director::getInstance();
    // Each frame advances the game by this same step, however long it really took. That is why
    // frames without pacing can run faster than the clock and still add up to the same game time.
    const float dt = static_cast<float>(director->getAnimationInterval());
    unsigned long loginShownFrames = 0;
    bool loginReached = false;
    unsigned long mainSceneFrames = 0;
    bool stayed = false;
    // The default of 32 seconds makes 1440 frames. With 0 the stay is over on the first frame that
    // counts as home.
    const unsigned long homeFrames = homeSeconds * kFramesPerSecond;
    // An explicit --frames wins over both defaults, and with --frames 0 the loop is not entered at
    // all.
    unsigned long limit = framesGiven ? frames : kDefaultFrameCap;
    // The stay is added on top, so a slow road does not eat into it. With a session and the
    // default stay this is 8100 + 40500 + 1440 = 50040 frames.
    if (road && !framesGiven) limit = kRoadFrameCap + (session ? kSessionFrameCap : 0) + homeFrames;
    const auto frameTime =
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(dt));
    auto nextFrame = std::chrono::steady_clock::now();
    while (ran < limit) {
        // The update and a request waiting for its answer wait for a real
        // server, so their frames keep real time.
        // A frame that ran long (a connect waits on the main thread) is not
        // caught up on.
        const bool staying = player && player->ReachedMainScene() && (!session || session->Done());
        if (GameWorld::IsBeInStage(GAME_STAGE_UPDATE_RES) || traffic.Outstanding() > 0 || (realTime && staying)) {
            // Normally the next deadline is one interval after the last. If intervals are 22 ms
            // and a frame took 200 ms, that deadline has passed, so the present time is taken, the
            // sleep returns at once and the schedule starts again from here.
            nextFrame = std::max(nextFrame + frameTime, std::chrono::steady_clock::now());
            std::this_thread::sleep_until(nextFrame);
        } else {
            // Moves the schedule along with the unpaced frames, so that the first paced frame
            // after them waits about one interval from here instead of finding an old deadline
            // already passed.
            nextFrame = std::chrono::steady_clock::now();
        }
        // Set ahead of the frame so that messages handled within it carry its number: in the first
        // frame `ran` is still 0 while `current` is 1. Afterwards both are equal, and what the
        // player or session sends carries the same number.
        current = ran + 1;
        // The frame in which the main loop asks to end is not counted in `ran`.
        if (!director->mainLoop(dt)) break;
        current = ++ran;
        observer.AfterFrame(ran);
        // Stays true once set, so a login screen that closes again still counts as reached.
        if (observer.LoginScreenOpen()) loginReached = true;
        if (player) {
            // The player goes before the session, so the session gets its first call in the very
            // frame in which the player reports the main scene.
            player->AfterFrame(ran);
            if (session && player->ReachedMainScene()) {
                session->AfterFrame(ran);
                // Nothing later can undo a failed step, so the run ends here and the reason is
                // printed after the loop.
                if (session->Failed()) break;
            }
            // The stay on the home screen counts once the session (if any) is over.
            const bool home = GameWorld::IsBeInStage(GAME_STAGE_MAIN_SCENE) && (!session || session->Done());
            // Counts consecutive frames only: one frame outside the main scene, after a lost
            // connection for instance, starts the stay again from zero.
            mainSceneFrames = home ? mainSceneFrames + 1 : 0;
            if (home && mainSceneFrames >= homeFrames) {
                stayed = true;
                break;
            }
        } else if (!framesGiven) {
            // Ends the run on the 46th frame in a row with the login screen open. When --frames
            // was given this count is not kept, and the run goes on to its limit.
            loginShownFrames = observer.LoginScreenOpen() ? loginShownFrames + 1 : 0;
            if (loginShownFrames > kFramesPerSecond) break;
        }
    }
    std::printf("frames run: %lu\n", ran);
    int status = 0;
    // Applies to runs without a player; those with one are judged by the session and by `stayed`
    // below.
    if (!player && !loginReached) {
        const int stage = GameWorld::GetInst()->GetCurrentStage();
        std::fprintf(stderr, "headless: the login screen was not reached in %lu frames (still in stage %d, %s)\n", ran,
                     stage, HeadlessObserver::StageName(stage));
        status = 1;
    }
    // Failed has to be asked before Done, because Done is also false after a failure, which would
    // then be reported as running out of frames.
    if (session && session->Failed()) {
        std::fprintf(stderr, "headless: the session stopped: %s\n", session->FailedStep().c_str());
        status = 1;
    } else if (session && !session->Done()) {
        std::fprintf(stderr, "headless: the session was not over in %lu frames\n", ran);
        status = 1;
    } else if (session) {
        std::printf("session played: %s\n", session->Summary().c_str());
    }
    // Skipped when the session has already set the status, so that its own message is the only
    // one. A session played to its end still gives status 1 here if the stay was cut short.
    if (player && status == 0) {
        if (stayed) {
            std::printf("main scene reached and kept for %lu %s of %s\n", homeSeconds,
                        homeSeconds == 1 ? "second" : "seconds", realTime ? "real time" : "game time");
        } else {
            std::fprintf(stderr, "headless: the main scene was not reached (or not kept) in %lu frames\n", ran);
            status = 1;
        }
    }

    // The watcher goes first, so the shutdown prints no traffic lines and the destructor of
    // `traffic` finds nothing left to do. The log sink goes last, so lines logged while the game
    // and the HTTP client are shut down still reach standard output.
    traffic.Stop();
    cvMireva::ShutdownGame();
    eng::HttpClient::destroyInstance();
    eng::setLogSink(nullptr);
    return status;
}
