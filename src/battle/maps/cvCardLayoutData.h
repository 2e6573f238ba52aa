#pragma once
// The formation data of the battle line-up screen.

class cvCardLayoutData {
public:
    static cvCardLayoutData* GetIns();
    // Deletes the singleton when it exists and forgets it.
    static void DestroyIns();
    static bool HasIns();
    // The answer to a formation change: when it succeeded and the formation
    // screen is open, the pet goes into the cell of its formation position
    // and the formation is redrawn.
    void SetChangePet(bool ok, int petId);
    virtual ~cvCardLayoutData() = default;

protected:
    cvCardLayoutData() = default;
};
