#pragma once
// The application key and channel name given to the analytics kit at start-up.
#include <string>

// The key: 32 upper-case hexadecimal digits. It is a setting: the environment
// variable PETCARD_ANALYTICS_KEY when it holds a key of that form, else the
// key the build was configured with.
std::string AnalyticsApplicationKey();
// Whether a text has the form of an application key.
bool IsAnalyticsKeyForm(const std::string& text);

constexpr const char* kAnalyticsChannel = "app Store";
