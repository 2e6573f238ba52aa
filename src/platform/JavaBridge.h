#pragma once
// Stand-in for the app's Java side, reached from native code by looking up
// static methods of its classes by class path, name and signature. On this
// machine there is no Java side: every lookup fails unless a test has
// registered the method.
#include <functional>
#include <string>

namespace platform {

class JavaBridge {
public:
    // "()I"
    using IntMethod = std::function<int()>;
    // "(Ljava/lang/String;)V"
    using StringVoidMethod = std::function<void(const std::string&)>;

    static void RegisterStaticMethod(const std::string& classPath, const std::string& name,
                                     const std::string& signature, IntMethod method);
    static void RegisterStaticMethod(const std::string& classPath, const std::string& name,
                                     const std::string& signature, StringVoidMethod method);
    static void UnregisterAll();

    // Null when the class has no such static method.
    static const IntMethod* FindIntMethod(const std::string& classPath, const std::string& name,
                                          const std::string& signature);
    static const StringVoidMethod* FindStringVoidMethod(const std::string& classPath, const std::string& name,
                                                        const std::string& signature);
};

}  // namespace platform
