/*
 * Presents one star chapter and sends off the player's choices for it. onLayoutLoaded builds two
 * horizontal tables on data sources of their own; GetMapId later turns the chapter's reward texts
 * into icons, hands these to the sources and reloads the tables. The layout therefore has to be
 * loaded before GetMapId can show anything. The chapter id is static and outlives the screen: the
 * fight and refresh buttons and UpdataTerm work from it, not from the record last passed in.
 */
#include "battle/maps/cvStarFubenLayer.h"

#include <string>

#include "base/table/CXmlReader.h"
#include "battle/maps/StarSkyScreens.h"
#include "battle/maps/cvFubenRewardDataSource.h"
#include "battle/view/BattleScreens.h"
#include "battle/view/cvBattleSys.h"
#include "core/kxMainSys.h"
#include "engine/Array.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "state/entity/kxPlayer.h"
#include "state/entity/kxSkyLv.h"
#include "ui/ScreenKit.h"
#include "ui/widget/cvLoadCardResource.h"
#include "ui/widget/cvPortraitLineLayer.h"

KX_REGISTER_LOADER("cvStarFubenLayer", cvStarFubenLayerLoader)

int cvStarFubenLayer::mapId = 0;

namespace {

constexpr float kIconScale = 0.7f;
constexpr float kPetScale = 0.65f;
constexpr float kFrameScale = 1.3f;
constexpr float kGloryListScale = 0.86f;
constexpr float kNormalListScale = 0.91f;

}  // namespace

const char* cvStarFubenLayer::PortraitFrame(int index) {
    static const char* const kFrames[] = {"DDT3_3.png", "DDT3_39.png", "DDT3_58.png", "DDT3_54.png", "DDT3_23.png"};
    // Index 4 gives the last name, while -1 or 5 gives null, on which GetMapId leaves the portrait
    // of the layout in place.
    return index >= 0 && index <= 4 ? kFrames[index] : nullptr;
}

cvStarFubenLayer* cvStarFubenLayer::create() {
    cvStarFubenLayer* screen = new cvStarFubenLayer;
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    // The caller gets an autoreleased screen and has to add it to a parent or retain it to keep
    // it.
    screen->autorelease();
    return screen;
}

cvStarFubenLayer::~cvStarFubenLayer() {
    // The two table views are not released here: they are plain pointers to children of the reward
    // holders, which own them.
    eng::releaseAndClear(mNormalIcons);
    eng::releaseAndClear(mGloryIcons);
    eng::releaseAndClear(mNormalSource);
    eng::releaseAndClear(mGlorySource);
    eng::Node** nodes[] = {reinterpret_cast<eng::Node**>(&mBtnBuzhen),    reinterpret_cast<eng::Node**>(&mBtnTiaozhan),
                           reinterpret_cast<eng::Node**>(&mBtnRefresh),   reinterpret_cast<eng::Node**>(&mLabRongYao),
                           reinterpret_cast<eng::Node**>(&mLabBossFight), reinterpret_cast<eng::Node**>(&mLabBossName),
                           reinterpret_cast<eng::Node**>(&mSprHeadIcon),  &mNodeReward1, &mNodeReward2, &mNodeReward3};
    for (eng::Node** node : nodes) eng::releaseAndClear(*node);
}

bool cvStarFubenLayer::init() {
    if (!kxCcbControl::init()) return false;
    // The arrays are created autoreleased, so the retain keeps them for the life of the screen;
    // the destructor gives that reference back. They exist before the layout loads, and GetMapId
    // uses them without a null check.
    mNormalIcons = eng::Array::create();
    mNormalIcons->retain();
    mGloryIcons = eng::Array::create();
    mGloryIcons->retain();
    setTouchEnabled(true);
    return true;
}

bool cvStarFubenLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    // Names are claimed only for this screen itself. The chain below stops at the first binder
    // that accepts the name, and false means that none did.
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mBtnBuzhen) || KX_BIND(name, node, mBtnTiaozhan) ||
           KX_BIND(name, node, mBtnRefresh) || KX_BIND(name, node, mLabRongYao) || KX_BIND(name, node, mLabBossFight) ||
           KX_BIND(name, node, mLabBossName) || KX_BIND(name, node, mSprHeadIcon) ||
           KX_BIND(name, node, mNodeReward1) || KX_BIND(name, node, mNodeReward2) || KX_BIND(name, node, mNodeReward3);
}

eng::MenuSelector cvStarFubenLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvStarFubenLayer::OnBtnClose);
    KX_MENU_SELECTOR(name, "OnBtnBuzhen", &cvStarFubenLayer::OnBtnBuzhen);
    KX_MENU_SELECTOR(name, "OnBtnTiaozhan", &cvStarFubenLayer::OnBtnTiaozhan);
    KX_MENU_SELECTOR(name, "OnBtnRefresh", &cvStarFubenLayer::OnBtnRefresh);
    return nullptr;
}

eng::ControlSelector cvStarFubenLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvStarFubenLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    if (mRootNode) SetToVisiblePos(mRootNode);
    // The sources come first because each table is created on top of one. The screen keeps its own
    // reference, since a source has to last as long as the table that reads from it.
    mNormalSource = cvFubenRewardDataSource::create();
    mNormalSource->retain();
    mGlorySource = cvFubenRYRewardDataSource::create();
    mGlorySource->retain();
    const auto addTable = [this](eng::Node* holder, eng::TableViewDataSource* source) -> eng::TableView* {
        // A layout without this holder gives a null table, which GetMapId checks for before
        // reloading.
        if (!holder) return nullptr;
        // The table takes the size of its holder, so the layout decides how much of a reward row
        // is visible.
        eng::TableView* table = eng::TableView::create(source, holder->getContentSize());
        table->setDirection(eng::ScrollViewDirection::Horizontal);
        table->setDelegate(this);
        holder->addChild(table);
        table->reloadData();
        return table;
    };
    mNormalTable = addTable(mNodeReward1, mNormalSource);
    mGloryTable = addTable(mNodeReward2, mGlorySource);
}

// With a null record the boss part is left alone and the rewards are rebuilt for the chapter
// already in mapId. Either way the steps keep their order: empty the arrays, set mapId, fill the
// arrays, pass them to the sources, reload the tables.
void cvStarFubenLayer::GetMapId(kxSkyLv* record) {
    // Both arrays are reused between calls; without this the new rewards would be appended to the
    // old ones.
    mNormalIcons->removeAllObjects();
    mGloryIcons->removeAllObjects();
    CXmlReader* tables = CXmlReader::GetInstance();
    if (record) {
        // This has to precede the chapter lookup below, which goes by mapId.
        mapId = record->getSkyLvId();
        ScreenKit::SetText(mLabBossName, record->getBossName());
        ScreenKit::SetText(mLabBossFight, std::to_string(record->getBossFight()));
        const char* portrait = PortraitFrame(record->getBossPortrait());
        if (portrait && mSprHeadIcon) {
            if (eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->spriteFrameByName(portrait)) {
                mSprHeadIcon->setDisplayFrame(frame);
            }
            mSprHeadIcon->setScale(mSprHeadIcon->getScale() * kPortraitScale);
        }
        // An unknown condition id leaves the label's former text standing.
        if (const GloryConditionTable_s* condition = tables->GetGloryConditionMapTable(record->getgloryCondId())) {
            ScreenKit::SetText(mLabRongYao, condition->desc);
        }
    }
    // A chapter missing from the tables leaves both arrays empty, and the reloads below then clear
    // the rewards shown before.
    if (const StarChapterTable_s* chapter = tables->GetStarChapterMapTable(mapId)) {
        fillRewards(chapter->bonus, 1, mNormalIcons);
        fillRewards(chapter->glory_bonus, 2, mGloryIcons);
    }
    // The sources must hold the new icons before the reloads, because reloading makes a table ask
    // its source for the cells again.
    if (mNormalSource) mNormalSource->ShowRewardArr(mNormalIcons);
    if (mGlorySource) mGlorySource->ShowContentArr(mGloryIcons);
    if (mNormalTable) mNormalTable->reloadData();
    if (mGloryTable) mGloryTable->reloadData();
}

void cvStarFubenLayer::fillRewards(const std::string& text, int list, eng::Array* icons) {
    for (const std::vector<int>& piece : star_screens::RewardPieces(text, true)) {
        // A piece begins with kind and id, so one starting 1, 300 asks for goods 300. Pieces
        // without an icon are dropped, and the list can be shorter than its text.
        if (eng::Node* icon = CreateRewardGrid(piece[0], piece[1], list)) icons->addObject(icon);
    }
}

eng::Node* cvStarFubenLayer::CreateRewardGrid(int kind, int id, int list) {
    CXmlReader* tables = CXmlReader::GetInstance();
    switch (kind) {
        case 0: {
            // The pet row is looked up first, so no portrait layout is read for an unknown pet. A
            // layout that cannot be read ends in the same null return.
            const PetTable_s* pet = tables->GetPetTable(id);
            auto* portrait = pet ? dynamic_cast<cvPortraitLineLayer*>(battle_screens::ReadByName("cvPortraitLineLayer"))
                                 : nullptr;
            if (!portrait) return nullptr;
            portrait->ShowPetInfoBySysId(id, 1);
            portrait->ShowHeadIcon(cvLoadCardResource::GetSmallHeadImageByID(pet->res_portrait));
            portrait->showStar(pet->star);
            portrait->setScale(kPetScale);
            return portrait;
        }
        case 1: {
            const GoodsTable_s* goods = tables->GetGoodsTable(id);
            if (!goods) return nullptr;
            // The picture sheets are loaded before the sprite is made, because the sprite looks
            // its frame up by name.
            cvLoadCardResource::LoadGoodsItemResource();
            cvLoadCardResource::LoadEquipmentResource();
            eng::Sprite* icon = battle_screens::FrameSprite(goods->resource + ".png");
            icon->setScale(kIconScale);
            if (goods->type == 2) {
                // The badge is a child of the icon and moves and scales with it. It sits 8 units
                // in from the top right corner: on a 100 x 100 icon that is (92, 92).
                eng::Sprite* badge = battle_screens::FrameSprite(kFragmentBadge);
                const eng::Size& size = icon->getContentSize();
                badge->setPosition(size.width - 8.0f, size.height - 8.0f);
                icon->addChild(badge);
                icon->setScale(icon->getScale() * 0.73f);
            } else if (goods->type == 3) {
                icon->setScale(icon->getScale() * 1.3f);
            }
            if (eng::Sprite* frame = SetSkyRewardBg(icon, goods->star)) frame->setScale(kFrameScale);
            // Both lists scale the whole icon (the normal list keeps its
            // proportions too).
            icon->setScale(list == 2 ? kGloryListScale : kNormalListScale);
            return icon;
        }
        case 2: {
            const EquipmentTable_s* equipment = tables->GetEquipmentTable(id);
            if (!equipment) return nullptr;
            cvLoadCardResource::LoadEquipmentResource();
            // Equipment ignores the list number: it keeps the same 0.7 scale in both lists and
            // gets no quality frame.
            eng::Sprite* icon = battle_screens::FrameSprite(equipment->resource + ".png");
            icon->setScale(kIconScale);
            return icon;
        }
        default:
            return nullptr;
    }
}

eng::Sprite* cvStarFubenLayer::SetSkyRewardBg(eng::Node* sprite, int quality) {
    return star_screens::AddQualityFrame(sprite, quality);
}

// Reads the record anew from the player, so a changed condition id shows up without rebuilding the
// rewards. If the player, the record or the condition row is missing, the old text stays.
void cvStarFubenLayer::UpdataTerm() {
    kxPlayer* player = ScreenKit::Player();
    kxSkyLv* record = player ? player->GetSkyLvById(mapId) : nullptr;
    if (!record) return;
    const GloryConditionTable_s* condition =
        CXmlReader::GetInstance()->GetGloryConditionMapTable(record->getgloryCondId());
    if (condition) ScreenKit::SetText(mLabRongYao, condition->desc);
}

void cvStarFubenLayer::OnBtnClose(eng::Ref*) {
    // The parent may hold the last reference, so nothing of the screen may be touched after this
    // call. mapId, being static, keeps its value.
    removeFromParent();
}

void cvStarFubenLayer::OnBtnBuzhen(eng::Ref*) {
    battle_screens::OpenByName("cvCardLayoutLayer");
}

void cvStarFubenLayer::OnBtnTiaozhan(eng::Ref*) {
    cvBattleSys::StartStarrySkyBattle(mapId);
}

void cvStarFubenLayer::OnBtnRefresh(eng::Ref*) {
    // This only sends the request; the condition label changes when UpdataTerm or GetMapId next
    // writes it.
    kxMainSys::OnRequestSLXKQueCondRefresh(mapId, 0);
}
