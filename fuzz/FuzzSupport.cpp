/*
 * Gives every fuzz target one pair of temporary folders and the file operations to fill, link and
 * clear them. Both folder accessors go through a single function-local static, so whichever is
 * called first creates the pair. WriteFile and Link end in Fail, which aborts so that the fuzzer
 * records a crash, while EmptyFolder passes over its errors silently.
 */
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/testing/TempFolders.h"

namespace fuzz {
namespace {

eng::testing::TempFolders& Folders() {
    // Destroyed at exit, which removes both folders.
    static eng::testing::TempFolders folders;
    return folders;
}

}  // namespace

void QuietLogs() {
    eng::setLogSink([](const std::string&) {});
}

const std::string& ResourceRoot() { return Folders().resourceRoot(); }

const std::string& WritableFolder() { return Folders().writable(); }

void WriteFile(const std::string& fullPath, const uint8_t* data, size_t size) {
    std::filesystem::path path(fullPath);
    // A folder that could not be made is not reported here: the stream below then fails to open,
    // and the check at the end catches it.
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(fullPath, std::ios::binary | std::ios::trunc);
    // A null `data` with size 0 is valid and still leaves an empty file, since opening truncates.
    if (size > 0) out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) Fail("support", "cannot write an input file");
}

void Link(const std::string& target, const std::string& linkPath) {
    std::filesystem::path path(linkPath);
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    // create_symlink fails on an existing path, so an earlier link goes first. Only the last
    // call's error is checked.
    std::filesystem::remove(path, ec);
    std::filesystem::create_symlink(target, path, ec);
    if (ec) Fail("support", "cannot make a link");
}

void EmptyFolder(const std::string& folder, const std::vector<std::string>& keep) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        bool kept = false;
        for (const std::string& k : keep) kept = kept || k == name;
        if (!kept) std::filesystem::remove_all(entry.path(), ec);
    }
}

void Fail(const char* target, const char* what) {
    std::fprintf(stderr, "fuzz %s: %s\n", target, what);
    std::abort();
}

}  // namespace fuzz
