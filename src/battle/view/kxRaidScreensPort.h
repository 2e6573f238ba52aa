#pragma once
// What the battle facade asks of the grain-cart raid's team match screen:
// open it, and show an opponent pet on it when it is open. The raid registers
// the answer at static initialisation; without one every call does nothing.
class cvPet;

class kxRaidScreensPort {
public:
    virtual ~kxRaidScreensPort() = default;

    virtual void OpenMatchLayer() {}
    virtual void ShowMatchOpponent(cvPet* /*pet*/) {}

    // Not owned; null restores the do-nothing answer.
    static void Register(kxRaidScreensPort* port);
    // The registered answer, or the do-nothing one; never null.
    static kxRaidScreensPort* Get();
};
