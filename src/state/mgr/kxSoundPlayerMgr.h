#pragma once
// The background music of the game flow: the login music, the main scene's
// and one of three battle tracks, each a row of the CSV sound table, played
// looping when the music switch of the persisted settings is on. Every change
// first stops the music and all effects. Main thread only.
#include "engine/Ref.h"

class kxSoundPlayerMgr : public eng::Ref {
public:
    static constexpr int kBattleMusic = 2070;  // 2070 to 2072
    static constexpr int kMainMusic = 2073;
    static constexpr int kLoginMusic = 2074;

    static kxSoundPlayerMgr* GetInst();
    static void DeleteInst();

    // Stops the music and every effect; then, when the stored music switch is
    // on and the sound table has the id, plays its music looping (the flag is
    // not used).
    void EnableBackGroundMusic(int id, bool loop);
    // The login music (2074).
    void startBackGroundMusic();
    // The main scene's music (2073).
    void mainBackGroundMusic();
    // One of the battle tracks, 2070 to 2072, at random.
    void fireBackGroundMusic();
    // Stops every effect and the music, keeping the music's data.
    void StopMusic();

private:
    kxSoundPlayerMgr() = default;
};
