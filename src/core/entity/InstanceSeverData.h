#pragma once
// The player's chapter progress as the server reports it.

class InstanceSeverData {
public:
    static InstanceSeverData* GetInst();
    // Deletes the store and clears its pointer.
    static void DeleteInst();
    static bool HasInst();

private:
    InstanceSeverData() = default;
};
