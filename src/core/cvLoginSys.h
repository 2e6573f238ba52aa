#pragma once
// The facade between the account screens and the network for everything
// before the main scene. All members are static.
#include "core/ServerInfo.h"

namespace eng {
class Array;
}

class cvLoginSys {
public:
    // Builds the server list from the server-list table (ids 1 to its record count).
    static void initSeverList();
    // The first entry with that xml id, or null.
    static ServerInfo* GetServerInfoById(int xmlId);
    // Sends the role-list request with the game world's login account id.
    static void doAcquireCharacterList();

    // The server-time offset: server time minus local time at the login reply, in seconds.
    static int GetTimeServerCutSysTime() { return Xctiem; }

    static bool m_Quit_start;
    static bool m_IsDownRes;
    static int mCurrentSelectedSever;
    static eng::Array* mSeverList;
    // The role being selected.
    static int mSelRoleId;
    static int Xctiem;
};
