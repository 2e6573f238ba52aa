// libFuzzer target: any bytes as a layout file, read by the layout reader
// with the game's loader library (every screen registered), with the bundled
// layouts, pictures and tables beside it for its sub-files and screens.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/testing/EngineReset.h"
#include "ui/kxCcbControl.h"

namespace {

bool Prepare() {
    fuzz::QuietLogs();
    fuzz::Link(GAME_ASSETS_DIR "/data", fuzz::ResourceRoot() + "data");
    fuzz::Link(GAME_ASSETS_DIR "/img", fuzz::ResourceRoot() + "img");
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    [[maybe_unused]] static const bool ready = Prepare();
    fuzz::WriteFile(fuzz::ResourceRoot() + "fuzz.ccbi", data, size);
    kxCcbControl::ReadCcbNode("fuzz.ccbi");
    eng::AutoreleasePool::current().clear();
    eng::testing::resetEngine();
    return 0;
}
