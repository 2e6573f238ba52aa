/*
 * Holds a star chapter's progress and boss, and settles the reward of a star-sky battle. A chapter
 * message fills a record, which can then be merged into one already held; the table record is
 * looked up by a separate call once the id is set. The settlement is static: it finds the chapter
 * fought through the owner player, shows defeat or victory through the bonus port, and marks the
 * chapter only after a victory screen was shown.
 */
#include "state/entity/kxSkyLv.h"

#include "base/table/CXmlReader.h"
#include "engine/Array.h"
#include "protos/CltBattle.pb.h"
#include "protos/CltRoleAttr.pb.h"
#include "state/entity/cvPet.h"
#include "state/entity/kxOwnerPlayerPort.h"
#include "state/entity/kxPlayer.h"
#include "state/entity/kxStarryBonusPort.h"

kxSkyLv* kxSkyLv::Create() {
    kxSkyLv* level = new kxSkyLv;
    level->init();
    level->autorelease();
    return level;
}

// The array is created autoreleased, so it is retained here for the life of the record and
// released in the destructor.
kxSkyLv::kxSkyLv() : mBossPets(eng::Array::create()) { mBossPets->retain(); }

kxSkyLv::~kxSkyLv() { eng::releaseAndClear(mBossPets); }

// Pets are added to those already in the list, so a record parsed twice holds both line-ups. The
// table record is not looked up here.
bool kxSkyLv::ParseCltkxSkyLvData(const cl::CltStarChapter& data) {
    mSkyLvId = static_cast<int>(data.star_chapter_id());
    mGloryCondId = static_cast<int>(data.glory_cond_id());
    mBossRoleId = static_cast<int>(data.boss_role_id());
    mVictoryTimes = static_cast<int>(data.victory_times());
    mSkyState = static_cast<int>(data.state());
    mHasBoss = data.has_boss_info();
    // Without boss information the boss fields keep their earlier values and only the flag tells
    // that none was named.
    if (mHasBoss) ParseCltUserSimpleBoss(data.boss_info());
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
    // Merging a record into itself would empty the pet list before it is copied, so that case is
    // left out along with null.
    if (!other || other == this) return;
    mSkyLvId = other->getSkyLvId();
    mGloryCondId = other->getgloryCondId();
    mBossRoleId = other->getBossRoleId();
    mVictoryTimes = other->getVictoryTimes();
    mSkyState = other->getSkyState();
    // An update that names no boss (a refreshed glory condition, for one)
    // keeps the boss this record holds.
    if (other->HasBoss()) {
        mHasBoss = true;
        mBossUserId = other->getBossUserId();
        mBossName = other->getBossName();
        mBossPortrait = other->getBossPortrait();
        mBossLevel = other->getBossLevel();
        mBossFight = other->getBossFight();
    }
    // Unlike the boss fields, the line-up is replaced even when the other record names no boss, so
    // an empty list there empties this one.
    mBossPets->removeAllObjects();
    mBossPets->addObjectsFromArray(other->GetBossPets());
}

// Must be called again after the chapter id changes, since neither parsing nor merging touches
// mRecord.
bool kxSkyLv::LoadkxSkyLvLocalData() {
    mRecord = CXmlReader::GetInstance()->GetStarChapterMapTable(mSkyLvId);
    return mRecord != nullptr;
}

namespace {

// The goods, equipment and pets of a reward list that have a table record,
// in that order.
template <class List>
void appendRewards(std::vector<kxStarryReward>& row, const List& goods, const List& equipments, const List& pets) {
    // Each entry pairs a kind with a table id: 1 for goods, 2 for equipment, 0 for pets. With
    // goods 5 and 6 and pet 7, where 6 has no record, the row gains {1, 5} and {0, 7}.
    CXmlReader* tables = CXmlReader::GetInstance();
    for (const cl::CltItem& item : goods) {
        const int id = static_cast<int>(item.label());
        if (tables->GetGoodsTable(id)) row.push_back({1, id});
    }
    for (const cl::CltItem& item : equipments) {
        const int id = static_cast<int>(item.label());
        if (tables->GetEquipmentTable(id)) row.push_back({2, id});
    }
    for (const cl::CltItem& item : pets) {
        const int id = static_cast<int>(item.label());
        if (tables->GetPetTable(id)) row.push_back({0, id});
    }
}

}  // namespace

void kxSkyLv::ParseStarryBonus(const cl::CltStarChapterBonus& bonus) {
    kxStarryBonusPort* screens = kxStarryBonusPort::Get();
    kxPlayer* player = kxOwnerPlayerPort::OwnerPlayer();
    // Looked up before any screen is shown, and null when the player or the port is absent; the
    // victory is then handled without a chapter to mark.
    kxSkyLv* chapter = player && screens ? player->GetSkyLvById(screens->StarChapterFought()) : nullptr;
    // Zero star coins alone mean defeat, whatever the glory fields hold, and the chapter's flag
    // stays as it was.
    if (bonus.star_coin() == 0) {
        if (screens) screens->ShowDefeat();
        return;
    }
    kxStarryVictory victory;
    // The glory coins decide this, so glory rewards sent without such coins are not shown.
    victory.glory = bonus.glory_star_coin() != 0;
    if (victory.glory) {
        // Both amounts appear as one sum: 30 star coins and 10 glory coins show as 40, while the
        // rewards stay in separate rows.
        victory.coins = static_cast<int>(bonus.star_coin() + bonus.glory_star_coin());
        appendRewards(victory.normalRow, bonus.goods(), bonus.equipments(), bonus.pets());
        appendRewards(victory.gloryRow, bonus.glory_goods(), bonus.glory_equipments(), bonus.glory_pets());
    } else {
        victory.coins = static_cast<int>(bonus.star_coin());
        appendRewards(victory.normalRow, bonus.goods(), bonus.equipments(), bonus.pets());
    }
    // A victory that could not be shown leaves the chapter's flag unchanged.
    if (!screens || !screens->ShowVictory(victory)) return;
    if (chapter) chapter->setSkyIsRongY(victory.glory ? 1 : 2);
}
