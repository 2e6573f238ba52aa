#pragma once
// The engine's log: one printf-style line per call, written to standard error
// (the phone's system log in a real build). Callers put their own level tag
// ("[INFO]", "[ERROR]") at the start of the text. Safe to call from any thread.
#include <functional>
#include <string>

namespace eng {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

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
