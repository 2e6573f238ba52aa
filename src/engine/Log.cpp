#include "engine/Log.h"

#include <sys/stat.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

namespace eng {
namespace {

struct LogState {
    std::mutex mutex;
    LogSink sink;
    bool echo = false;
};

LogState& state() {
    static LogState* s = new LogState;  // never destroyed: threads may log during exit
    return *s;
}

void emit(const std::string& line) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.sink || s.echo) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    if (s.sink) s.sink(line);
}

bool startsWith(const char* text, const std::string& prefix) {
    return std::strncmp(text, prefix.c_str(), prefix.size()) == 0;
}

std::string withoutTrailingSlash(const char* path) {
    std::string text = path ? path : "";
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

// The source folder as a path from the deepest folder it shares with the
// build folder: what a path relative to the build names after its "../"
// climbs. Empty when the build folder is inside the source folder
// (<repository>/build: "../../src/x.cpp"); "wt/house" for /work/wt/house
// built in /work/build ("../../wt/house/src/x.cpp").
std::string sourceBelowSharedFolder(const std::string& source, const std::string& binary) {
    if (binary == source || startsWith(binary.c_str(), source + "/")) return "";
    size_t shared = 0;  // the length of the leading folders both paths have, with their '/'
    for (size_t i = 0; i < source.size() && i < binary.size() && source[i] == binary[i]; ++i) {
        if (source[i] == '/') shared = i + 1;
    }
    if (startsWith(source.c_str(), binary + "/")) shared = binary.size() + 1;
    return source.substr(shared);
}

// The number of '/'-separated pieces of `path` (empty ones not counted).
size_t pieceCount(const char* path) {
    size_t count = 0;
    for (const char* at = path; *at;) {
        const char* end = std::strchr(at, '/');
        if (!end) end = at + std::strlen(at);
        if (end != at) ++count;
        at = *end ? end + 1 : end;
    }
    return count;
}

// For a build folder inside the repository (or the repository itself): whether
// a path that climbs `climbs` folders out of the folder the compiler ran in,
// then names `name`, names a file of the repository. That folder is the build
// folder or one of its folders mirroring the repository's folder whose list
// names the file, so a file of the repository is reached by climbing out of
// the build folder and then at most as many folders as the file lies deep; a
// path climbing further leaves the repository, unless the repository on this
// machine holds the name (a header, named from the folder of a deeper file
// that includes it).
bool climbsStayInside(size_t climbs, const char* name, const std::string& source, const std::string& binary) {
    const size_t buildDepth = binary.size() > source.size() ? pieceCount(binary.c_str() + source.size()) : 0;
    const size_t pieces = pieceCount(name);
    const size_t nameFolders = pieces > 0 ? pieces - 1 : 0;
    if (climbs <= buildDepth + nameFolders) return true;
    struct stat held;
    return ::stat((source + "/" + name).c_str(), &held) == 0;
}

}  // namespace

const char* sourceName(const char* file, const char* sourceDir, const char* binaryDir) {
    if (!file) return "?";
    const std::string source = withoutTrailingSlash(sourceDir);
    if (!source.empty() && startsWith(file, source + "/")) return file + source.size() + 1;
    const char* name = file;
    size_t climbs = 0;
    for (;;) {
        if (std::strncmp(name, "./", 2) == 0) {
            name += 2;
        } else if (std::strncmp(name, "../", 3) == 0) {
            name += 3;
            ++climbs;
        } else {
            break;
        }
    }
    if (climbs == 0 || source.empty()) return name;
    const std::string binary = withoutTrailingSlash(binaryDir);
    const std::string below = sourceBelowSharedFolder(source, binary);
    if (!below.empty()) return startsWith(name, below + "/") ? name + below.size() + 1 : file;
    return climbsStayInside(climbs, name, source, binary) ? name : file;
}

const char* sourceName(const char* file) {
    // The folders this build was configured with (src/engine/CMakeLists.txt).
    return sourceName(file, ENG_SOURCE_DIR, ENG_BINARY_DIR);
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (needed > 0) {
        std::vector<char> buffer(static_cast<size_t>(needed) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        line.assign(buffer.data(), static_cast<size_t>(needed));
    }
    va_end(args);
    while (!line.empty() && line.back() == '\n') line.pop_back();
    emit(line);
}

void assertLog(const char* file, const char* function, int line, const std::string& message) {
    log("[ASSERT] %s (%s:%d %s)", message.c_str(), sourceName(file), line, function ? function : "?");
}

void setLogSink(LogSink sink) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.sink = std::move(sink);
}

void setLogEcho(bool toStandardError) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.echo = toStandardError;
}

}  // namespace eng
