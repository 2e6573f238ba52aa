#pragma once
// Background music by stage and battle.

class kxSoundPlayerMgr {
public:
    static kxSoundPlayerMgr* GetInst();
    static void DeleteInst();

    // The login music.
    void startBackGroundMusic();
    // The main scene's music.
    void mainBackGroundMusic();
    // One of the battle tracks.
    void fireBackGroundMusic();

private:
    kxSoundPlayerMgr() = default;
};
