#pragma once
// A registry of live objects by class name, for hunting leaks. Any thread may
// register, remove and count; `Shutdown` is for the end of the process.
#include <map>
#include <string>
#include <vector>

class AllocChecker {
public:
    using Registry = std::map<std::string, std::vector<const void*>>;

    static void AllocObject(const std::string& className, const void* address);
    // Removes the first occurrence of the address; an emptied class entry goes away.
    static void ReleaseObject(const std::string& className, const void* address);
    // Registered addresses over all classes.
    static int ShowAllocObjects();
    static void Shutdown();
    static Registry& getDictionary();
};
