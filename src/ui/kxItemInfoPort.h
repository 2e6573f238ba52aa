#pragma once
// What the battle, map and home screens ask of the bag's screens: open the
// item information popup (`cvItemInfoPanel`) on a goods or equipment id. The
// bag registers the answer at static initialisation; without one nothing
// opens.
class kxItemInfoPort {
public:
    virtual ~kxItemInfoPort() = default;

    virtual void ShowItemInfo(int /*itemId*/) {}

    // Not owned; null restores the do-nothing answer.
    static void Register(kxItemInfoPort* port);
    // The registered answer, or the do-nothing one; never null.
    static kxItemInfoPort* Get();
};
