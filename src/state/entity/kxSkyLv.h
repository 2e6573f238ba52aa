#pragma once
// One star chapter of the player: its progress, its extra goal and the boss
// who holds it.
#include <string>

#include "engine/Ref.h"

namespace cl {
class CltStarChapter;
class CltStarChapterBonus;
class CltUserSimple;
}  // namespace cl
namespace eng {
class Array;
}
struct StarChapterTable_s;

class kxSkyLv : public eng::Ref {
public:
    // A new autoreleased record: every number 0, no name, no boss pets.
    static kxSkyLv* Create();
    ~kxSkyLv() override;

    virtual bool init() { return true; }
    // The star chapter table id.
    virtual int getSkyLvId() const { return mSkyLvId; }
    virtual void setSkyLvId(int id) { mSkyLvId = id; }
    // The glory condition shown as the chapter's extra goal.
    virtual int getgloryCondId() const { return mGloryCondId; }
    virtual void setgloryCondId(int id) { mGloryCondId = id; }
    virtual int getBossRoleId() const { return mBossRoleId; }
    virtual void setBossRoleId(int id) { mBossRoleId = id; }
    virtual int getVictoryTimes() const { return mVictoryTimes; }
    virtual void setVictoryTimes(int times) { mVictoryTimes = times; }
    // 1 to 4.
    virtual int getSkyState() const { return mSkyState; }
    virtual void setSkyState(int state) { mSkyState = state; }
    // 0 none, 1 the last victory met the glory goal, 2 it did not. Kept by
    // the client only.
    virtual int getSkyIsRongY() const { return mSkyIsRongY; }
    virtual void setSkyIsRongY(int flag) { mSkyIsRongY = flag; }
    virtual int getBossUserId() const { return mBossUserId; }
    virtual void setBossUserId(int id) { mBossUserId = id; }
    virtual const std::string& getBossName() const { return mBossName; }
    virtual void setBossName(const std::string& name) { mBossName = name; }
    // Portrait index 0 to 4.
    virtual int getBossPortrait() const { return mBossPortrait; }
    virtual void setBossPortrait(int portrait) { mBossPortrait = portrait; }
    virtual int getBossLevel() const { return mBossLevel; }
    virtual void setBossLevel(int level) { mBossLevel = level; }
    virtual int getBossFight() const { return mBossFight; }
    virtual void setBossFight(int fight) { mBossFight = fight; }
    // Whether the message this record was filled from named the boss.
    bool HasBoss() const { return mHasBoss; }
    // The boss's line-up (cvPet records).
    eng::Array* GetBossPets() const { return mBossPets; }

    // The chapter's numbers, the boss when present and the boss's pets,
    // appended in message order; true.
    bool ParseCltkxSkyLvData(const cl::CltStarChapter& data);
    // The boss's id, name, portrait, level and fighting power.
    void ParseCltUserSimpleBoss(const cl::CltUserSimple& boss);
    // Copies everything but the glory flag, which survives server updates;
    // the boss fields only when the other names a boss; the boss pets
    // become the other's.
    void UpdatekxSkyLvData(const kxSkyLv* other);
    // Looks the star chapter record of the chapter id up; whether it was found.
    bool LoadkxSkyLvLocalData();
    const StarChapterTable_s* GetSkyLvLocalData() const { return mRecord; }

    // The reward of a settled star-sky battle: the defeat screen without star
    // coins, otherwise the star victory screen with the coins and the rewards
    // (two rows when the glory goal was met), and the glory flag of the
    // chapter fought (1 glory, 2 without). The screens come through
    // kxStarryBonusPort.
    static void ParseStarryBonus(const cl::CltStarChapterBonus& bonus);

protected:
    kxSkyLv();

    int mSkyLvId = 0;
    int mGloryCondId = 0;
    int mBossRoleId = 0;
    int mVictoryTimes = 0;
    int mSkyState = 0;
    int mSkyIsRongY = 0;
    int mBossUserId = 0;
    std::string mBossName;
    int mBossPortrait = 0;
    int mBossLevel = 0;
    int mBossFight = 0;
    bool mHasBoss = false;
    eng::Array* mBossPets = nullptr;
    const StarChapterTable_s* mRecord = nullptr;
};
