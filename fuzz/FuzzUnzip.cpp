// libFuzzer target: any bytes as a downloaded archive in the writable folder,
// unpacked step by step as the resource updater unpacks a pack. Whatever
// happens, nothing is written outside the writable folder, no staging folder
// is left, and a failed archive leaves nothing behind.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "base/utils/FileCommon.h"
#include "base/utils/ZipUnpacker.h"

namespace {

bool Prepare() {
    fuzz::QuietLogs();
    FileCommon::SetUnzipByteLimit(4 * 1024 * 1024);
    return true;
}

// The names directly in `folder`; `staging` is set when one of them is a
// staging folder of the unpacker's own (an archive may hold other names that
// merely begin like one, and the unpacker refuses archives holding that form).
size_t CountEntries(const std::string& folder, bool& staging) {
    size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++count;
        std::error_code ec;
        if (entry.is_directory(ec) && ZipUnpacker::IsStagingFolderName(entry.path().filename().string())) {
            staging = true;
        }
    }
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    [[maybe_unused]] static const bool ready = Prepare();
    const std::string folder = fuzz::WritableFolder();
    const std::filesystem::path base = std::filesystem::path(folder).parent_path().parent_path();
    fuzz::WriteFile(folder + "pack.zip", data, size);
    // In steps, as the updater unpacks a pack over frames.
    ZipUnpacker unpacker("pack.zip");
    while (unpacker.Step(64 * 1024) == ZipUnpacker::State::Working) {
    }
    const bool ok = unpacker.GetState() == ZipUnpacker::State::Succeeded;
    bool staging = false;
    const size_t entries = CountEntries(folder, staging);
    if (staging) fuzz::Fail("unzip", "a staging folder was left behind");
    if (!ok && entries != 1) fuzz::Fail("unzip", "a failed archive left files behind");
    bool unused = false;
    if (CountEntries(base.string(), unused) != 2) fuzz::Fail("unzip", "something was written beside the writable folder");
    fuzz::EmptyFolder(folder, {"pack.zip"});
    return 0;
}
