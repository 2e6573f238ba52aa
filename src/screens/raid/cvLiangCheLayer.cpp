/*
 * Runs the raid screen: it places the carts of the current mode, shows the fighting pet and fills
 * the reward panel. Loading the layout creates the reward table, then SwitchBattleMode draws the
 * carts and Init the portrait. A tapped cart calls back into ShowItem and UpdateReward, and the
 * latter refills mRewardItems, from which the table callbacks build their cells. The mode is
 * static and outlives the screen, while the chosen pet is kept both here and in the player.
 */
#include "screens/raid/cvLiangCheLayer.h"

#include <string>

#include "base/table/CXmlReader.h"
#include "base/table/EquipmentTable_s.h"
#include "base/table/GoodsTable_s.h"
#include "base/table/PetTable_s.h"
#include "base/table/StringParsing.h"
#include "base/table/ZoneMapTable_s.h"
#include "battle/view/BattleScreens.h"
#include "battle/view/cvBattleSys.h"
#include "engine/Array.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/LabelAtlas.h"
#include "engine/LayerColor.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableViewCell.h"
#include "flow/GameStage.h"
#include "flow/GameWorld.h"
#include "screens/pets/cvChooseShiLingLayer.h"
#include "screens/pets/cvPetPickPort.h"
#include "screens/raid/cvCheLineLayer.h"
#include "state/entity/cvPet.h"
#include "state/entity/kxPlayer.h"
#include "ui/ScreenKit.h"
#include "ui/kxUIMgr.h"
#include "ui/widget/cvItemQualityFrame.h"
#include "ui/widget/cvLoadCardResource.h"
#include "ui/widget/cvPortraitLineLayer.h"

// The registered name has to equal kClassName, the name OpenLayer uses to open the screen.
KX_REGISTER_LOADER("cvLiangCheLayer", cvLiangCheLayerLoader)

int cvLiangCheLayer::mBattleMode = 1;

namespace {

// The order matters: a name's index here becomes the cart's index in mCarts, which UpdateCheState
// passes on to GetCheMapId.
const char* const kCartMembers[cvLiangCheLayer::kCartCount] = {"mCccbChe1", "mCccbChe2", "mCccbChe3",
                                                                "mCccbChe4", "mCccbChe5", "mCccbChe6"};
constexpr const char* kScreenSheet = "img/ui/liangchejiemian40/liangchejiemian40.plist";
constexpr const char* kItemSheet = "img/ui/daoju/daoju40.plist";
constexpr const char* kCountDigits = "img/unpackimg/num/hit_frame_normal_num.png";
// These are the values of the first number in a reward entry, and CreateRewardItem branches on
// them.
constexpr int kKindPet = 0;
constexpr int kKindGoods = 1;
constexpr int kKindEquipment = 2;

// The sprite frame of that name in the shared cache, or null.
eng::SpriteFrame* frameNamed(const std::string& name) {
    return eng::SpriteFrameCache::getInstance()->spriteFrameByName(name);
}

// A pet picked in the chooser becomes the open raid's portrait.
class RaidPick : public cvPetPickPort {
public:
    void OnPetPicked(int petId) override {
        if (cvLiangCheLayer* raid = kxUIMgr::FindUI<cvLiangCheLayer>()) raid->UpdatePortrait(petId);
    }
};
RaidPick g_raidPick;
// The comma expression turns the registration into an initialiser, so it runs at static
// initialisation. It stands after g_raidPick because objects in one source file are initialised in
// order of definition.
const bool g_pickRegistered = (cvPetPickPort::Register(cvPetPickPort::RAID, &g_raidPick), true);

}  // namespace

cvLiangCheLayer* cvLiangCheLayer::create() { return kxNewScreen<cvLiangCheLayer>(); }

cvLiangCheLayer::cvLiangCheLayer() {
    mRewardItems = eng::Array::create();
    // The screen takes its own reference to the array and gives it back in the destructor.
    mRewardItems->retain();
}

cvLiangCheLayer::~cvLiangCheLayer() {
    // The table calls this screen for its cells, so the link is cut before the reward array it
    // counts is released.
    if (mRewardTable) mRewardTable->setDataSource(nullptr);
    kxReleaseMembers(mIconSingle, mIconTeam, mTeamBK, mLabTip, mNodeItem, mNodePos1, mNodePos2, mNodePortrait,
                     mCcbPortrait, mRewardItems);
    for (cvCheLineLayer*& cart : mCarts) kxReleaseMembers(cart);
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kScreenSheet);
    cvLoadCardResource::RemoveEquipmentResource();
    cvLoadCardResource::RemoveGoodsItemResource();
    cvLoadCardResource::RemoveHunYuItemResource();
}

bool cvLiangCheLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvLiangCheLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    if (BindRootNode(name, node) || KX_BIND(name, node, mIconSingle) || KX_BIND(name, node, mIconTeam) ||
        KX_BIND(name, node, mTeamBK) || KX_BIND(name, node, mLabTip) || KX_BIND(name, node, mNodeItem) ||
        KX_BIND(name, node, mNodePos1) || KX_BIND(name, node, mNodePos2) || KX_BIND(name, node, mNodePortrait) ||
        KX_BIND(name, node, mCcbPortrait)) {
        return true;
    }
    for (int i = 0; i < kCartCount; ++i) {
        if (KX_BIND_MEMBER(name, kCartMembers[i], node, mCarts[i])) return true;
    }
    return false;
}

eng::MenuSelector cvLiangCheLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvLiangCheLayer::OnBtnClose);
    return nullptr;
}

eng::ControlSelector cvLiangCheLayer::resolveControlSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_CONTROL_SELECTOR(name, "OnBtnCheModeType", &cvLiangCheLayer::OnBtnCheModeType);
    KX_CONTROL_SELECTOR(name, "OnBtnSelectHeadIcon", &cvLiangCheLayer::OnBtnSelectHeadIcon);
    return nullptr;
}

const std::vector<eng::Point>& cvLiangCheLayer::MapPoints() {
    static const std::vector<eng::Point> points = {{150, 400}, {366, 488}, {376, 302}, {567, 608}, {621, 378},
                                                   {791, 542}, {827, 229}, {934, 384}, {1116, 554}, {1119, 344}};
    return points;
}

cvLiangCheLayer* cvLiangCheLayer::OpenLayer() {
    // The activity's opening draws the carts anew.
    if (kxPlayer* player = ScreenKit::Player()) player->IniLiangChe();
    return dynamic_cast<cvLiangCheLayer*>(battle_screens::OpenByName(kClassName));
}

void cvLiangCheLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    // Every opening shows the kill list as it stands; the main scene's after a
    // raid battle keeps the carts where the activity's opening put them.
    if (kxPlayer* player = ScreenKit::Player()) player->UpdateLiangCheKills();
    SetToVisiblePos(mRootNode);
    cvLoadCardResource::LoadGoodsItemResource();
    cvLoadCardResource::LoadEquipmentResource();
    cvLoadCardResource::LoadHunYuItemResource();
    if (mNodeItem) {
        // The table is built in code to the size of mNodeItem and slides along with it as its
        // child. If the layout has no such node, mRewardTable stays null, which UpdateReward and
        // the destructor allow for.
        mRewardTable = eng::TableView::create(this, mNodeItem->getContentSize());
        mRewardTable->setDelegate(this);
        mRewardTable->setDirection(eng::ScrollViewDirection::Horizontal);
        mNodeItem->addChild(mRewardTable);
    }
    // CreateRewardItem finds icons by frame name in the shared cache, so the item sheets are
    // loaded here, before a cart can be tapped.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kItemSheet);
    // The static mode is applied again, so a screen closed in team mode opens in team mode unless
    // ResetBattleMode ran in between.
    SwitchBattleMode(mBattleMode);
    Init();
}

// Mode 1 is the single raid and any other value is treated as team. The mode is stored first
// because UpdateCheState reads mBattleMode to choose the set of carts.
void cvLiangCheLayer::SwitchBattleMode(int mode) {
    mBattleMode = mode;
    GameWorld::GetInst()->setBattleMode(mode == 1 ? BATTLE_MODE_LC : BATTLE_MODE_LC_TEAM);
    UpdateCheState();
    if (mIconSingle) mIconSingle->setVisible(mode == 1);
    if (mIconTeam) mIconTeam->setVisible(mode != 1);
    if (mTeamBK) mTeamBK->setVisible(mode != 1);
}

// Without a player, the carts get map id 0 and no kill mark, so they ignore taps just as killed
// ones do.
void cvLiangCheLayer::UpdateCheState() {
    kxPlayer* player = ScreenKit::Player();
    const std::vector<eng::Point>& points = MapPoints();
    for (int i = 0; i < kCartCount; ++i) {
        cvCheLineLayer* cart = mCarts[i];
        if (!cart) continue;
        const int mapId = player ? player->GetCheMapId(mBattleMode, i) : 0;
        const int p = kxPlayer::GetPosById(mapId);
        // A position outside 0 to 9 leaves the cart where it was. Position 3, for example, puts it
        // at (567, 608).
        if (p >= 0 && p < kMapPoints) cart->setPosition(points[static_cast<size_t>(p)]);
        const bool killed = player && player->GetIsKillById(mBattleMode, mapId);
        cart->ShowIconKill(killed);
        cart->SetDataInfo(killed ? 0 : mapId);
    }
}

void cvLiangCheLayer::isTipVisible() {
    if (mLabTip) mLabTip->setVisible(mTipVisible);
}

// Sliding out takes 0.3 seconds to mNodePos2 and hides the portrait; sliding in takes 0.15 seconds
// to mNodePos1 and shows it again.
void cvLiangCheLayer::ShowItem(bool out) {
    // The flag is set before the actions start because isTipVisible reads it when the sequence
    // reaches it, which on the way in is 0.8 seconds later.
    mTipVisible = out;
    for (eng::Node* node : {mNodeItem, static_cast<eng::Node*>(mLabTip), mNodePortrait}) {
        // Actions still running from an earlier tap are stopped, or two moves would pull the panel
        // to different places and an old callback could still fire.
        if (node) node->stopAllActions();
    }
    eng::CallFunc* tip = eng::CallFunc::create(this, eng::callfuncSelector(&cvLiangCheLayer::isTipVisible));
    if (out) {
        if (mNodeItem && mNodePos2) mNodeItem->runAction(eng::MoveTo::create(0.3f, mNodePos2->getPosition()));
        // The tip is made visible before it fades in, and hidden only after it has faded out. In
        // the opposite order neither fade would be seen.
        if (mLabTip) mLabTip->runAction(eng::Sequence::create({tip, eng::FadeIn::create(0.8f)}));
    } else {
        if (mNodeItem && mNodePos1) mNodeItem->runAction(eng::MoveTo::create(0.15f, mNodePos1->getPosition()));
        if (mLabTip) mLabTip->runAction(eng::Sequence::create({eng::FadeOut::create(0.8f), tip}));
    }
    if (mNodePortrait) mNodePortrait->setVisible(!out);
}

// The scale multiplies the one DigitLabel already gave the label. The position is a sixth of the
// item's content size plus the offset: an item of 120 by 90 with offset (-6, 12) gets its label at
// (14, 27). As a child of the item, the label is also scaled with it.
void cvLiangCheLayer::AddCountLabel(eng::Node* item, int count, float scale, const eng::Point& offset) {
    // An earlier count is removed by its tag, so the item carries one label at a time.
    item->removeChildByTag(kCountTag);
    eng::LabelAtlas* label = battle_screens::DigitLabel("0", kCountDigits, 45, 65);
    label->setScale(label->getScale() * scale);
    item->addChild(label, 10, kCountTag);
    label->setAnchorPoint(eng::Point(0.0f, 0.5f));
    const eng::Size& size = item->getContentSize();
    label->setPosition(size.width / 6.0f + offset.x, size.height / 6.0f + offset.y);
    label->setString(std::to_string(count));
}

// Rebuilds the reward list from the map's table row. The list is emptied first and the table
// reloaded last in either case, so a map id without a row shows an empty panel instead of the
// previous cart's rewards.
void cvLiangCheLayer::UpdateReward(int mapId) {
    mRewardItems->removeAllObjects();
    const ZoneMapTable_s* chapter = CXmlReader::GetInstance()->GetZoneMapTable(mapId);
    if (chapter) {
        struct List {
            const std::string* text;
            float scale;
            eng::Point offset;
        };
        // Both lists share one format and differ only in how the count is drawn. The text
        // "1,205,3,100;0,12,1,50" gives goods 205 with the count 3, then pet 12 with the count 1.
        const List lists[] = {{&chapter->item_list, 0.66f, eng::Point(-26.0f, 6.0f)},
                              {&chapter->single_goods_list, 0.36f, eng::Point(-6.0f, 12.0f)}};
        for (const List& list : lists) {
            std::vector<std::string> entries;
            StringToStringVec(*list.text, ';', &entries);
            for (const std::string& entry : entries) {
                std::vector<int> v;
                StringToIntVec(entry, ',', v);
                if (v.size() != 4) continue;  // kind, id, count and one number not read
                eng::Node* item = CreateRewardItem(v[0], v[1]);
                // An entry whose item cannot be built is skipped, and the ones after it are still
                // shown.
                if (!item) continue;
                AddCountLabel(item, v[2], list.scale, list.offset);
                mRewardItems->addObject(item);
            }
        }
    }
    if (mRewardTable) mRewardTable->reloadData();
}

// Builds the node for one reward, or returns null for an unknown kind, a portrait that cannot be
// read, or goods and equipment without a table row or loaded frame. A pet without a table row
// still gets its portrait cell, but no head or star from the table.
eng::Node* cvLiangCheLayer::CreateRewardItem(int kind, int id) {
    CXmlReader* tables = CXmlReader::GetInstance();
    if (kind == kKindPet) {
        auto* cell = dynamic_cast<cvPortraitLineLayer*>(battle_screens::ReadByName("cvPortraitLineLayer"));
        if (!cell) return nullptr;
        cell->ShowPetInfoBySysId(id, 1);
        cell->setScale(0.65f);
        if (const PetTable_s* pet = tables->GetPetTable(id)) {
            cell->ShowHeadIcon(cvLoadCardResource::GetSmallHeadImageByID(pet->res_portrait));
            cell->showStar(pet->star);
        }
        return cell;
    }
    if (kind == kKindGoods) {
        const GoodsTable_s* goods = tables->GetGoodsTable(id);
        eng::SpriteFrame* frame = goods ? frameNamed(goods->resource + ".png") : nullptr;
        if (!frame) return nullptr;
        eng::Sprite* icon = eng::Sprite::createWithSpriteFrame(frame);
        icon->setScale(0.7f);
        // The factors build on the 0.7 set above: type 2 ends at 0.84, type 3 at 1.26, and other
        // goods stay at 0.7. The badge is a child of the icon, so it grows with it.
        if (goods->type == 2) {
            eng::Sprite* badge = battle_screens::FrameSprite("40192640.png");
            const eng::Size& size = icon->getContentSize();
            badge->setPosition(size.width - 8.0f, size.height - 8.0f);
            icon->addChild(badge);
            icon->setScale(icon->getScale() * 1.2f);
            cvItemQualityFrame::AddGridFrame(icon, goods->star);
        } else if (goods->type == 3) {
            icon->setScale(icon->getScale() * 1.8f);
        }
        return icon;
    }
    if (kind == kKindEquipment) {
        const EquipmentTable_s* equipment = tables->GetEquipmentTable(id);
        eng::SpriteFrame* frame = equipment ? frameNamed(equipment->resource + ".png") : nullptr;
        if (!frame) return nullptr;
        eng::Sprite* icon = eng::Sprite::createWithSpriteFrame(frame);
        icon->setScale(0.7f);
        return icon;
    }
    return nullptr;
}

eng::Size cvLiangCheLayer::cellSizeForTable(eng::TableView*) {
    // tableCellAtIndex centres its content at (60, 75), half of this size, so the two have to
    // change together.
    return eng::Size(120.0f, 150.0f);
}

unsigned int cvLiangCheLayer::numberOfCellsInTableView(eng::TableView*) {
    return mRewardItems->count();
}

eng::TableViewCell* cvLiangCheLayer::tableCellAtIndex(eng::TableView* table, unsigned int idx) {
    eng::TableViewCell* cell = table->dequeueCell();
    // A reused cell still holds the item and slot of its previous index, so it is emptied before
    // being filled.
    if (cell) cell->removeAllChildren();
    else cell = eng::TableViewCell::create();
    if (idx >= mRewardItems->count()) return cell;
    auto* item = static_cast<eng::Node*>(mRewardItems->objectAtIndex(idx));
    const eng::Point centre(60.0f, 75.0f);
    // The same item node is used each time its index comes into view and may still hang in an
    // earlier cell. A node can have only one parent, so it is detached first; false keeps its
    // actions.
    item->removeFromParentAndCleanup(false);
    item->setPosition(centre);
    cell->addChild(item, 1);
    eng::Sprite* slot = battle_screens::FrameSprite("40191291.png");
    slot->setScale(0.44f);
    slot->setPosition(centre);
    cell->addChild(slot, 0);
    eng::Sprite* back = battle_screens::FrameSprite("40191252.png");
    const eng::Size& size = slot->getContentSize();
    back->setPosition(size.width / 2.0f, size.height / 2.0f);
    // The back is a child of the slot, so its scale multiplies the slot's 0.44 and comes to about
    // 1.06 on screen.
    back->setScale(2.4f);
    slot->addChild(back);
    return cell;
}

void cvLiangCheLayer::Init() {
    kxPlayer* player = ScreenKit::Player();
    // Without a player the id is 0, which makes IsSelectPet false, and a cart's attack button then
    // shows its note.
    mSelectPetId = player ? player->getCurPetId() : 0;
    if (mCcbPortrait) mCcbPortrait->ShowHeadIcon(mSelectPetId);
    ShowPortrait(mSelectPetId);
}

// The id given is that of a pet the player owns, while the table row is found by the pet's base
// id. If either is missing, the portrait keeps what it showed.
void cvLiangCheLayer::ShowPortrait(int petId) {
    kxPlayer* player = ScreenKit::Player();
    cvPet* pet = player ? player->GetPetById(petId) : nullptr;
    const PetTable_s* record = pet ? CXmlReader::GetInstance()->GetPetTable(pet->getPetBaseId()) : nullptr;
    if (!record || !mCcbPortrait) return;
    mCcbPortrait->ShowHeadIcon(cvLoadCardResource::GetSmallHeadImageByID(record->res_portrait));
    mCcbPortrait->showStar(record->star);
    mCcbPortrait->showLv(pet->GetPetProperty(PET_ATTR_PROPERTY_LV));
    mCcbPortrait->petTypeIsvisble(record->job);
}

// The pick is kept in the player as well as here, so the next opening's Init starts from it. It is
// also sent through OnRequestBattleSZ before the portrait is redrawn.
void cvLiangCheLayer::UpdatePortrait(int petId) {
    mSelectPetId = petId;
    if (kxPlayer* player = ScreenKit::Player()) player->setCurPetId(petId);
    cvBattleSys::OnRequestBattleSZ(petId);
    ShowPortrait(petId);
}

void cvLiangCheLayer::OnBtnClose(eng::Ref*) {
    removeFromParent();
}

void cvLiangCheLayer::OnBtnCheModeType(eng::Ref*, unsigned int) {
    SwitchBattleMode(mBattleMode == 1 ? 2 : 1);
}

void cvLiangCheLayer::OnBtnSelectHeadIcon(eng::Ref*, unsigned int) {
    // The pet chooser keeps the pets of the line-up in its list; a pick
    // reaches UpdatePortrait through the raid's receiver above.
    auto* chooser = dynamic_cast<cvChooseShiLingLayer*>(battle_screens::OpenByName("cvChooseShiLingLayer"));
    if (chooser) chooser->SetPingBiShangzhen(false);
    if (mCcbPortrait) mCcbPortrait->isMVisible(true);
}
