/*
 * Keeps a list of addresses per class name, so that what is still listed can be counted as alive.
 * Adding, removing and counting hold one mutex around the shared registry.
 */
#include "base/utils/AllocChecker.h"

#include <algorithm>
#include <mutex>

namespace {
std::mutex& registryMutex() {
    static std::mutex* m = new std::mutex;  // exists before any first call, never destroyed
    return *m;
}
}  // namespace

// Does not lock: its callers here may already hold the mutex, which cannot be locked twice by one
// thread.
AllocChecker::Registry& AllocChecker::getDictionary() {
    static Registry* registry = new Registry;
    return *registry;
}

void AllocChecker::AllocObject(const std::string& className, const void* address) {
    std::lock_guard<std::mutex> lock(registryMutex());
    getDictionary()[className].push_back(address);
}

void AllocChecker::ReleaseObject(const std::string& className, const void* address) {
    std::lock_guard<std::mutex> lock(registryMutex());
    Registry& registry = getDictionary();
    auto entry = registry.find(className);
    // An unknown class or address is ignored.
    if (entry == registry.end()) return;
    auto& list = entry->second;
    auto it = std::find(list.begin(), list.end(), address);
    if (it != list.end()) list.erase(it);
    if (list.empty()) registry.erase(entry);
}

int AllocChecker::ShowAllocObjects() {
    std::lock_guard<std::mutex> lock(registryMutex());
    size_t n = 0;
    // An address registered twice counts twice.
    for (const auto& kv : getDictionary()) n += kv.second.size();
    return static_cast<int>(n);
}

void AllocChecker::Shutdown() { getDictionary().clear(); }
