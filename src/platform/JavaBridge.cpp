/*
 * Keeps two tables of registered functions, one per signature shape, keyed by class path, method
 * name and signature together. Registering fills a table, the matching Find method looks in that
 * table alone, and UnregisterAll empties both.
 */
#include "platform/JavaBridge.h"

#include <map>
#include <tuple>

namespace platform {
namespace {

using Key = std::tuple<std::string, std::string, std::string>;

std::map<Key, JavaBridge::IntMethod>& intMethods() {
    static std::map<Key, JavaBridge::IntMethod> m;
    return m;
}

std::map<Key, JavaBridge::StringVoidMethod>& stringVoidMethods() {
    static std::map<Key, JavaBridge::StringVoidMethod> m;
    return m;
}

}  // namespace

void JavaBridge::RegisterStaticMethod(const std::string& classPath, const std::string& name,
                                      const std::string& signature, IntMethod method) {
    // Registering the same key again replaces the earlier function. The overload picks the table
    // from the callable's type; the signature text is only part of the key and is not checked
    // against that type.
    intMethods()[Key(classPath, name, signature)] = std::move(method);
}

void JavaBridge::RegisterStaticMethod(const std::string& classPath, const std::string& name,
                                      const std::string& signature, StringVoidMethod method) {
    stringVoidMethods()[Key(classPath, name, signature)] = std::move(method);
}

void JavaBridge::UnregisterAll() {
    intMethods().clear();
    stringVoidMethods().clear();
}

const JavaBridge::IntMethod* JavaBridge::FindIntMethod(const std::string& classPath, const std::string& name,
                                                       const std::string& signature) {
    auto it = intMethods().find(Key(classPath, name, signature));
    // Points into the map itself. Other registrations leave the pointer valid, but UnregisterAll
    // ends its life, so callers should look the method up again rather than keep it.
    return it == intMethods().end() ? nullptr : &it->second;
}

const JavaBridge::StringVoidMethod* JavaBridge::FindStringVoidMethod(const std::string& classPath,
                                                                     const std::string& name,
                                                                     const std::string& signature) {
    auto it = stringVoidMethods().find(Key(classPath, name, signature));
    return it == stringVoidMethods().end() ? nullptr : &it->second;
}

}  // namespace platform
