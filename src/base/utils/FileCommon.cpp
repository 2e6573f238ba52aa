/*
 * Reads, writes and unpacks files by names relative to the writable folder, which is put in front
 * of each name as plain text. Saving first makes the folders the name needs and then replaces the
 * file. Entry names of archives are judged by text alone, without touching the disk. The two
 * unpack limits are process-wide values that start from the build settings and can be changed at
 * run time.
 */
#include "base/utils/FileCommon.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "base/utils/StringTool.h"
#include "base/utils/ZipUnpacker.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

#ifndef GAME_UNZIP_BYTE_LIMIT
#define GAME_UNZIP_BYTE_LIMIT 1073741824ULL
#endif
#ifndef GAME_UNZIP_ENTRY_LIMIT
#define GAME_UNZIP_ENTRY_LIMIT 65536ULL
#endif

namespace {
constexpr size_t kMaxEntryName = 512;
unsigned long long g_unzipByteLimit = GAME_UNZIP_BYTE_LIMIT;
unsigned long long g_unzipEntryLimit = GAME_UNZIP_ENTRY_LIMIT;
}  // namespace

std::string FileCommon::GetExtendedDirPath() { return eng::FileUtils::getInstance()->getWritablePath(); }

std::string FileCommon::NormalizePathSeperate(const std::string& path) {
    std::string out = path;
    for (char& c : out) {
        if (c == '\\') c = '/';
    }
    return out;
}

bool FileCommon::MakeDir(const std::string& path) {
    if (::mkdir(path.c_str(), 0755) == 0) return true;
    // The path may be taken by a plain file, so an existing one counts only if it is a folder.
    // Parents are not made here; MakeNeedDirs calls this from the outermost folder inwards.
    if (errno == EEXIST) {
        struct stat st{};
        return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }
    return false;
}

bool FileCommon::MakeNeedDirs(const std::string& name) {
    std::vector<std::string> pieces;
    StringTool::SplitString(NormalizePathSeperate(name), "/", pieces);
    std::string folder = GetExtendedDirPath();
    bool ok = true;
    // The last piece is the file's own name and is left out: "a/b/c.txt" makes "a" and then "a/b",
    // while "c.txt" makes nothing.
    for (size_t i = 0; i + 1 < pieces.size(); ++i) {
        // The writable folder already ends with a slash, so the first piece needs none.
        if (i > 0) folder += "/";
        folder += pieces[i];
        if (!eng::FileUtils::getInstance()->isDirectoryExist(folder)) {
            if (!MakeDir(folder)) ok = false;
        }
    }
    return ok;
}

bool FileCommon::IsFileExistedExtendedDir(const std::string& name) {
    return eng::FileUtils::getInstance()->isFileExist(GetExtendedDirPath() + name);
}

unsigned char* FileCommon::ReadExtendedFile(const std::string& name, unsigned long* size) {
    return eng::FileUtils::getInstance()->getFileData(GetExtendedDirPath() + name, "rb", size);
}

bool FileCommon::SaveFile(const std::string& name, const unsigned char* bytes, unsigned long length) {
    // The result is not needed: if a folder is lacking, opening the file fails and is logged.
    MakeNeedDirs(name);
    std::string path = GetExtendedDirPath() + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        eng::log("[ERROR] cannot write %s", path.c_str());
        return false;
    }
    // With a length of 0 the bytes are not touched, so they may be null.
    bool ok = length == 0 || std::fwrite(bytes, 1, length, f) == length;
    // The close comes first in the test so that it runs even after a short write; buffered bytes
    // may reach the disk only here, so its failure counts too.
    ok = std::fclose(f) == 0 && ok;
    if (!ok) eng::log("[ERROR] writing %s failed", path.c_str());
    return ok;
}

bool FileCommon::IsSafeEntryName(const std::string& entryName) {
    // A name of exactly 512 bytes passes, one of 513 does not.
    if (entryName.size() > kMaxEntryName) return false;
    // The name is checked whole but a file is opened by the name up to its
    // first NUL byte: a name holding one would open something else.
    if (entryName.find('\0') != std::string::npos) return false;
    if (!entryName.empty() && entryName[0] == '/') return false;
    if (entryName.find('\\') != std::string::npos) return false;
    // Refuses "C:x" as well as "C:/x"; the length test comes first because the second character is
    // read.
    if (entryName.size() >= 2 && entryName[1] == ':' &&
        ((entryName[0] >= 'A' && entryName[0] <= 'Z') || (entryName[0] >= 'a' && entryName[0] <= 'z'))) {
        return false;
    }
    std::vector<std::string> pieces;
    StringTool::SplitString(entryName, "/", pieces);
    for (const auto& piece : pieces) {
        // Only a whole piece counts: "a/../b" is refused, "a..b/c" passes.
        if (piece == "..") return false;
    }
    return true;
}

void FileCommon::SetUnzipByteLimit(unsigned long long bytes) { g_unzipByteLimit = bytes; }

unsigned long long FileCommon::GetUnzipByteLimit() { return g_unzipByteLimit; }

void FileCommon::SetUnzipEntryLimit(unsigned long long entries) { g_unzipEntryLimit = entries; }

unsigned long long FileCommon::GetUnzipEntryLimit() { return g_unzipEntryLimit; }

bool FileCommon::UnzippingData(const std::string& name) {
    ZipUnpacker unpacker(name);
    // Even with the largest budget a step may answer that work remains, so it is repeated until
    // the state is final.
    while (unpacker.Step(ULLONG_MAX) == ZipUnpacker::State::Working) {
    }
    return unpacker.GetState() == ZipUnpacker::State::Succeeded;
}
