/*
 * Finds static Java methods by class path, name and JNI signature, calls the ones it finds and
 * logs either outcome. The text calls share one helper, and their result says only that the method
 * was found and called, not what the Java side did with the text. The version query has its own
 * lookup because it returns an int.
 */
#include "core/UpdatePackage.h"

#include "engine/Log.h"
#include "platform/JavaBridge.h"

namespace {

constexpr const char* kStringVoid = "(Ljava/lang/String;)V";

// Calls the static "(Ljava/lang/String;)V" method with the text (the phone
// passes it as a new Java string, released after the call).
bool callWithText(const char* classPath, const char* method, const std::string& text) {
    const auto* found = platform::JavaBridge::FindStringVoidMethod(classPath, method, kStringVoid);
    if (!found) {
        eng::log("[WARN] %s of %s not found: nothing called", method, classPath);
        return false;
    }
    (*found)(text);
    eng::log("[INFO] %s of %s called: success", method, classPath);
    return true;
}

}  // namespace

bool UpdatePackage::promptedInstat(const std::string& text) {
    return callWithText(kActivityClass, "promptedInstat", text);
}

// A Java method that itself answers 0 gives the same result as a missing one; only the log line
// tells the two apart.
int UpdatePackage::getVersion() {
    const auto* found = platform::JavaBridge::FindIntMethod(kActivityClass, "getVersion", "()I");
    if (!found) {
        eng::log("[WARN] getVersion of %s not found: version 0", kActivityClass);
        return 0;
    }
    const int version = (*found)();
    eng::log("[INFO] getVersion of %s called: success", kActivityClass);
    return version;
}

bool UpdatePackage::showDownLoad(const std::string& url) {
    return callWithText(kChannelActivityClass, "showDownLoad", url);
}

bool AndroidAlipayOrder::onPayByAndroid(const std::string& order) {
    return callWithText(UpdatePackage::kActivityClass, "onPayByAndroid", order);
}
