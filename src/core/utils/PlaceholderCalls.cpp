/*
 * Keeps a bounded list of names in call order behind one mutex, which each public function locks
 * first because calls() does no locking itself.
 */
#include "core/utils/PlaceholderCalls.h"

#include <algorithm>
#include <deque>
#include <mutex>

namespace {
std::mutex g_mutex;
std::deque<std::string>& calls() {
    // Never deleted, so the list stays valid even while other static objects are destroyed at
    // exit.
    static std::deque<std::string>* c = new std::deque<std::string>;
    return *c;
}
constexpr size_t kKept = 10000;
}  // namespace

void RecordPlaceholderCall(const std::string& name) {
    std::lock_guard<std::mutex> lock(g_mutex);
    // Once 10000 names are held the oldest one goes, so PlaceholderCallCount counts just the names
    // still kept.
    if (calls().size() >= kKept) calls().pop_front();
    calls().push_back(name);
}

std::vector<std::string> PlaceholderCalls() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return std::vector<std::string>(calls().begin(), calls().end());
}

int PlaceholderCallCount(const std::string& name) {
    std::lock_guard<std::mutex> lock(g_mutex);
    return static_cast<int>(std::count(calls().begin(), calls().end(), name));
}

void ClearPlaceholderCalls() {
    std::lock_guard<std::mutex> lock(g_mutex);
    calls().clear();
}
