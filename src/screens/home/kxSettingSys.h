#pragma once
// The actions of the settings screen and the GM console. All static.
#include <string>

class kxSettingSys {
public:
    // Back to the role list: requests the role-list stage and lets the
    // current map go.
    static void DoChangeRole();
    // The GM console's command: nothing is sent to the server, whatever the text.
    static void DoExecuteCmd(const std::string& command);
    // Closes the open GM console.
    static void ExecuteCmdResponse();
};
