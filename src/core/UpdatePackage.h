#pragma once
// Static calls into the app's Java side for the client package: the install
// prompt, the installed version and the package download. Each looks its
// static method up and logs whether it was found and called.
#include <string>

class UpdatePackage {
public:
    static constexpr const char* kActivityClass = "com/tarnel/corvel/mireva";
    static constexpr const char* kChannelActivityClass = "com/tarnel/corvel/uc/mireva";

    // Asks the Java side to prompt the install; false when it has no such method.
    static bool promptedInstat(const std::string& text);
    // The installed package's version; 0 when the Java side has no such method.
    static int getVersion();
    // Hands the package address to the channel build's download; false when
    // the Java side has no such method.
    static bool showDownLoad(const std::string& url);
};

// The payment order's hand-over to the Java side.
class AndroidAlipayOrder {
public:
    // False when the Java side has no such method.
    static bool onPayByAndroid(const std::string& order);
};
