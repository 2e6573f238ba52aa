/*
 * Looks up a Java method by class, name and signature on each call, then invokes it through the
 * returned pointer; a failed lookup is logged and yields 0 or no action.
 */
#include "core/CJavaMethod.h"

#include "engine/Log.h"
#include "platform/JavaBridge.h"

int CJavaMethod::mmGetVersion() {
    // The JNI signature "()I" means no arguments and an int result, and has to match the Java
    // declaration.
    const auto* method = platform::JavaBridge::FindIntMethod(kActivityClass, "getVersion", "()I");
    if (!method) {
        eng::log("[INFO] getVersion not found on %s", kActivityClass);
        return 0;
    }
    int version = (*method)();
    eng::log("[INFO] getVersion answered %d", version);
    return version;
}

void CJavaMethod::mmUpdateVersion(const char* url) {
    const auto* method =
        platform::JavaBridge::FindStringVoidMethod(kActivityClass, "showDownLoad", "(Ljava/lang/String;)V");
    if (!method) {
        eng::log("[INFO] showDownLoad not found on %s", kActivityClass);
        return;
    }
    (*method)(url ? url : "");
    eng::log("[INFO] showDownLoad called");
}
