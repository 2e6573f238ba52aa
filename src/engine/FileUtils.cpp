/*
 * Turns file names into full paths and reads or writes whole files. A relative name goes through
 * fullPathForFilename, which tries the search paths in order, and reads then go through
 * openRegularFile, the one gate that keeps pipes and devices out. Zip entries use the same name
 * lookup but are read by ZipFile, while atomic writes take their path exactly as given. Folders
 * are kept with a closing "/" because names are simply appended to them.
 */
#include "engine/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/Log.h"
#include "engine/ZipFile.h"

namespace eng {
namespace {

FileUtils* g_fileUtils = nullptr;
// The byte count at which atomic writes stop; a negative value means no limit. It is shared by the
// whole process and stays set until it is changed.
long long g_writeInterruption = -1;

// An empty folder stays empty on purpose: as a search path it then stands for the resource root
// itself, while "/" would mean the root of the file system.
std::string withSlash(const std::string& folder) {
    if (folder.empty() || folder.back() == '/') return folder;
    return folder + "/";
}

// Grows the path one character at a time and makes a folder at each slash and at the end, so
// "/a/b/" makes "/a/" and then "/a/b/". The first character is skipped when it is a slash, and an
// empty path succeeds without making anything.
bool makeFolders(const std::string& path) {
    std::string partial;
    for (size_t i = 0; i < path.size(); ++i) {
        partial += path[i];
        if ((path[i] == '/' && i > 0) || i + 1 == path.size()) {
            // An existing folder is the normal case for the leading parts, so EEXIST does not stop
            // the walk.
            if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) return false;
        }
    }
    return true;
}

// The folder as an absolute path ending with "/": a relative folder is taken
// from the working directory of the moment it is set. Only the text is
// changed ("a/./b/" becomes "a/b/"); links are not followed.
std::string absoluteFolder(const std::string& folder) {
    std::filesystem::path path(folder.empty() ? std::string(".") : folder);
    if (path.is_relative()) {
        std::error_code ec;
        std::filesystem::path cwd = std::filesystem::current_path(ec);
        if (ec) {
            log("[ERROR] FileUtils: the working directory is unknown (%s); %s stays relative", ec.message().c_str(),
                folder.c_str());
            return withSlash(folder);
        }
        path = cwd / path;
    }
    // Works on the text alone: "/srv/app/../data" becomes "/srv/data" even if "app" is a link.
    // Nothing has to exist yet.
    std::string text = path.lexically_normal().string();
    return withSlash(text);
}

// An empty variable counts as unset. With no XDG_CACHE_HOME and a HOME of "/home/u" the answer is
// "/home/u/.cache/petcard/"; without HOME it lies under "/tmp/.cache".
std::string defaultWritablePath() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    std::string base;
    if (cache && *cache) {
        base = cache;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home && *home ? home : "/tmp") + "/.cache";
    }
    return absoluteFolder(withSlash(base) + "petcard/");
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    if (!g_fileUtils) g_fileUtils = new FileUtils;
    return g_fileUtils;
}

void FileUtils::destroyInstance() {
    delete g_fileUtils;
    // The null lets the next getInstance build a new object, with default folders and no search
    // paths. Pointers got earlier must not be used after this.
    g_fileUtils = nullptr;
}

FileUtils::FileUtils() {
    resourceRoot_ = absoluteFolder(".");
    writablePath_ = defaultWritablePath();
}

void FileUtils::setResourceRoot(const std::string& folder) { resourceRoot_ = absoluteFolder(folder); }

// Replaces the whole list. Relative folders stay relative here and are joined to the resource root
// at lookup, so a later setResourceRoot moves them as well.
void FileUtils::setSearchPaths(const std::vector<std::string>& folders) {
    searchPaths_.clear();
    for (const auto& f : folders) searchPaths_.push_back(withSlash(f));
}

void FileUtils::addSearchPath(const std::string& folder, bool front) {
    std::string f = withSlash(folder);
    if (front) {
        searchPaths_.insert(searchPaths_.begin(), f);
    } else {
        searchPaths_.push_back(f);
    }
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    // The list answered is never empty, which is what lets fullPathForFilename take its front
    // element.
    if (searchPaths_.empty()) return {resourceRoot_};
    return searchPaths_;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return name;
    if (isAbsolutePath(name)) return name;
    std::vector<std::string> paths = getSearchPaths();
    // Anything but a folder is found (a FIFO in place of a file is then
    // refused by the reader with a line of its own, without blocking here).
    for (const auto& folder : paths) {
        // With the root "/app/", the folder "hd/" and the name "a.png" this tries "/app/hd/a.png";
        // an absolute folder is used without the root.
        std::string candidate = (isAbsolutePath(folder) ? folder : resourceRoot_ + folder) + name;
        struct stat st{};
        if (::stat(candidate.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) return candidate;
    }
    // Not found: the packaged place when the resource root is searched (so a
    // missing data file is reported where it belongs), else the first folder.
    if (std::find(paths.begin(), paths.end(), resourceRoot_) != paths.end()) return resourceRoot_ + name;
    const std::string& first = paths.front();
    return (isAbsolutePath(first) ? first : resourceRoot_ + first) + name;
}

bool FileUtils::isFileExist(const std::string& path) const {
    if (path.empty()) return false;
    std::string full = fullPathForFilename(path);
    struct stat st{};
    // Stricter than the lookup above: a FIFO or device is found there but answers false here.
    return ::stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    if (path.empty()) return false;
    // Folders are looked for under the resource root only; the search paths play no part.
    std::string full = isAbsolutePath(path) ? path : resourceRoot_ + path;
    struct stat st{};
    return ::stat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int FileUtils::openRegularFile(const std::string& fullPath) {
    // Opened without blocking (a FIFO would wait for a writer for ever) and
    // checked on the open descriptor, so what is read is what was checked.
    int fd = ::open(fullPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        log("[ERROR] FileUtils: %s is not a regular file; it is not read", fullPath.c_str());
        return -1;
    }
    int flags = ::fcntl(fd, F_GETFL);
    // Only the open had to be non-blocking. Callers get a descriptor with ordinary blocking reads,
    // which they must close.
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

unsigned char* FileUtils::getFileData(const std::string& path, const char* mode, unsigned long* size) const {
    if (size) *size = 0;
    if (path.empty() || !mode) return nullptr;
    std::string full = fullPathForFilename(path);
    int fd = openRegularFile(full);
    if (fd < 0) return nullptr;
    struct stat st{};
    // The length comes from the open descriptor, not from the path, so a file renamed over the
    // name meanwhile cannot mix one file's size with another's bytes.
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return nullptr;
    }
    unsigned long length = static_cast<unsigned long>(st.st_size);
    // The extra byte also gives an empty file a real buffer, so null still means failure.
    unsigned char* buffer = new unsigned char[length + 1];
    unsigned long read = 0;
    while (read < length) {
        ssize_t n = ::read(fd, buffer + read, length - read);
        // A read broken off by a signal is tried again; this must come before the next test, which
        // would take it for an error.
        if (n < 0 && errno == EINTR) continue;
        // Zero here means the file ended before its stated length; the length check below then
        // rejects it.
        if (n <= 0) break;
        read += static_cast<unsigned long>(n);
    }
    ::close(fd);
    if (read != length) {
        delete[] buffer;
        log("[ERROR] FileUtils: %s could not be read whole", full.c_str());
        return nullptr;
    }
    buffer[length] = 0;  // handy for text readers; not counted in the size
    if (size) *size = length;
    return buffer;
}

bool FileUtils::readFile(const std::string& path, std::string& out) const {
    unsigned long size = 0;
    unsigned char* data = getFileData(path, "rb", &size);
    if (!data) return false;
    // Assigned by size, so zero bytes inside the file are kept. On failure `out` is left as it
    // was.
    out.assign(reinterpret_cast<char*>(data), size);
    delete[] data;
    return true;
}

// The folder is made on request, not when it is set. The path is answered even when that fails, so
// the caller meets the error on opening a file there.
std::string FileUtils::getWritablePath() const {
    if (!makeFolders(writablePath_)) {
        log("[ERROR] cannot create the writable folder %s", writablePath_.c_str());
    }
    return writablePath_;
}

void FileUtils::setWritablePath(const std::string& folder) { writablePath_ = absoluteFolder(folder); }

unsigned char* FileUtils::getFileDataFromZip(const std::string& zipPath, const std::string& entryName,
                                             unsigned long* size) const {
    if (size) *size = 0;
    std::string data;
    if (!ZipFile::readEntry(fullPathForFilename(zipPath), entryName, data)) return nullptr;
    // Copied so that the caller deletes it with delete[], as with getFileData. An empty entry
    // still gives a buffer, not null.
    unsigned char* buffer = new unsigned char[data.size() + 1];
    std::memcpy(buffer, data.data(), data.size());
    buffer[data.size()] = 0;
    if (size) *size = static_cast<unsigned long>(data.size());
    return buffer;
}

bool FileUtils::writeFileAtomically(const std::string& fullPath, const std::string& data) const {
    // The temporary file lies beside the target because a rename cannot cross file systems.
    std::string temporary = fullPath + kTemporarySuffix;
    FILE* f = std::fopen(temporary.c_str(), "wb");
    if (!f) return false;
    size_t toWrite = data.size();
    bool interrupted = false;
    // With a limit of 10, data of 100 bytes stops after 10; a limit equal to or above the size
    // lets the write finish normally.
    if (g_writeInterruption >= 0 && static_cast<unsigned long long>(g_writeInterruption) < toWrite) {
        toWrite = static_cast<size_t>(g_writeInterruption);
        interrupted = true;
    }
    size_t written = std::fwrite(data.data(), 1, toWrite, f);
    // The order matters: fflush hands the stdio buffer to the system and fsync pushes it to the
    // disk, both before the rename. Otherwise a crash could leave the new name on incomplete
    // content.
    bool ok = written == toWrite && std::fflush(f) == 0 && ::fsync(fileno(f)) == 0;
    // fclose stands first so that it runs even after a failed write; its own error counts too.
    ok = std::fclose(f) == 0 && ok;
    if (interrupted) return false;  // the "process" died before the rename
    if (!ok) {
        std::remove(temporary.c_str());
        return false;
    }
    // rename replaces an existing target in one step, so a reader opening the name finds either
    // the old file or the new one.
    if (std::rename(temporary.c_str(), fullPath.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

void FileUtils::setWriteInterruptionForTesting(long long bytes) { g_writeInterruption = bytes; }

}  // namespace eng
