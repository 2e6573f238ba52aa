/*
 * Collects log lines through a sink that appends to this object, with a mutex guarding the list
 * against threads that log while a test reads.
 */
#include "engine/testing/LogCapture.h"

#include "engine/Log.h"

namespace eng {
namespace testing {

LogCapture::LogCapture(bool echo) {
    setLogEcho(echo);
    setLogSink([this](const std::string& line) {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.push_back(line);
    });
}

LogCapture::~LogCapture() {
    // The sink holds `this`, so it is taken out before the members are destroyed.
    setLogSink(nullptr);
    setLogEcho(false);
}

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
}

size_t LogCapture::count(const std::string& text) const {
    std::lock_guard<std::mutex> lock(mutex_);
    size_t n = 0;
    for (const auto& l : lines_) {
        // A line counts once, however often it contains the text.
        if (l.find(text) != std::string::npos) ++n;
    }
    return n;
}

void LogCapture::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.clear();
}

}  // namespace testing
}  // namespace eng
