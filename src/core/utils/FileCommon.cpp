/*
 * Works on files under the writable folder: it builds a path by appending a name to that folder's
 * path, makes the folders a file needs, reads and writes whole files, and unpacks zip archives. An
 * unpack walks the open archive twice, first for the names and then for the contents, which land
 * in a staging folder before they reach their final place. The byte limit is the one piece of
 * state kept between calls, and an unpack reads it once, just before it writes the first entry.
 */
#include "core/utils/FileCommon.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/utils/StringTool.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/ZipFile.h"

#ifndef GAME_UNZIP_BYTE_LIMIT
// 1 GiB, unless the build defines its own value. It is just the starting value, which
// SetUnzipByteLimit replaces at run time.
#define GAME_UNZIP_BYTE_LIMIT 1073741824ULL
#endif

namespace {
// Longest entry name accepted, in bytes and with its folders included.
constexpr size_t kMaxEntryName = 512;
// Size of the read buffer, and so the most that one read can add before the byte limit is tested
// again.
constexpr unsigned int kChunk = 20192;
unsigned long long g_unzipByteLimit = GAME_UNZIP_BYTE_LIMIT;
}  // namespace

// Callers append a name with nothing in between, so the path has to end with "/".
std::string FileCommon::GetExtendedDirPath() { return eng::FileUtils::getInstance()->getWritablePath(); }

std::string FileCommon::NormalizePathSeperate(const std::string& path) {
    std::string out = path;
    for (char& c : out) {
        if (c == '\\') c = '/';
    }
    return out;
}

// Makes one level only, so the parent must exist. A folder that is already there counts as
// success, which lets callers walk down a path without testing each level first.
bool FileCommon::MakeDir(const std::string& path) {
    if (::mkdir(path.c_str(), 0755) == 0) return true;
    if (errno == EEXIST) {
        struct stat st{};
        // mkdir also answers EEXIST when a plain file has the name, and nothing could be put under
        // that.
        return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }
    return false;
}

// The last piece is taken as the file's own name and is not made: "a/b/c.txt" makes "a" and then
// "a/b". A failure does not end the loop, it just turns the answer to false.
bool FileCommon::MakeNeedDirs(const std::string& name) {
    std::vector<std::string> pieces;
    StringTool::SplitString(NormalizePathSeperate(name), "/", pieces);
    std::string folder = GetExtendedDirPath();
    bool ok = true;
    // Written as i + 1 < size because size() - 1 would wrap around to a huge number for an empty
    // list.
    for (size_t i = 0; i + 1 < pieces.size(); ++i) {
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
    // The answer is not needed here: when a folder is missing, the fopen below fails and logs it.
    MakeNeedDirs(name);
    std::string path = GetExtendedDirPath() + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        eng::log("[ERROR] cannot write %s", path.c_str());
        return false;
    }
    // A length of 0 leaves an empty file and does not touch `bytes`, which may then be null.
    bool ok = length == 0 || std::fwrite(bytes, 1, length, f) == length;
    // Buffered bytes may reach the disk only at fclose, so its result counts too. It stands before
    // the && so that the file is closed even after a failed write.
    ok = std::fclose(f) == 0 && ok;
    if (!ok) eng::log("[ERROR] writing %s failed", path.c_str());
    return ok;
}

// Accepts only names that stay below the folder they are appended to. The tests look at the text
// alone and not at the disk, so they can run before anything is unpacked.
bool FileCommon::IsSafeEntryName(const std::string& entryName) {
    if (entryName.size() > kMaxEntryName) return false;
    // The name is checked whole but a file is opened by the name up to its
    // first NUL byte: a name holding one would open something else.
    if (entryName.find('\0') != std::string::npos) return false;
    if (!entryName.empty() && entryName[0] == '/') return false;
    // With backslashes refused, splitting on "/" below finds every piece, and "..\x" cannot pass
    // as one harmless name.
    if (entryName.find('\\') != std::string::npos) return false;
    if (entryName.size() >= 2 && entryName[1] == ':' &&
        ((entryName[0] >= 'A' && entryName[0] <= 'Z') || (entryName[0] >= 'a' && entryName[0] <= 'z'))) {
        return false;
    }
    std::vector<std::string> pieces;
    StringTool::SplitString(entryName, "/", pieces);
    for (const auto& piece : pieces) {
        // Whole pieces are compared: "a/../b" is refused, while "a..b/c" is accepted.
        if (piece == "..") return false;
    }
    return true;
}

void FileCommon::SetUnzipByteLimit(unsigned long long bytes) { g_unzipByteLimit = bytes; }

unsigned long long FileCommon::GetUnzipByteLimit() { return g_unzipByteLimit; }

namespace {

// Creates the folders that `entry` needs under `base` (which ends with "/").
bool makeFoldersUnder(const std::string& base, const std::string& entry) {
    std::string folder = base;
    size_t start = 0;
    for (size_t slash = entry.find('/'); slash != std::string::npos; slash = entry.find('/', start)) {
        // Each piece keeps its "/", so "a/b/c.txt" makes base + "a/" and then base + "a/b/". For a
        // folder entry such as "a/" this makes the folder itself, and nothing is left to write.
        folder += entry.substr(start, slash - start + 1);
        start = slash + 1;
        if (!FileCommon::MakeDir(folder)) return false;
    }
    return true;
}

// Moves to entry `i` of the archive (entries are visited in order) and reads
// its name; false, with a log line, when the archive is damaged there.
bool nextEntry(eng::ZipFile& zip, unsigned long i, const std::string& name, std::string& entry) {
    // Entry 0 goes back to the start of the archive, which is what lets one open archive be walked
    // a second time. Any other index just moves one entry on, so a caller must not skip numbers.
    bool moved = i == 0 ? zip.goToFirstEntry() : zip.goToNextEntry();
    if (moved && zip.getCurrentEntryInfo(&entry)) return true;
    eng::log("[ERROR] the archive %s is damaged (entry %lu)", name.c_str(), i);
    return false;
}

// Unpacks every entry of the open archive under `staging`; false (with a log
// line) at the first entry that cannot be written whole, or when the bytes
// written would pass `limit`.
bool unpackEntries(eng::ZipFile& zip, unsigned long entries, const std::string& name, const std::string& staging,
                   unsigned long long limit) {
    std::vector<char> buffer(kChunk);
    unsigned long long written = 0;
    for (unsigned long i = 0; i < entries; ++i) {
        std::string entry;
        if (!nextEntry(zip, i, name, entry)) return false;
        if (!makeFoldersUnder(staging, entry)) {
            eng::log("[ERROR] unpacking %s from %s failed: its folder cannot be made", entry.c_str(), name.c_str());
            return false;
        }
        if (!entry.empty() && entry.back() == '/') continue;  // a folder entry
        if (!zip.openCurrentEntry()) {
            eng::log("[ERROR] unpacking %s from %s failed: the entry cannot be opened", entry.c_str(), name.c_str());
            return false;
        }
        const std::string target = staging + entry;
        FILE* out = std::fopen(target.c_str(), "wb");
        if (!out) {
            zip.closeCurrentEntry();
            eng::log("[ERROR] cannot write %s", target.c_str());
            return false;
        }
        int n;
        bool ok = true;
        bool tooLarge = false;
        while ((n = zip.readCurrentEntry(buffer.data(), kChunk)) > 0) {
            // `written` never passes `limit`, so the subtraction cannot wrap, while adding n to
            // `written` first might. With a limit of 100 and 90 written, a chunk of 10 is accepted
            // and one of 11 is refused before it is written.
            if (static_cast<unsigned long long>(n) > limit - written) {
                tooLarge = true;
                break;
            }
            written += static_cast<unsigned long long>(n);
            if (std::fwrite(buffer.data(), 1, static_cast<size_t>(n), out) != static_cast<size_t>(n)) {
                ok = false;
                break;
            }
        }
        // 0 is the normal end of the entry, a negative count is a failed read.
        if (n < 0) ok = false;
        // Both closing calls stand before the && so that they run whatever happened earlier. A
        // failure in either one fails the entry.
        ok = std::fclose(out) == 0 && ok;
        ok = zip.closeCurrentEntry() && ok && !tooLarge;
        if (tooLarge) {
            eng::log("[ERROR] the archive %s unpacks to more than %llu bytes; nothing unpacked", name.c_str(), limit);
            return false;
        }
        if (!ok) {
            eng::log("[ERROR] unpacking %s from %s failed", entry.c_str(), name.c_str());
            return false;
        }
    }
    return true;
}

// Moves everything unpacked under `staging` to the same place under
// `folder`, replacing files of the same name. Every place is checked first,
// so a file cannot meet a folder of its name half-way through.
bool moveIntoPlace(const std::string& staging, const std::string& folder, const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> items;
    // A folder is listed before its contents, and `items` keeps that order, so the second loop has
    // made a folder by the time it moves files into it. The list is completed first because moving
    // files would change the tree being walked.
    for (fs::recursive_directory_iterator it(staging, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path rel = it->path().lexically_relative(staging);
        const fs::path target = fs::path(folder) / rel;
        const bool isFolder = it->is_directory(ec);
        // A target that does not exist yet is the usual case. Its error goes to a separate
        // variable, since one in `ec` would end the loop.
        std::error_code missing;
        const fs::file_status st = fs::status(target, missing);
        if (fs::exists(st) && fs::is_directory(st) != isFolder) {
            eng::log("[ERROR] the archive %s holds %s, which is a %s in its folder; nothing unpacked", name.c_str(),
                     rel.string().c_str(), isFolder ? "file" : "folder");
            return false;
        }
        items.push_back(rel);
    }
    // An error while walking also ends the loop, so it has to be told apart here from a finished
    // walk.
    if (ec) {
        eng::log("[ERROR] unpacking %s failed: %s", name.c_str(), ec.message().c_str());
        return false;
    }
    for (const fs::path& rel : items) {
        const fs::path from = fs::path(staging) / rel;
        const fs::path to = fs::path(folder) / rel;
        if (fs::is_directory(from, ec)) {
            // A folder that already exists is no error here, so new files join the ones it holds.
            fs::create_directory(to, ec);
        } else {
            // The staging folder lies inside the writable folder, so this is normally a rename
            // within one file system and not a copy. An existing file at `to` is replaced.
            fs::rename(from, to, ec);
        }
        if (ec) {
            eng::log("[ERROR] unpacking %s failed at %s: %s", name.c_str(), rel.string().c_str(), ec.message().c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

// Runs in a fixed order: open, check every name, unpack to staging, move, clean up. An archive
// without entries succeeds and changes nothing.
bool FileCommon::UnzippingData(const std::string& name) {
    const std::string folder = GetExtendedDirPath();
    eng::ZipFile zip(folder + name);
    unsigned long entries = 0;
    if (!zip.isOpen() || !zip.getEntryCount(&entries)) {
        eng::log("[ERROR] cannot open the archive %s", name.c_str());
        return false;
    }

    // Every name is checked before anything is written.
    for (unsigned long i = 0; i < entries; ++i) {
        std::string entry;
        if (!nextEntry(zip, i, name, entry)) return false;
        if (!IsSafeEntryName(entry)) {
            eng::log("[ERROR] the archive %s has an entry that would be written outside its folder; nothing unpacked",
                     name.c_str());
            return false;
        }
    }

    // The entries go to a staging folder beside them and are moved into place
    // only when every one was written: a failed archive leaves nothing behind.
    std::string staging = folder + ".unpacking-XXXXXX";
    // mkdtemp overwrites the six X's in place with characters that make the name unique, so it
    // needs the string's own buffer. The X's must come last, which is why the "/" is added only
    // afterwards.
    if (!::mkdtemp(&staging[0])) {
        eng::log("[ERROR] cannot unpack %s: no staging folder in %s", name.c_str(), folder.c_str());
        return false;
    }
    staging += "/";
    // The && keeps a partly unpacked archive from being moved.
    bool ok = unpackEntries(zip, entries, name, staging, g_unzipByteLimit) && moveIntoPlace(staging, folder, name);
    std::error_code ec;
    // Runs after success as well, when only emptied folders remain in staging. Its error is
    // dropped, so a failed clean-up does not change the answer.
    std::filesystem::remove_all(staging, ec);
    return ok;
}
