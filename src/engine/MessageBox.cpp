#include "engine/MessageBox.h"

#include <mutex>

#include "engine/Log.h"

namespace eng {
namespace {

std::mutex& boxMutex() {
    static std::mutex* m = new std::mutex;
    return *m;
}

std::vector<MessageBoxRecord>& boxes() {
    static std::vector<MessageBoxRecord>* b = new std::vector<MessageBoxRecord>;
    return *b;
}

constexpr size_t kKeptBoxes = 10000;

}  // namespace

void MessageBox(const std::string& text, const std::string& title) {
    log("[MessageBox] %s: %s", title.c_str(), text.c_str());
    std::lock_guard<std::mutex> lock(boxMutex());
    if (boxes().size() >= kKeptBoxes) boxes().erase(boxes().begin());
    boxes().push_back(MessageBoxRecord{text, title});
}

std::vector<MessageBoxRecord> shownMessageBoxes() {
    std::lock_guard<std::mutex> lock(boxMutex());
    return boxes();
}

void clearShownMessageBoxes() {
    std::lock_guard<std::mutex> lock(boxMutex());
    boxes().clear();
}

}  // namespace eng
