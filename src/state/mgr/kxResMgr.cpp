/*
 * Loads the armature files of a battle one at a time, and finds pictures and skill animations on
 * request. LoadResource collects file sets for the battle mode and AddJsonFile joins them into a
 * queue; LoadRes builds a queue for the next round instead. Both share the queue, the counters and
 * the single ticket in flight, so starting one replaces the other. A completion only raises
 * mLoaded: the next file is requested when LoadJsonResourceFile or Update is called again, so
 * these must be called repeatedly until the load ends.
 */
#include "state/mgr/kxResMgr.h"

#include <cstdio>

#include "engine/AnimationCache.h"
#include "engine/ArmatureDataManager.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/SteadyClock.h"
#include "engine/TextureCache.h"
#include "flow/GameWorld.h"
#include "state/mgr/kxBattleResourcePort.h"

namespace {

kxResMgr* g_manager = nullptr;

}  // namespace

const int kxResMgr::kDirectionToAnimation[16] = {4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 7, 6, 5};

// The engine's callback target of one file's load: it knows which request it
// answers, so a completion that comes after its file was given up, or after
// a new load began, is told apart from the one awaited.
class kxResMgr::LoadTicket : public eng::Ref {
public:
    LoadTicket(kxResMgr* manager, std::string file, bool nextRound)
        : mManager(manager), mFile(std::move(file)), mNextRound(nextRound) {}
    void Done(float share) { mManager->OnTicketDone(this, share); }
    const std::string& File() const { return mFile; }
    bool NextRound() const { return mNextRound; }

private:
    kxResMgr* mManager;
    std::string mFile;
    bool mNextRound;
};

kxResMgr* kxResMgr::SharedResourceManager() {
    if (!g_manager) g_manager = new kxResMgr;
    return g_manager;
}

bool kxResMgr::LoadResource() {
    // The port adds to the sets it is given, so files of the previous battle would be loaded again
    // without this.
    CleanupResourceTraceList();
    GameWorld* world = GameWorld::GetInst();
    kxBattleResourcePort* map = kxBattleResourcePort::Get();
    // The first mode that matches decides. Only the PVE and guide branches collect skill files,
    // and with no match the queue holds just the hit frame file.
    if (world->ISPVE()) {
        map->GetMonsterResoursePVE(mMonsterFiles);
        map->GetMonsterSkillsResoursePVE(mMonsterSkillFiles);
        map->GetMonsterCommonSkillsResoursePVE(mCommonSkillFiles);
    } else if (world->IsLC()) {
        map->GetMonsterResoursLC(mMonsterFiles);
        map->GetMonsterCommonSkillsResourseLC(mCommonSkillFiles);
    } else if (world->IsLCTeam()) {
        map->GetMonsterResoursLCTeam(mMonsterFiles);
        map->GetMonsterCommonSkillsResourseLCTeam(mCommonSkillFiles);
    } else if (world->IsGuide()) {
        map->GetMonsterResourseGuide(mMonsterFiles);
        map->GetMonsterSkillsResourseForGuide(mMonsterSkillFiles);
        map->GetMonsterCommonSkillsResourseGuide(mCommonSkillFiles);
    } else if (world->IsPVP()) {
        map->GetMonsterResoursePVP(mMonsterFiles);
        map->GetMonsterCommonSkillsResoursePVP(mCommonSkillFiles);
    }
    AddJsonFile();
    return true;
}

void kxResMgr::AddJsonFile() {
    mTotal = 0;
    // The value -1 differs from mLoaded at 0, which lets the first request through.
    mLastRequested = -1;
    mLoaded = 0;
    // Dropping the ticket makes a late completion of the earlier load fail the comparison in
    // OnTicketDone, so it can't count toward this one.
    eng::releaseAndClear(mInFlight);
    mFilesToLoad.assign(mMonsterFiles.begin(), mMonsterFiles.end());
    mFilesToLoad.insert(mFilesToLoad.end(), mMonsterSkillFiles.begin(), mMonsterSkillFiles.end());
    mFilesToLoad.insert(mFilesToLoad.end(), mCommonSkillFiles.begin(), mCommonSkillFiles.end());
    // The hit frame file is added in every mode, so the total is at least 1. Three monster files,
    // two skill files and one common file give 3 + 2 + 1 + 1 = 7. A file present in two sets is
    // queued twice.
    mFilesToLoad.push_back(kHitFrameFile);
    mTotal = static_cast<int>(mFilesToLoad.size());
    eng::log("*AddJsonFile*:%d, [monsters:%d skills:%d commonSkills:%d]", mTotal,
             static_cast<int>(mMonsterFiles.size()), static_cast<int>(mMonsterSkillFiles.size()),
             static_cast<int>(mCommonSkillFiles.size()));
    LoadJsonResourceFile();
}

int kxResMgr::LoadJsonResourceFile() {
    RequestNextFile(false);
    return 0;
}

int kxResMgr::LoadJsonResourceFileForNextRound() {
    RequestNextFile(true);
    return 0;
}

// Counts a stalled file as loaded so that one file can't block the queue. The time is checked only
// when a next file is asked for, not by a timer.
void kxResMgr::GiveUpStalledFile() {
    if (!mInFlight || eng::SteadyClock::milliseconds() - mRequestedAtMs < kLoadTimeoutMs) return;
    eng::log("[WARN] resource file %s not loaded after %lld s: given up", mInFlight->File().c_str(),
             kLoadTimeoutMs / 1000);
    eng::releaseAndClear(mInFlight);
    ++mLoaded;
}

void kxResMgr::RequestNextFile(bool nextRound) {
    GiveUpStalledFile();
    const int size = static_cast<int>(mFilesToLoad.size());
    // mLoaded is also the index of the next file. After file 0 is requested both values are 0 and
    // further calls return; its completion makes mLoaded 1 and frees file 1. This makes frequent
    // calls harmless.
    if (mLoaded >= size || mLoaded == mLastRequested) return;
    mLastRequested = mLoaded;
    const std::string& file = mFilesToLoad[static_cast<size_t>(mLastRequested)];
    eng::releaseAndClear(mInFlight);
    mInFlight = new LoadTicket(this, file, nextRound);
    mRequestedAtMs = eng::SteadyClock::milliseconds();
    eng::ArmatureDataManager::getInstance()->addArmatureFileInfoAsync(file, mInFlight,
                                                                      eng::scheduleSelector(&LoadTicket::Done));
}

void kxResMgr::OnTicketDone(LoadTicket* ticket, float share) {
    // A file given up has already been counted, so counting its late completion would skip a file
    // that is still waiting.
    if (ticket != mInFlight) {
        eng::log("[INFO] resource file %s completed after it was given up or its load replaced", ticket->File().c_str());
        return;
    }
    eng::releaseAndClear(mInFlight);
    if (ticket->NextRound()) {
        OnNextRoundLoadedCallback(share);
    } else {
        OnJsonLoadedCallback(share);
    }
}

void kxResMgr::OnJsonLoadedCallback(float) {
    ++mLoaded;
}

void kxResMgr::OnNextRoundLoadedCallback(float) {
    ++mLoaded;
}

void kxResMgr::OnPngLoadedCallback(eng::Ref*) {
    ++mLoaded;
}

// The second condition keeps a load that has not begun, with both counters at 0, from passing as
// finished.
bool kxResMgr::IsAsyncLoadEnd() const { return mLoaded == mTotal && mLoaded > 0; }

void kxResMgr::LoadRes() {
    mLastRequested = -1;
    mTotal = 0;
    mLoaded = 0;
    mNextRoundLoading = true;
    eng::releaseAndClear(mInFlight);
    mMonsterFiles.clear();
    // Asks for the round after the current one, since GoNextRound is called only once these files
    // are in.
    kxBattleResourcePort::Get()->GetMonsterResourse(mMonsterFiles, GameWorld::GetInst()->getBattleRound() + 1);
    mFilesToLoad.assign(mMonsterFiles.begin(), mMonsterFiles.end());
    mTotal = static_cast<int>(mFilesToLoad.size());
    eng::log("**LoadRes**:[%d]", mTotal);
    LoadJsonResourceFileForNextRound();
}

// A round without files to load ends at once (the end test needs a completed load).
void kxResMgr::Update() {
    if (!mNextRoundLoading) return;
    // The request comes before the end test, so a last file given up here ends the load in the
    // same call.
    LoadJsonResourceFileForNextRound();
    if (IsAsyncLoadEnd() || mFilesToLoad.empty()) {
        kxBattleResourcePort::Get()->GoNextRound();
        // Clearing the flag makes the round advance once per LoadRes.
        mNextRoundLoading = false;
    }
}

std::string kxResMgr::PngOfPlist(const std::string& plist) {
    size_t at = plist.find(".plist");
    // Text from the first ".plist" on is replaced, so "a/b.plist" gives "a/b.png". An empty result
    // tells callers that the name is no sheet.
    return at == std::string::npos ? std::string() : plist.substr(0, at) + ".png";
}

bool kxResMgr::LoadPngTextureFromPlistFileAsync(const std::string& plist) {
    std::string png = PngOfPlist(plist);
    if (png.empty()) {
        eng::log("[WARN] resource %s: not a sheet (.plist) name, no picture loaded", plist.c_str());
        return false;
    }
    // Raised before the request, so the end test waits for this picture even if the callback comes
    // at once.
    ++mTotal;
    eng::TextureCache::getInstance()->addImageAsync(png, this, eng::callfuncOSelector(&kxResMgr::OnPngLoadedCallback));
    return true;
}

bool kxResMgr::LoadPngTextureFromPlistFile(const std::string& plist) {
    std::string png = PngOfPlist(plist);
    if (png.empty()) {
        eng::log("[WARN] resource %s: not a sheet (.plist) name, no picture loaded", plist.c_str());
        return false;
    }
    return eng::TextureCache::getInstance()->addImage(png) != nullptr;
}

bool kxResMgr::LoadAllAnimation() {
    for (const std::string& sheet : mSpriteSheets) eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    return true;
}

eng::Animation* kxResMgr::GetSkillEffectAnimation(int effectId, int direction) {
    if (direction < 0 || direction > 15) return nullptr;
    char name[64];
    // Effect 7 in direction 5 gives "skillgxId_7_1", the same name as direction 3, because the
    // table maps both to 1.
    std::snprintf(name, sizeof name, "%s_%d_%d", "skillgxId", effectId, kDirectionToAnimation[direction]);
    eng::AnimationCache* cache = eng::AnimationCache::getInstance();
    if (eng::Animation* animation = cache->animationByName(name)) return animation;
    // Loads on the first miss and then looks again; null means the load did not supply that name.
    LoadEffectResource(effectId);
    return cache->animationByName(name);
}

bool kxResMgr::IsFileExists(const char* path) const { return path && eng::FileUtils::getInstance()->isFileExist(path); }

// Empties the collected sets only. The queue, counters and ticket stay as they are until
// AddJsonFile or LoadRes resets them.
void kxResMgr::CleanupResourceTraceList() {
    mTraceSet1.clear();
    mTraceSet2.clear();
    mMonsterFiles.clear();
    mMonsterSkillFiles.clear();
    mCommonSkillFiles.clear();
    mTraceSet6.clear();
    mTraceSet7.clear();
    mIdSet1.clear();
    mIdSet2.clear();
}
