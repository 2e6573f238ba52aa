#pragma once
// Loading of the battle's resources, one file a frame.

class kxResMgr {
public:
    static kxResMgr* SharedResourceManager();
    // Does nothing: the instance lives for the process.
    static void PurgeSharedResourceManager();

    // Starts loading the resources of the battle being prepared.
    void LoadResource();
    // Hands the next file to the engine's asynchronous loader.
    void LoadJsonResourceFile();
    // True once the battle's files are loaded.
    bool IsAsyncLoadEnd();
    // The per-frame step of the battle.
    void Update();

private:
    kxResMgr() = default;
};
