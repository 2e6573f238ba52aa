#pragma once
// The actions behind the settings screen's change-role button and the GM
// console. All static; no state of their own.
#include <string>

class kxSettingSys {
public:
    // Back to the role list: requests the role-list stage and lets the
    // current map go.
    static void DoChangeRole();
    // The GM console's command: the game defines no request for it, so
    // nothing is sent, whatever the text; the log says so.
    static void DoExecuteCmd(const std::string& command);
    // Closes the open GM console, if any.
    static void ExecuteCmdResponse();
};
