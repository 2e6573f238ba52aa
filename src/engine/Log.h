#pragma once
// The engine's log: one printf-style line per call, written to standard error
// (the phone's system log in a real build). Callers put their own level tag
// ("[INFO]", "[ERROR]") at the start of the text. Safe to call from any thread.
#include <functional>
#include <string>

namespace eng {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The name inside the repository of a source file as the compiler named it
// (__FILE__), the same however the build was called: "src/base/x.cpp" for
// "/path/of/the/repository/src/base/x.cpp", for the "../../src/base/x.cpp" a
// compiler cache that shares between checkouts passes, and for "src/base/x.cpp"
// itself. A file outside the repository keeps its name, a relative one too:
// from a build folder inside the repository, a path is taken to climb out of
// it when it climbs further than out of the build folder and down to the
// file's own folder, unless the repository here holds that name. Null gives
// "?". The answer points into `file`. Every log line that names a source file names it
// through this.
const char* sourceName(const char* file);
// The same for the repository at `sourceDir` built in `binaryDir` (absolute
// paths); sourceName(file) passes this build's own.
const char* sourceName(const char* file, const char* sourceDir, const char* binaryDir);

// Records a failed expectation of the program (a layout member of the wrong
// kind, a missing widget) and goes on: it never aborts.
void assertLog(const char* file, const char* function, int line, const std::string& message);

// Where log lines go. The default sink writes to standard error. A sink
// receives each line without its trailing newline.
using LogSink = std::function<void(const std::string& line)>;
void setLogSink(LogSink sink);       // null restores the default sink
void setLogEcho(bool toStandardError); // also write lines to standard error while a sink is set

}  // namespace eng

#define ENG_ASSERT_LOG(message) ::eng::assertLog(__FILE__, __func__, __LINE__, (message))
