#pragma once
// What the settings screen and the GM console ask of the settings actions:
// the change of role and the console's command. The home screen's library
// registers the answer at static initialisation; without one nothing happens.
#include <string>

class kxSystemMenuSettingsPort {
public:
    virtual ~kxSystemMenuSettingsPort() = default;

    virtual void ChangeRole() {}
    virtual void ExecuteCmd(const std::string& /*command*/) {}

    // Not owned; null restores the do-nothing answer.
    static void Register(kxSystemMenuSettingsPort* port);
    // The registered answer, or the do-nothing one; never null.
    static kxSystemMenuSettingsPort* Get();
};
