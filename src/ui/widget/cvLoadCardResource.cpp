/*
 * Loads and removes sprite sheets in the shared frame cache and turns card, race and job numbers
 * into frame names, text keys and sprites. Several load and remove pairs name the same sheet and
 * nothing here counts the loads, so one remove call takes the frames from every other user of that
 * sheet. A sheet has to be loaded before GetSpriteFrame, CreateSprite or ShowFrame can find its
 * frames. The small-card and goods loaders are also offered to the icon manager through a port
 * registered at static initialisation.
 */
#include "ui/widget/cvLoadCardResource.h"

#include <cstdio>

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "state/mgr/kxIconSheetsPort.h"
#include "ui/UiText.h"

// The one %d takes the sheet number, 0 to kBigCardSheets - 1.
const char* const cvLoadCardResource::kBigCardSheetFormat = "img/ui/chongwukapaijiemian/quanshenxiangda%d.plist";
const char* const cvLoadCardResource::kSmallCardHeadSheet = "img/ui/chongwukapaijiemian/xiaokapaitouxiang.plist";
const char* const cvLoadCardResource::kHomeHeadSheet = "img/ui/zhujiemian/zhutouxiang.plist";
const char* const cvLoadCardResource::kGoodsSheet = "img/ui/daoju/daoju40.plist";
const char* const cvLoadCardResource::kSkillAndItemSheet = "img/ui/jinenghedaoju/jinengdaoju.plist";
const char* const cvLoadCardResource::kBattleHeadSheet = "img/ui/touxiang/zhandoutouxiang.plist";
const char* const cvLoadCardResource::kSoulJadeSheet = "img/ui/version40/hunyu40/hunyu40.plist";
const char* const cvLoadCardResource::kNewSkillSheet = "img/ui/version40/jinengtubiao40/jinengtubiao40.plist";
const char* const cvLoadCardResource::kEquipmentSheet = "img/ui/version40/zhuangbeitubiao40/zhuangbeitubiao40.plist";

namespace {

// The icon manager registers its sheets through these.
class IconSheets : public kxIconSheetsPort {
public:
    void LoadSmallCardHeads() override { cvLoadCardResource::LoadSmallCarListResource(); }
    void LoadGoodsIcons() override { cvLoadCardResource::LoadGoodsItemResource(); }
};

// Static, so the registered pointer stays valid while the program runs, and defined before the
// flag below because objects in one source file are initialised in order.
IconSheets g_iconSheets;
// The flag exists for its initialiser: the comma expression runs Register and then yields true.
const bool kIconSheetsRegistered = (kxIconSheetsPort::Register(&g_iconSheets), true);

void addSheet(const char* plist) { eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist); }
void removeSheet(const char* plist) { eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(plist); }

std::string formatted(const char* format, int a) {
    // The longest format used here, the big-card sheet path, comes to 49 characters with a
    // one-digit number, which fits with its terminator. snprintf would cut anything beyond 63
    // characters, so a longer path needs a larger buffer.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, a);
    return buffer;
}

std::string formatted(const char* format, int a, int b) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

// The entry for 2, 3 and 4, and for every other number.
const char* byKind(int n, const char* two, const char* three, const char* four, const char* other) {
    // Numbers 0, 1, negative ones and those above 4 all end in the default entry, so callers need
    // no range check.
    switch (n) {
        case 2: return two;
        case 3: return three;
        case 4: return four;
        default: return other;
    }
}

}  // namespace

void cvLoadCardResource::LoadBigCarListResource() {
    // Loads quanshenxiangda0.plist to quanshenxiangda5.plist; this class has no call that removes
    // them.
    for (int i = 0; i < kBigCardSheets; ++i) addSheet(formatted(kBigCardSheetFormat, i).c_str());
}

void cvLoadCardResource::LoadSmallCarListResource() { addSheet(kSmallCardHeadSheet); }

void cvLoadCardResource::LoadHeadResource() { addSheet(kHomeHeadSheet); }

void cvLoadCardResource::LoadGoodsItemResource() {
    addSheet(kGoodsSheet);
    addSheet(kSkillAndItemSheet);
    addSheet(kBattleHeadSheet);
    addSheet(kSoulJadeSheet);
    addSheet(kNewSkillSheet);
}

void cvLoadCardResource::RemoveGoodsItemResource() {
    // The skill-and-item and soul-jade sheets also serve LoadSkillIcon, LoadHunYuItemResource and
    // LoadPetAngerIcon, so a screen that relies on one of those must load it again after this
    // call.
    removeSheet(kGoodsSheet);
    removeSheet(kSkillAndItemSheet);
    removeSheet(kSoulJadeSheet);
}

void cvLoadCardResource::LoadEquipmentResource() { addSheet(kEquipmentSheet); }
void cvLoadCardResource::RemoveEquipmentResource() { removeSheet(kEquipmentSheet); }
void cvLoadCardResource::LoadHunYuItemResource() { addSheet(kSoulJadeSheet); }
// Drops the anger icons as well, since RemovePetAngerIcon and this work on one sheet.
void cvLoadCardResource::RemoveHunYuItemResource() { removeSheet(kSoulJadeSheet); }
void cvLoadCardResource::LoadPetAngerIcon() { addSheet(kSoulJadeSheet); }
void cvLoadCardResource::RemovePetAngerIcon() { removeSheet(kSoulJadeSheet); }
void cvLoadCardResource::LoadSkillIcon() { addSheet(kSkillAndItemSheet); }
// Takes away part of what LoadGoodsItemResource loaded, as that sheet holds item icons too.
void cvLoadCardResource::RemoveSkillIcon() { removeSheet(kSkillAndItemSheet); }

// The 4 is fixed and only the last number varies: 7 gives "b_4_7.png".
std::string cvLoadCardResource::GetBigNameIcon(int n) { return formatted("b_%d_%d.png", 4, n); }
std::string cvLoadCardResource::GetSmallNameIcon(int n) { return formatted("s_%d_%d.png", 4, n); }
// The leading number selects the kind of picture: for 12 the half portrait is "1_12.png" and the
// head below is "3_12.png".
std::string cvLoadCardResource::GetCarPortraitHalfImageByID(int n) { return formatted("%d_%d.png", 1, n); }
std::string cvLoadCardResource::GetCarHeadImageByID(int n) { return formatted("%d_%d.png", 3, n); }
std::string cvLoadCardResource::GetSmallHeadImageByID(int n) { return formatted("ZT3_%d.png", n); }
std::string cvLoadCardResource::GetSmallHeadBattleImageByID(int n) { return formatted("DT3_%d.png", n); }
std::string cvLoadCardResource::GetPetAngerIconById(int n) { return formatted("fn3_%d.png", n); }

std::string cvLoadCardResource::GetBigJobImageNameByID(int job) {
    // The picture numbers do not follow the job numbers: job 2 takes 192402, job 3 takes 192401,
    // job 4 takes 192404 and the rest 192403. The small pictures keep the same order.
    return byKind(job, "b_192402.png", "b_192401.png", "b_192404.png", "b_192403.png");
}

std::string cvLoadCardResource::GetSmallJobImageNameByID(int job) {
    return byKind(job, "s_192402.png", "s_192401.png", "s_192404.png", "s_192403.png");
}

std::string cvLoadCardResource::GetBigRaceImageNameByID(int race) {
    // Race 2 takes 192416, race 3 takes 192414, race 4 takes 192415 and the rest 192417; the small
    // pictures must stay in step.
    return byKind(race, "b_192416.png", "b_192414.png", "b_192415.png", "b_192417.png");
}

std::string cvLoadCardResource::GetSmallRaceImageNameByID(int race) {
    return byKind(race, "s_192416.png", "s_192414.png", "s_192415.png", "s_192417.png");
}

const char* cvLoadCardResource::GetRaceTextKey(int race) {
    // Same argument order as the race pictures, so that picture and text agree for a number.
    return byKind(race, "RET_PET_RACE_SHENG", "RET_PET_RACE_GUI", "RET_PET_RACE_YAO", "RET_PET_RACE_REN");
}

const char* cvLoadCardResource::GetJobTextKey(int job) {
    return byKind(job, "RET_PET_JOB_DAWU", "RET_PET_JOB_KONGXIAN", "RET_PET_JOB_YIZHE", "RET_PET_JOB_WUZHE");
}

std::string cvLoadCardResource::GetRaceText(int race) { return UiText(GetRaceTextKey(race)); }
std::string cvLoadCardResource::GetJobText(int job) { return UiText(GetJobTextKey(job)); }

eng::SpriteFrame* cvLoadCardResource::GetSpriteFrame(const std::string& name) {
    return eng::SpriteFrameCache::getInstance()->spriteFrameByName(name);
}

eng::Sprite* cvLoadCardResource::CreateSprite(const std::string& frameName) {
    if (eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(frameName)) return sprite;
    // The fallback lets callers position and add the result without a branch for a missing
    // picture.
    return eng::Sprite::create();
}

bool cvLoadCardResource::ShowFrame(eng::Sprite* sprite, const std::string& frameName) {
    // A null sprite skips the lookup and fails silently, while a missing frame is logged. In both
    // cases nothing is changed, so a sprite keeps the picture it had.
    eng::SpriteFrame* frame = sprite ? GetSpriteFrame(frameName) : nullptr;
    if (!frame) {
        if (sprite) eng::log("[ERROR] sprite: no sprite frame named \"%s\"", frameName.c_str());
        return false;
    }
    sprite->setDisplayFrame(frame);
    return true;
}
