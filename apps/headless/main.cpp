// The headless client: starts the game as the phone would, on a data folder
// and a writable folder, and runs its frame loop without a phone or a screen.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "HeadlessObserver.h"
#include "core/config/SystemConfig.h"
#include "core/flow/GameWorld.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/testing/Frames.h"
#include "game/AppDelegate.h"
#include "game/cvMireva.h"

namespace {

constexpr unsigned long kFramesPerSecond = 45;
constexpr unsigned long kDefaultFrameCap = 45 * 60;  // a minute of game time at most by default

void printHelp() {
    std::printf(
        "usage: headless [--data DIR] [--writable DIR] [--frames N] [--update-url URL] [--help]\n"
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
        "  --help          show this text\n"
        "\n"
        "Prints every log line of the game, one line per stage change\n"
        "(\"frame 1: stage 0 -> 1 (login)\"), one per screen opened or closed, one\n"
        "per step of the update with its tip and rate, and a last line with the\n"
        "number of frames run.\n");
}

bool parseCount(const char* text, unsigned long& out) {
    if (!text || !*text || text[0] == '-') return false;
    char* end = nullptr;
    unsigned long value = std::strtoul(text, &end, 10);
    if (*end != '\0') return false;
    out = value;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string data = GAME_ASSETS_DIR;
    std::string writable;
    std::string updateUrl;
    unsigned long frames = 0;
    bool framesGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            printHelp();
            return 0;
        }
        if ((arg == "--data" || arg == "--writable" || arg == "--frames" || arg == "--update-url") && i + 1 >= argc) {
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
        } else {
            std::fprintf(stderr, "headless: unknown option '%s' (see --help)\n", arg.c_str());
            return 2;
        }
    }

    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setResourceRoot(data);
    if (!files->isDirectoryExist(files->getResourceRoot())) {
        std::fprintf(stderr, "headless: the data folder %s (%s) does not exist\n", data.c_str(),
                     files->getResourceRoot().c_str());
        return 1;
    }
    if (!writable.empty()) files->setWritablePath(writable);

    // Every log line of the game goes to standard output, in order with the frame lines.
    eng::setLogSink([](const std::string& line) {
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

    HeadlessObserver observer;
    eng::Director* director = eng::Director::getInstance();
    const float dt = static_cast<float>(director->getAnimationInterval());
    unsigned long ran = 0;
    unsigned long loginShownFrames = 0;
    unsigned long limit = framesGiven ? frames : kDefaultFrameCap;
    const auto frameTime =
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(dt));
    auto nextFrame = std::chrono::steady_clock::now();
    while (ran < limit) {
        // The update waits for a real server, so its frames keep real time.
        if (GameWorld::IsBeInStage(GAME_STAGE_UPDATE_RES)) {
            nextFrame += frameTime;
            std::this_thread::sleep_until(nextFrame);
        } else {
            nextFrame = std::chrono::steady_clock::now();
        }
        if (!director->mainLoop(dt)) break;
        ++ran;
        observer.AfterFrame(ran);
        if (!framesGiven) {
            loginShownFrames = observer.LoginScreenOpen() ? loginShownFrames + 1 : 0;
            if (loginShownFrames > kFramesPerSecond) break;
        }
    }
    std::printf("frames run: %lu\n", ran);

    cvMireva::ShutdownGame();
    eng::HttpClient::destroyInstance();
    eng::setLogSink(nullptr);
    return 0;
}
