#pragma once
// The battle request and result facade.

class cvBattleSys {
public:
    // Refreshes the anger bar of the open battle screen.
    static void RefreshUI();
};
