// The headless client: runs the game's frame loop without a phone or a screen.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "engine/testing/Frames.h"

namespace {

void printHelp() {
    std::printf(
        "usage: headless [--frames N] [--help]\n"
        "\n"
        "Runs the game's frame loop headless at 45 frames per second on a\n"
        "1280x720 design resolution, with a fixed frame time of 1/45 s.\n"
        "\n"
        "  --frames N   number of frames to run (default 90)\n"
        "  --help       show this text\n"
        "\n"
        "Prints one line per second of game time and a last line with the\n"
        "number of frames run.\n");
}

bool parseCount(const char* text, unsigned long& out) {
    if (!text || !*text) return false;
    char* end = nullptr;
    unsigned long value = std::strtoul(text, &end, 10);
    if (*end != '\0' || text[0] == '-') return false;
    out = value;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    unsigned long frames = 90;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            printHelp();
            return 0;
        }
        if (arg == "--frames" && i + 1 < argc) {
            if (!parseCount(argv[++i], frames)) {
                std::fprintf(stderr, "headless: --frames needs a whole number, not '%s'\n", argv[i]);
                return 2;
            }
            continue;
        }
        std::fprintf(stderr, "headless: unknown option '%s' (see --help)\n", arg.c_str());
        return 2;
    }

    eng::Director* director = eng::Director::getInstance();
    director->getOpenGLView()->setDesignResolutionSize(1280, 720, eng::ResolutionPolicy::NoBorder);
    director->setAnimationInterval(1.0 / 45.0);
    director->runWithScene(eng::Scene::create());

    const float dt = static_cast<float>(director->getAnimationInterval());
    const unsigned long framesPerSecond = 45;
    for (unsigned long frame = 1; frame <= frames; ++frame) {
        eng::testing::stepFrames(1, dt);
        if (frame % framesPerSecond == 0) {
            std::printf("second %lu: frame %lu, game time %.3f s\n", frame / framesPerSecond, frame,
                        director->getTotalTime());
        }
    }
    std::printf("frames run: %llu\n", director->getTotalFrames());
    eng::Director::reset();
    return 0;
}
