/*
 * Builds the player and its owned records, applies the server's attribute messages, computes the
 * fighting capacity and writes a debug text. Create runs the constructor, which makes most
 * collections, the timer, the tips and the rankings, and then init, which adds the bag and the
 * store. ParseRoleInfo passes its attribute list to ParseAttrUpdate, where each known label ends
 * in a setter; gold and money are also reported to the session port. StartTimer needs the timer
 * made in the constructor, and the destructor stops it.
 */
#include "state/entity/kxPlayer.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "base/table/kxCsvMgr.h"
#include "base/table/kxCsvUiText.h"
#include "engine/Array.h"
#include "engine/String.h"
#include "protos/CltRoleAttr.pb.h"
#include "state/entity/cvBag.h"
#include "state/entity/cvCommonTipsCtrller.h"
#include "state/entity/cvRankCacheMgr.h"
#include "state/entity/cvStore.h"
#include "state/entity/cvTimerController.h"
#include "state/entity/kxPlayerSessionPort.h"
#include "state/entity/kxSkill.h"

namespace {

// The labels of an attribute update (the protocol's RA).
enum RoleAttr {
    // The values count up from 1 by position: kGold is 6, kMoney 13, kArenaRefreshTick 33.
    // Inserting or removing a name in the middle would shift every later label away from the
    // protocol, so unused ones keep their place.
    kLevel = 1, kExp, kExpMax, kLife, kLifeMax, kGold, kFirst, kGoodsMax, kEquipmentMax, kPetMax, kSex, kImg,
    kMoney, kAnima, kPoint, kMedal, kPower, kChallenge, kAchievement, kPractice, kMtRefresh, kMtLastRefreshTick,
    kBuyLifeCounter, kRefreshTime, kUpdateLifeTime, kActivePoint, kContinuesTributeDays, kLastTributeTime,
    kStarCoin, kArenaId, kArenaLastRefreshTick, kSlxkLastRefreshTick, kArenaRefreshTick
};

// The attribute lets the compiler check the arguments from the third on against the format string.
// It sits on a separate declaration because GCC does not accept it in this position on a
// definition.
void appendLine(std::string& text, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Formats one line into a 2047-byte buffer and appends it.
void appendLine(std::string& text, const char* format, ...) {
    char line[2048];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    text += line;
}

}  // namespace

kxPlayer* kxPlayer::Create(actorType_t kind) {
    kxPlayer* player = new kxPlayer(kind);
    if (!player->init()) {
        // The destructor lets go of what the constructor had already retained.
        delete player;
        return nullptr;
    }
    // The caller must retain the player to keep it beyond the current autorelease pool.
    player->autorelease();
    return player;
}

kxPlayer::kxPlayer(actorType_t kind) {
    m_actorType = kind;
    m_roleId = kxPlayerSessionPort::Get()->SelectedRoleId();
    m_actorId = m_roleId;
    // Random placeholders, sex 0 or 1 and portrait 0 to 2, which stand until the kSex and kImg
    // attributes arrive.
    m_sex = static_cast<int>(lrand48() % 2);
    m_job = static_cast<int>(lrand48() % 3);
    // The setters retain the new arrays. The skill, card-draw, constellation and star-chapter
    // arrays are not made here and stay null.
    setStockArray(eng::Array::create());
    setPetsArray(eng::Array::create());
    setPetsEnemyArray(eng::Array::create());
    setRoleCacheArray(eng::Array::create());
    setRolePvpLogArray(eng::Array::create());
    setMysteryGoodsArray(eng::Array::create());
    eng::assignRetained(m_timer, cvTimerController::create());
    // The tips controller receives the player while it is still being built: the bag and the store
    // are null until init has run.
    eng::assignRetained(m_tips, cvCommonTipsCtrller::create(this));
    eng::assignRetained(m_rankCache, cvRankCacheMgr::Create());
}

kxPlayer::~kxPlayer() {
    // Stopped before the release, since releasing only gives up this player's reference and would
    // not by itself end a timer that something else still holds.
    if (m_timer) m_timer->StopTimer();
    eng::releaseAndClear(m_skillArray);
    eng::releaseAndClear(m_choukaArray);
    eng::releaseAndClear(m_starrySkyArray);
    eng::releaseAndClear(m_skyLvArray);
    eng::releaseAndClear(m_petsArray);
    eng::releaseAndClear(m_petsEnemyArray);
    eng::releaseAndClear(m_roleCacheArray);
    eng::releaseAndClear(m_rolePvpLogArray);
    eng::releaseAndClear(m_stockArray);
    eng::releaseAndClear(m_mysteryGoodsArray);
    eng::releaseAndClear(m_bag);
    eng::releaseAndClear(m_store);
    eng::releaseAndClear(m_rankCache);
    eng::releaseAndClear(m_roleSkill);
    eng::releaseAndClear(m_timer);
    eng::releaseAndClear(m_tips);
    m_path.clear();
}

bool kxPlayer::init() {
    if (!kxActor::init()) return false;
    eng::assignRetained(m_bag, cvBag::Create());
    eng::assignRetained(m_store, cvStore::Create());
    return true;
}

bool kxPlayer::ParseRoleInfo(const cl::CltRoleInfo& info) {
    m_nickname = info.name();
    // Replaces the role id taken at construction; m_actorId keeps the one selected at login.
    m_roleId = static_cast<int>(info.role_id());
    ParseAttrUpdate(info.role_attr());
    return true;
}

// Only the listed attributes change, the others keep their values. When a label appears twice, the
// later value wins.
bool kxPlayer::ParseAttrUpdate(const cl::CltAttrUpdate& update) {
    for (const cl::CltItem& item : update.attr_list()) {
        int value = static_cast<int>(item.value());
        switch (item.label()) {
            case kLevel: setLevel(value); break;
            case kExp: setExperience(value); break;
            case kExpMax: setMaxExp(value); break;
            case kLife: setStamina(value); break;
            case kLifeMax: setMaxStamina(value); break;
            case kGold:
                setGold(value);
                kxPlayerSessionPort::Get()->ReportCoinNum(static_cast<int64_t>(value), GetMoneyText(MONEY_TEXT_GOLD));
                break;
            case kFirst: setFirstEnter(value); break;
            case kGoodsMax: setGoodsMax(value); break;
            case kEquipmentMax: setEquipmentMax(value); break;
            case kPetMax: setPetMax(value); break;
            case kSex: setSex(value); break;
            case kImg: setJob(value); break;
            case kMoney:
                setMoney(value);
                kxPlayerSessionPort::Get()->ReportCoinNum(static_cast<int64_t>(value), GetMoneyText(MONEY_TEXT_YB));
                break;
            case kAnima: setAnima(value); break;
            case kPoint: setIntegral(value); break;
            case kMedal: setHonor(value); break;
            case kPower: setPower(value); break;
            case kChallenge: setChallenge(value); break;
            case kAchievement: setChengjiuPoint(value); break;
            case kPractice:
                // The working copy is reset together with the total, so an update from the server
                // overrides whatever the cultivation screens had subtracted from it.
                setXiulianPoint(value);
                setXlPoint(value);
                break;
            case kMtRefresh: setShuaXinNum(value); break;
            case kBuyLifeCounter: setTiliBuysNum(value); break;
            case kRefreshTime: setRefreshTime(value); break;
            case kUpdateLifeTime: setTiliUpdataTime(value); break;
            case kActivePoint: setActivePoint(value); break;
            case kContinuesTributeDays: setContinuousTributeDays(value); break;
            case kLastTributeTime: setLastTributeTime(value); break;
            case kStarCoin: setStarMoney(value); break;
            case kArenaId: setArenaRewardId(value); break;
            case kArenaRefreshTick: setPvpRefreshTime(value); break;
            default: break;  // 22, 31, 32 and unknown labels are ignored
        }
    }
    return true;
}

std::string kxPlayer::GetMoneyText(int kind) {
    const char* key = kind == MONEY_TEXT_GOLD ? "PLAYER_ATTR_GOLD" : kind == MONEY_TEXT_YB ? "PLAYER_ATTR_YB" : nullptr;
    // The looked-up record is used without a null check, so the text table must contain both keys.
    // Other kinds skip the lookup.
    return key ? kxCsvMgr::GetInst()->GetCsvUiText()->GetByID(key)->text : std::string();
}

// Ids 0, 1, 3 and 5 and those above health go to the actor, except the fighting capacity, which is
// computed here. The remaining ids give 0.
int kxPlayer::GetProperty(ENTITY_PROPERTY property) {
    switch (static_cast<int>(property)) {
        case 0: case 1: case 3: case 5:
            return kxActor::GetProperty(property);
        case ENTITY_PROPERTY_FIGHTING_CAPACITY: {
            // Calls GetProperty again for each part. None of the parts is the fighting capacity
            // itself, so the recursion ends after one level.
            auto p = [this](ENTITY_PROPERTY id) { return static_cast<float>(GetProperty(id)); };
            float s = p(ENTITY_PROPERTY_HEALTH) * 0.3f + p(ENTITY_PROPERTY_PHYSICAL_DAMAGE);
            s = s + p(ENTITY_PROPERTY_MANA_DAMAGE);
            s = s + p(ENTITY_PROPERTY_ARMOR) * 1.5f;
            s = s + p(ENTITY_PROPERTY_MANA_RESISTANCE) * 1.5f;
            s = s + (p(ENTITY_PROPERTY_HIT) + p(ENTITY_PROPERTY_HIT));
            s = s + (p(ENTITY_PROPERTY_DODGE) + p(ENTITY_PROPERTY_DODGE));
            s = s + p(ENTITY_PROPERTY_CRITICAL) * 3.0f;
            s = s + p(ENTITY_PROPERTY_ANTI_CRITICAL) * 3.0f;
            // The fraction is dropped. With physical damage 100, armor 41, hit 10, critical 5 and
            // the rest 0, the sum is 100 + 61.5 + 20 + 15 = 196.5, and the result is 196.
            return static_cast<int>(s);
        }
        default:
            return property > ENTITY_PROPERTY_HEALTH ? kxActor::GetProperty(property) : 0;
    }
}

void kxPlayer::StartTimer() { m_timer->StartTimer(); }

eng::String* kxPlayer::ToString() {
    std::string text;
    appendLine(text,
               "Player:[ID:[%d], Type:[%d], Nickname:[%s], Remark:[%s], Gold:[%d], Token:[%d], Level:[%d], "
               "Experience:[%d], Feat:[%d], Soul:[%d], SoulPoint:[%d], SkillPoint:[%d], TeamId:[%d], Stamina:[%d]\n",
               m_actorId, m_charType, m_nickname.c_str(), m_personalRemark.c_str(), m_gold, m_token, m_level,
               m_experience, m_feats, m_soul, m_soulPoint, m_skillPoint, m_teamId, m_stamina);
    appendLine(text,
               "Property:[Health:[%d], PhysicalDamage:[%d], ManaDamage:[%d], Armor:[%d], ManaResistence:[%d], "
               "Hit:[%d], Dodge:[%d], Critical:[%d], AntiCritical:[%d], FightingCapacity:[%d]]\n",
               GetProperty(ENTITY_PROPERTY_HEALTH), GetProperty(ENTITY_PROPERTY_PHYSICAL_DAMAGE),
               GetProperty(ENTITY_PROPERTY_MANA_DAMAGE), GetProperty(ENTITY_PROPERTY_ARMOR),
               GetProperty(ENTITY_PROPERTY_MANA_RESISTANCE), GetProperty(ENTITY_PROPERTY_HIT),
               GetProperty(ENTITY_PROPERTY_DODGE), GetProperty(ENTITY_PROPERTY_CRITICAL),
               GetProperty(ENTITY_PROPERTY_ANTI_CRITICAL), GetProperty(ENTITY_PROPERTY_FIGHTING_CAPACITY));
    text += "SkillArray:[";
    // The array is null until a first skill is added; the text then shows an empty list.
    if (m_skillArray) {
        for (unsigned int i = 0; i < m_skillArray->count(); ++i) {
            if (i > 0) text += ", ";
            kxSkill* skill = static_cast<kxSkill*>(m_skillArray->objectAtIndex(i));
            // Each skill is formatted on its own, so the buffer limit of appendLine applies per
            // skill and not to the whole list.
            appendLine(text, "%d:[%s]", static_cast<int>(i), skill->ToString()->getCString());
        }
    }
    text += "]\n";
    // Closes the bracket opened by "Player:[" in the first line.
    text += "]";
    return eng::String::create(text);
}
