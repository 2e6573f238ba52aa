/*
 * Holds one star-sky level: its progress, its boss's profile and the boss's pets. The fields are
 * filled from a server message by ParseCltkxSkyLvData, which passes the optional boss profile on
 * to ParseCltUserSimpleBoss, or copied from another level by UpdatekxSkyLvData.
 * LoadkxSkyLvLocalData looks up the table record by mSkyLvId, so the id must be set before it is
 * called.
 */
#include "core/entity/kxSkyLv.h"

#include "core/entity/cvPet.h"
#include "core/table/CXmlReader.h"
#include "core/utils/PlaceholderCalls.h"
#include "engine/Array.h"
#include "protos/CltBattle.pb.h"
#include "protos/CltRoleAttr.pb.h"

kxSkyLv* kxSkyLv::Create() {
    kxSkyLv* level = new kxSkyLv;
    level->init();
    level->autorelease();
    return level;
}

// This retain is matched by the release in the destructor, so the pet list lives as long as the
// level.
kxSkyLv::kxSkyLv() : mBossPets(eng::Array::create()) { mBossPets->retain(); }

kxSkyLv::~kxSkyLv() { eng::releaseAndClear(mBossPets); }

bool kxSkyLv::ParseCltkxSkyLvData(const cl::CltStarChapter& data) {
    mSkyLvId = static_cast<int>(data.star_chapter_id());
    mGloryCondId = static_cast<int>(data.glory_cond_id());
    mBossRoleId = static_cast<int>(data.boss_role_id());
    mVictoryTimes = static_cast<int>(data.victory_times());
    mSkyState = static_cast<int>(data.state());
    // Without boss info in the message the boss profile fields keep the values they had.
    if (data.has_boss_info()) ParseCltUserSimpleBoss(data.boss_info());
    for (const cl::CltPet& pet : data.boss_pets()) {
        cvPet* record = cvPet::Create();
        record->ParseCltPet(pet);
        mBossPets->addObject(record);
    }
    return true;
}

void kxSkyLv::ParseCltUserSimpleBoss(const cl::CltUserSimple& boss) {
    mBossUserId = static_cast<int>(boss.role_id());
    mBossName = boss.name();
    mBossPortrait = static_cast<int>(boss.figure());
    mBossLevel = static_cast<int>(boss.levle());
    mBossFight = static_cast<int>(boss.fighe());
}

void kxSkyLv::UpdatekxSkyLvData(const kxSkyLv* other) {
    // The self check matters: updating a level from itself would empty its pet list below before
    // it could be copied.
    if (!other || other == this) return;
    mSkyLvId = other->getSkyLvId();
    mGloryCondId = other->getgloryCondId();
    mBossRoleId = other->getBossRoleId();
    mVictoryTimes = other->getVictoryTimes();
    mSkyState = other->getSkyState();
    mBossUserId = other->getBossUserId();
    mBossName = other->getBossName();
    mBossPortrait = other->getBossPortrait();
    mBossLevel = other->getBossLevel();
    mBossFight = other->getBossFight();
    mBossPets->removeAllObjects();
    mBossPets->addObjectsFromArray(other->GetBossPets());
}

bool kxSkyLv::LoadkxSkyLvLocalData() {
    // False means the lookup gave no record for this id, and mRecord is then null.
    mRecord = CXmlReader::GetInstance()->GetStarChapterMapTable(mSkyLvId);
    return mRecord != nullptr;
}

// The result screens come with the star-sky victory screen and the battle
// result screens.
void kxSkyLv::ParseStarryBonus(const cl::CltStarChapterBonus& bonus) {
    (void)bonus;
    RecordPlaceholderCall("kxSkyLv::ParseStarryBonus");
}
