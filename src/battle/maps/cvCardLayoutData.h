#pragma once
// The formation data of the battle line-up screen.

class cvCardLayoutData {
public:
    static cvCardLayoutData* GetIns();
    // Deletes the singleton when it exists and forgets it.
    static void DestroyIns();
    static bool HasIns();
    virtual ~cvCardLayoutData() = default;

protected:
    cvCardLayoutData() = default;
};
