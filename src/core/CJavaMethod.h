#pragma once
// Calls into the app's Java side: the installed package version and the
// package update download. Without a Java side the version is 0 and the
// update does nothing.

class CJavaMethod {
public:
    // The version number of the installed client package; 0 when the Java
    // side has no "getVersion" method.
    static int mmGetVersion();
    // Asks the Java side to download and install the package at `url`.
    static void mmUpdateVersion(const char* url);

    static constexpr const char* kActivityClass = "com/tarnel/corvel/mireva";
};
