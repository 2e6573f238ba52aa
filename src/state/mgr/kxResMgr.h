#pragma once
// Loads the armature files a battle needs ahead of use, one file at a time,
// in list order, through the engine's asynchronous armature loader: all of
// them while the loading stage runs before a battle (the monsters, their
// skills, their common effects, then the hit-frame file), and the next
// round's monsters while a battle moves on. Also offers texture loading from
// a sheet's name and the lookup of skill effect animations. Main thread only;
// the engine calls back on the main thread too. One instance, for the process.
//
// A file whose load has not completed after kLoadTimeoutMs of wall time is
// given up (with a log line naming it) and counted as done, so a load always
// ends; its late completion is then ignored.
#include <set>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace eng {
class Animation;
}

class kxResMgr : public eng::Ref {
public:
    static constexpr const char* kHitFrameFile = "img/s_ui/hit_frame_ani/hit_frame_ani.ExportJson";
    static constexpr long long kLoadTimeoutMs = 10000;
    // The animation index (0 to 8) of each of the 16 directions.
    static const int kDirectionToAnimation[16];

    static kxResMgr* SharedResourceManager();
    // Does nothing: the instance lives for the process.
    static void PurgeSharedResourceManager() {}

    // Starts the load of the battle's armature files (the loading stage); answers true.
    bool LoadResource();
    // Builds the battle's load list and hands its first file to the loader.
    void AddJsonFile();
    // Hands the next file to the loader unless one is still loading (or
    // gives the loading one up after the time-out); answers 0.
    int LoadJsonResourceFile();
    // True when every file of the current load is done and there was at least one.
    bool IsAsyncLoadEnd() const;

    // Starts the next round's load: the monsters of round (current round + 1).
    void LoadRes();
    int LoadJsonResourceFileForNextRound();
    // The battle stage's step: while a next-round load runs, hands its next
    // file; once it has ended (at once when it has no file), the current map
    // goes to its next round.
    void Update();
    bool IsNextRoundLoading() const { return mNextRoundLoading; }

    // Completion callbacks: each counts one load done.
    void OnJsonLoadedCallback(float share);
    void OnNextRoundLoadedCallback(float share);
    void OnPngLoadedCallback(eng::Ref* texture);

    // The picture of a sheet ("x.plist" gives "x.png"), loaded asynchronously
    // (counted in the total) or at once; false for a name without ".plist".
    bool LoadPngTextureFromPlistFileAsync(const std::string& plist);
    bool LoadPngTextureFromPlistFile(const std::string& plist);
    // Adds the frames of every sheet of the sprite-sheet set; answers true.
    bool LoadAllAnimation();

    // The cached animation "skillgxId_<effect>_<index>" of an effect for a
    // direction 0 to 15 (its animation index); null for another direction or
    // when it is not cached.
    eng::Animation* GetSkillEffectAnimation(int effectId, int direction);
    eng::Animation* LoadEffectResource([[maybe_unused]] int effectId) {
        return nullptr;
    }
    bool LoadSkillEffectAnimation([[maybe_unused]] int effectId) {
        return true;
    }
    bool ParseMonsterSkillListByID([[maybe_unused]] const std::vector<int>& ids) {
        return true;
    }
    bool ParseEffectListByID([[maybe_unused]] const std::set<int>& ids) {
        return true;
    }
    void FindActorResList() {}

    // Whether the engine's file utilities find the file.
    bool IsFileExists(const char* path) const;
    // Empties the seven file sets and the two id sets.
    void CleanupResourceTraceList();

    const std::vector<std::string>& GetFilesToLoad() const { return mFilesToLoad; }
    int GetTotal() const { return mTotal; }
    int GetLoaded() const { return mLoaded; }
    int GetLastRequested() const { return mLastRequested; }
    std::set<std::string>& GetSpriteSheets() { return mSpriteSheets; }

private:
    kxResMgr() = default;
    class LoadTicket;
    // Hands the next file when one is due; `nextRound` picks the callback.
    void RequestNextFile(bool nextRound);
    // A ticket's load completed: counted when it is the one in flight.
    void OnTicketDone(LoadTicket* ticket, float share);
    // Gives the file in flight up once it has waited too long.
    void GiveUpStalledFile();
    static std::string PngOfPlist(const std::string& plist);

    std::set<std::string> mTraceSet1;
    std::set<std::string> mTraceSet2;
    std::set<std::string> mMonsterFiles;
    std::set<std::string> mMonsterSkillFiles;
    std::set<std::string> mCommonSkillFiles;
    std::set<std::string> mTraceSet6;
    std::set<std::string> mTraceSet7;
    std::set<std::string> mSpriteSheets;
    std::vector<std::string> mFilesToLoad;
    std::set<int> mIdSet1;
    std::set<int> mIdSet2;
    int mTotal = 0;
    int mLoaded = 0;
    int mLastRequested = -1;
    bool mNextRoundLoading = false;

    LoadTicket* mInFlight = nullptr;  // retained while its file loads
    long long mRequestedAtMs = 0;  // steady milliseconds: the wall clock may be set meanwhile
};
