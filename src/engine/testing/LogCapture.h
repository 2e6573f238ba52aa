#pragma once
// Captures the engine's log lines while it lives.
#include <mutex>
#include <string>
#include <vector>

namespace eng {
namespace testing {

class LogCapture {
public:
    // With `echo`, captured lines still go to standard error.
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    // Lines that contain `text`.
    size_t count(const std::string& text) const;
    bool contains(const std::string& text) const { return count(text) > 0; }
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace testing
}  // namespace eng
