// libFuzzer target: the dispatch of received messages by id, in a started
// game in its login stage, through the receive queue as the network thread
// fills it (the input's form: DispatchInput.h). The main-scene target
// (FuzzDispatchMain.cpp) dispatches them to a logged-in player.
#include <cstddef>
#include <cstdint>

#include "DispatchInput.h"
#include "FuzzSupport.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "game/AppDelegate.h"

namespace {

bool Start() {
    fuzz::QuietLogs();
    fuzz::WritableFolder();
    eng::FileUtils::getInstance()->setResourceRoot(GAME_ASSETS_DIR);
    static AppDelegate app;
    if (!app.launch()) fuzz::Fail("dispatch", "the game did not start");
    eng::Director::getInstance()->mainLoop(1.0f / 45.0f);  // the login stage
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    [[maybe_unused]] static const bool ready = Start();
    if (!fuzz::QueueInput(data, size)) return 0;
    // One frame of the game: its network pump dispatches the message.
    eng::Director::getInstance()->mainLoop(1.0f / 45.0f);
    return 0;
}
