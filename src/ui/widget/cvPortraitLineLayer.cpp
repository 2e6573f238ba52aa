/*
 * Fills a small portrait cell from a pet-table record or from one of the player's own pets. The
 * layout loader first binds the sprites by name, then onLayoutLoaded sets the starting visibility;
 * after that both ShowPetInfo variants end in ShowPetRecord, which sets head, level, stars and
 * type mark. ShowPetInfo also stores the pet's id, and ShowCommonTips depends on that id, so it
 * has to run later.
 */
#include "ui/widget/cvPortraitLineLayer.h"

#include <cstring>

#include "base/table/CXmlReader.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/ArmatureDataManager.h"
#include "engine/LabelAtlas.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "state/entity/cvPet.h"
#include "state/entity/kxPlayer.h"
#include "ui/ScreenKit.h"
#include "ui/widget/cvLoadCardResource.h"

KX_REGISTER_LOADER("cvPortraitLineLayer", cvPortraitLineLayerLoader)

cvPortraitLineLayer* cvPortraitLineLayer::create() {
    cvPortraitLineLayer* cell = new cvPortraitLineLayer;
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    // The cell is handed out autoreleased, so a caller that keeps it must retain it or add it to a
    // parent.
    cell->autorelease();
    return cell;
}

// Drops the references held on the bound layout nodes. mLevelLabel is left out because its parent
// node owns it.
cvPortraitLineLayer::~cvPortraitLineLayer() {
    eng::releaseAndClear(mNodeCommonTips);
    eng::releaseAndClear(mIconPortrait);
    eng::releaseAndClear(mPetType);
    for (eng::Sprite*& star : mStarIcon) eng::releaseAndClear(star);
    eng::releaseAndClear(mLvIcon);
    eng::releaseAndClear(mPetType_wuzhe);
    eng::releaseAndClear(mPetType_yi);
    eng::releaseAndClear(mPetType_xuan);
    eng::releaseAndClear(mPetType_wu);
    eng::releaseAndClear(mSprSelLine);
    eng::releaseAndClear(mSpr_YiShangZhen);
}

bool cvPortraitLineLayer::init() { return kxCcbControl::init(); }

bool cvPortraitLineLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    // Names meant for another target are refused, so that their own owner can bind them.
    if (target != this) return false;
    static const char* const kStars[kStarCount] = {"mStarIcon1", "mStarIcon2", "mStarIcon3", "mStarIcon4",
                                                   "mStarIcon5"};
    for (int i = 0; i < kStarCount; ++i) {
        if (KX_BIND_MEMBER(name, kStars[i], node, mStarIcon[i])) return true;
    }
    return BindRootNode(name, node) || KX_BIND(name, node, mNodeCommonTips) || KX_BIND(name, node, mIconPortrait) ||
           KX_BIND(name, node, mPetType) || KX_BIND(name, node, mLvIcon) || KX_BIND(name, node, mPetType_wuzhe) ||
           KX_BIND(name, node, mPetType_yi) || KX_BIND(name, node, mPetType_xuan) || KX_BIND(name, node, mPetType_wu) ||
           KX_BIND(name, node, mSprSelLine) || KX_BIND(name, node, mSpr_YiShangZhen);
}

eng::MenuSelector cvPortraitLineLayer::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector cvPortraitLineLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvPortraitLineLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(this);
    // The type marks stay hidden until petTypeIsvisble picks one for a record.
    ScreenKit::Show(mPetType_wuzhe, false);
    ScreenKit::Show(mPetType_yi, false);
    ScreenKit::Show(mPetType_xuan, false);
    ScreenKit::Show(mPetType_wu, false);
    ScreenKit::Show(mIconPortrait, true);
    cvLoadCardResource::LoadHeadResource();
}

void cvPortraitLineLayer::ShowHeadIcon(const std::string& frameName) {
    if (!mIconPortrait) return;
    if (eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->spriteFrameByName(frameName)) {
        mIconPortrait->setDisplayFrame(frame);
    }
}

void cvPortraitLineLayer::ShowHeadIcon(int flag) { ScreenKit::Show(mIconPortrait, flag != 0); }

// With n = 3, stars 1 to 3 show and 4 and 5 hide; 0 or less hides the whole row, and anything
// above 5 shows it in full.
void cvPortraitLineLayer::showStar(int n) {
    for (int k = 1; k <= kStarCount; ++k) ScreenKit::Show(mStarIcon[k - 1], n >= k);
}

void cvPortraitLineLayer::showLv(int level) {
    // The label is placed once, on first use; later calls change its digits only. If creation
    // fails the member stays null and the next call tries again.
    if (!mLevelLabel) {
        mLevelLabel = eng::LabelAtlas::create("0", kLevelDigits, 22, 27, '0');
        if (!mLevelLabel) return;
        // The label goes under the icon's own parent, so the icon's position can be used in the
        // same coordinate space. Without an icon it falls back to the root node, then to the cell,
        // at (15, 0).
        eng::Node* holder = mLvIcon && mLvIcon->getParent() ? mLvIcon->getParent() : (mRootNode ? mRootNode : this);
        eng::Point icon = mLvIcon ? mLvIcon->getPosition() : eng::Point();
        mLevelLabel->setPosition(icon.x + kLevelLabelGap, icon.y);
        // Anchored at the middle of its left edge, so a longer number grows to the right, away
        // from the icon.
        mLevelLabel->setAnchorPoint(eng::Point(0.0f, 0.5f));
        holder->addChild(mLevelLabel, kLevelLabelZ);
    }
    mLevelLabel->setString(std::to_string(level));
}

void cvPortraitLineLayer::petTypeIsvisble(int type) {
    ScreenKit::Show(mPetType_wuzhe, type == 1);
    ScreenKit::Show(mPetType_wu, type == 2);
    ScreenKit::Show(mPetType_xuan, type == 3);
    ScreenKit::Show(mPetType_yi, type != 1 && type != 2 && type != 3);
}

void cvPortraitLineLayer::SetSelected(bool selected) { ScreenKit::Show(mSprSelLine, selected); }

void cvPortraitLineLayer::ShowIsShangZhen(bool shown) { ScreenKit::Show(mSpr_YiShangZhen, shown); }

void cvPortraitLineLayer::ShowPetRecord(const PetTable_s* record, int level) {
    if (!record) return;
    ShowHeadIcon(cvLoadCardResource::GetSmallHeadImageByID(record->res_portrait));
    showLv(level);
    showStar(record->star);
    petTypeIsvisble(record->type);
}

// Leaves mPetId and the in-formation mark as they were, so a later ShowCommonTips still refers to
// the pet last shown by ShowPetInfo.
void cvPortraitLineLayer::ShowPetInfoBySysId(int petTableId, int level) {
    ShowPetRecord(CXmlReader::GetInstance()->GetPetTable(petTableId), level);
}

cvPet* cvPortraitLineLayer::PlayerPet(int petId) {
    kxPlayer* player = ScreenKit::Player();
    return player ? player->GetPetById(petId) : nullptr;
}

void cvPortraitLineLayer::ShowPetInfo(int petId) {
    cvPet* pet = PlayerPet(petId);
    // An unknown pet, or one without table data, leaves both the cell and the remembered id
    // unchanged.
    if (!pet || !pet->GetPetLocalData()) return;
    ShowPetRecord(pet->GetPetLocalData(), pet->GetPetProperty(PET_ATTR_PROPERTY_LV));
    ShowIsShangZhen(pet->GetPetProperty(PET_ATTR_PROPERTY_WZ) >= 1);
    mPetId = petId;
}

void cvPortraitLineLayer::ShowCommonTips() {
    // An id of 0 means no pet has been remembered yet.
    cvPet* pet = mPetId != 0 ? PlayerPet(mPetId) : nullptr;
    if (!pet || !mNodeCommonTips) return;
    // The old tip goes before the level test, so it disappears once the pet has caught up and
    // repeated calls do not stack tips.
    mNodeCommonTips->removeAllChildren();
    kxPlayer* player = ScreenKit::Player();
    // The pet was found through the player, so there is a player here. A level 11 pet of a level
    // 12 player gets the tip, a level 12 pet does not.
    if (pet->GetPetProperty(PET_ATTR_PROPERTY_LV) >= player->getLevel()) return;
    // The armature file has to be registered before create can find the armature by name.
    eng::ArmatureDataManager::getInstance()->addArmatureFileInfo(kTipArmatureFile);
    eng::Armature* tip = eng::Armature::create(kTipArmature);
    mNodeCommonTips->addChild(tip, 0, kTipTag);
    tip->getAnimation()->play(kTipAnimation);
}
