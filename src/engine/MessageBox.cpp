/*
 * Logs each message box and stores it in a bounded record, with one mutex guarding every access to
 * that record.
 */
#include "engine/MessageBox.h"

#include <mutex>

#include "engine/BoundedRecord.h"
#include "engine/Log.h"

namespace eng {
namespace {

std::mutex& boxMutex() {
    // Allocated on first use and not deleted, so it can still be used while static objects are
    // being destroyed.
    static std::mutex* m = new std::mutex;
    return *m;
}

constexpr size_t kKeptBoxes = 10000;

BoundedRecord<MessageBoxRecord>& boxes() {
    static BoundedRecord<MessageBoxRecord>* b = new BoundedRecord<MessageBoxRecord>(kKeptBoxes);
    return *b;
}

}  // namespace

void MessageBox(const std::string& text, const std::string& title) {
    log("[MessageBox] %s: %s", title.c_str(), text.c_str());
    std::lock_guard<std::mutex> lock(boxMutex());
    boxes().push(MessageBoxRecord{text, title});
}

std::vector<MessageBoxRecord> shownMessageBoxes() {
    std::lock_guard<std::mutex> lock(boxMutex());
    // The returned vector is built before the lock is released.
    return boxes().entries();
}

void clearShownMessageBoxes() {
    std::lock_guard<std::mutex> lock(boxMutex());
    boxes().clear();
}

}  // namespace eng
