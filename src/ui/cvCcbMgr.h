#pragma once
// The screen layout registry: which layout file each screen class is read
// from. Filled once at static initialisation, read-only afterwards; a later
// entry for the same class replaces the earlier one.
namespace eng {
class Dictionary;
}

class cvCcbMgr {
public:
    // A new registry, filled.
    static cvCcbMgr* CreateCcbMgr();
    // Deletes the registry (shut-down) and clears `mCcbMgr`.
    static void DeleteInstance();

    void Init();
    void SetPath();
    // The layout path of a class name (owned by the registry, valid while it
    // lives), or null when the name is not registered.
    const char* GetPath(const char* name) const;
    unsigned int GetEntryCount() const;
    // GetPath of the registry, or null when there is none (after shut-down).
    static const char* PathOf(const char* name) { return mCcbMgr ? mCcbMgr->GetPath(name) : nullptr; }

    static cvCcbMgr* mCcbMgr;

    ~cvCcbMgr();

private:
    cvCcbMgr();

    eng::Dictionary* mPaths;
};
