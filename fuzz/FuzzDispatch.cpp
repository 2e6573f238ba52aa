// libFuzzer target: the dispatch of received messages by id, in a started
// game, through the receive queue as the network thread fills it. The first
// byte chooses the id: even, one of the 361 ids of the table (1000 plus the
// next two bytes, little-endian, modulo 361); odd, the next four bytes as the
// raw 32-bit word of the frame. The rest is the body.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "game/AppDelegate.h"
#include "network/MessageListener.h"
#include "network/MessageProcessor.h"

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
    static const bool ready = Start();
    (void)ready;
    if (size < 1) return 0;
    int msgCmd = 0;
    size_t head = 0;
    if ((data[0] & 1) == 0) {
        if (size < 3) return 0;
        msgCmd = MessageListener::kFirstMsgCmd + static_cast<int>((data[1] | (data[2] << 8)) % MessageListener::kMsgCount);
        head = 3;
    } else {
        if (size < 5) return 0;
        const uint32_t word = static_cast<uint32_t>(data[1]) | (static_cast<uint32_t>(data[2]) << 8) |
                              (static_cast<uint32_t>(data[3]) << 16) | (static_cast<uint32_t>(data[4]) << 24);
        msgCmd = static_cast<int>(word);
        head = 5;
    }
    MessageProcessor::RecvMessage(msgCmd, data + head, static_cast<int>(size - head));
    // One frame of the game: its network pump dispatches the message.
    eng::Director::getInstance()->mainLoop(1.0f / 45.0f);
    return 0;
}
