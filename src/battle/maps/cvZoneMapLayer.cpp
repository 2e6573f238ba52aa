/*
 * Shows the chapters of one world as a sliding carousel, one difficulty tier at a time, with an
 * information panel for the chapter in the middle. Loading the layout creates the empty carousel
 * and reward table; SetMap then fills the cells for a world, and SetToCurrentChapter moves to the
 * furthest chapter reached. Afterwards the carousel reports where it stopped, which changes the
 * selected index and refreshes the panel. The shown tier, the selected index and the cell list are
 * shared by nearly all of this, and the index is only meaningful for the cell list built last.
 */
#include "battle/maps/cvZoneMapLayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/table/CXmlReader.h"
#include "battle/maps/MapScreens.h"
#include "battle/maps/cvZoneMapLineLayer.h"
#include "battle/maps/kxTreeAlphaCtl.h"
#include "battle/view/BattleScreens.h"
#include "engine/Dictionary.h"
#include "engine/Label.h"
#include "engine/LabelAtlas.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "state/entity/InstDataTable.h"
#include "state/entity/InstanceSeverData.h"
#include "ui/GuideManager.h"
#include "ui/kxUIMgr.h"
#include "ui/widget/cvMoneyLine4Layer.h"
#include "ui/widget/kxZoneMapOpenPort.h"

KX_REGISTER_LOADER("cvZoneMapLayer", cvZoneMapLayerLoader)

namespace {

// Item frames are drawn larger while the zone map is open.
class ZoneMapOpen : public kxZoneMapOpenPort {
public:
    // The answer is looked up on each call, so no pointer to a screen has to be kept or cleared.
    bool IsZoneMapOpen() override { return kxUIMgr::FindUI<cvZoneMapLayer>() != nullptr; }
};

ZoneMapOpen g_zoneMapOpen;
// The comma expression registers the port during static initialisation and yields true. The object
// is defined above it, so it is constructed first, and it lives as long as the program.
const bool kZoneMapPortRegistered = (kxZoneMapOpenPort::Register(&g_zoneMapOpen), true);

constexpr const char* kClassName = "cvZoneMapLayer";
constexpr const char* kPowerDigits = "img/unpackimg/num/zhandouli_num.png";
constexpr float kCellY = 120.0f;

std::string ratio(int a, int b) { return std::to_string(a) + "/" + std::to_string(b); }

// A chapter without a record counts as zero stars, so callers can add the result up without a
// check.
int starsOf(int chapterId) {
    InstDataTable* record = InstanceSeverData::GetInst()->GetInstDataById(chapterId);
    return record ? record->getStars() : 0;
}

}  // namespace

cvZoneMapLayer* cvZoneMapLayer::create() {
    cvZoneMapLayer* screen = new cvZoneMapLayer;
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

cvZoneMapLayer* cvZoneMapLayer::CreateWithWID(int worldId) {
    // A null result means the layout gave no screen of this class. SetMap must come before
    // SetToCurrentChapter, which picks its records by the world id stored there.
    auto* screen = dynamic_cast<cvZoneMapLayer*>(kxUIMgr::CreateUI(kLayoutFile, kxUIMgr::LAYOUT_CENTER));
    if (!screen) return nullptr;
    screen->SetMap(worldId);
    screen->SetToCurrentChapter();
    return screen;
}

cvZoneMapLayer::~cvZoneMapLayer() {
    // Done first, while the carousel is still held by mScrowViewNode, whose reference is released
    // further down.
    clearCells();
    for (eng::Node* icon : mRewardIcons) icon->release();
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    // The list mirrors the bindings in assignLayoutMember; a member bound there must also stand
    // here.
    eng::Node** nodes[] = {
        reinterpret_cast<eng::Node**>(&mCloseBtn), reinterpret_cast<eng::Node**>(&mBtnDIji),
        reinterpret_cast<eng::Node**>(&mBtnTianji), reinterpret_cast<eng::Node**>(&mBtnXuanji),
        reinterpret_cast<eng::Node**>(&mBtnBuzhen), reinterpret_cast<eng::Node**>(&mBtnEnterGame), &mDijiNode,
        &mTianJiNode, &mXuanJiNode, &mBuZhenNode, &mStatusBar, &mZhandouliNode, &mControlNode, &mScrowViewNode,
        &mRewardGridsNode, reinterpret_cast<eng::Node**>(&mLabelStarsCount),
        reinterpret_cast<eng::Node**>(&mLabelPassZoneCount), reinterpret_cast<eng::Node**>(&mMoneyLine),
        &mNodeSaoDangBtn, &mAniNode, &mNodeRewardScr, reinterpret_cast<eng::Node**>(&mLabelReward),
        reinterpret_cast<eng::Node**>(&mLabelCostStamina), reinterpret_cast<eng::Node**>(&mLabelExp),
        reinterpret_cast<eng::Node**>(&mLabelLingqi), reinterpret_cast<eng::Node**>(&mLabelZhandouli),
        reinterpret_cast<eng::Node**>(&mSprTitle)};
    for (eng::Node** node : nodes) eng::releaseAndClear(*node);
}

bool cvZoneMapLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

void cvZoneMapLayer::removeFromParent() {
    // Undoes the registration made in onLayoutLoaded under the same name. It comes before the base
    // call, after which this object may be gone.
    if (GuideManager::HasInst()) GuideManager::GetInst()->ClearupRegisterGuide(kClassName);
    kxCcbControl::removeFromParent();
}

bool cvZoneMapLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mCloseBtn) || KX_BIND(name, node, mBtnDIji) ||
           KX_BIND(name, node, mBtnTianji) || KX_BIND(name, node, mBtnXuanji) || KX_BIND(name, node, mBtnBuzhen) ||
           KX_BIND(name, node, mBtnEnterGame) || KX_BIND(name, node, mDijiNode) || KX_BIND(name, node, mTianJiNode) ||
           KX_BIND(name, node, mXuanJiNode) || KX_BIND(name, node, mBuZhenNode) || KX_BIND(name, node, mStatusBar) ||
           KX_BIND(name, node, mZhandouliNode) || KX_BIND(name, node, mControlNode) ||
           KX_BIND(name, node, mScrowViewNode) || KX_BIND(name, node, mRewardGridsNode) ||
           KX_BIND(name, node, mLabelStarsCount) || KX_BIND(name, node, mLabelPassZoneCount) ||
           KX_BIND(name, node, mMoneyLine) || KX_BIND(name, node, mNodeSaoDangBtn) || KX_BIND(name, node, mAniNode) ||
           KX_BIND(name, node, mNodeRewardScr) || KX_BIND(name, node, mLabelReward) ||
           KX_BIND(name, node, mLabelCostStamina) || KX_BIND(name, node, mLabelExp) ||
           KX_BIND(name, node, mLabelLingqi) || KX_BIND(name, node, mLabelZhandouli) || KX_BIND(name, node, mSprTitle);
}

eng::MenuSelector cvZoneMapLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvZoneMapLayer::OnBtnClose);
    KX_MENU_SELECTOR(name, "OnBtnBuZhen", &cvZoneMapLayer::OnBtnBuZhen);
    KX_MENU_SELECTOR(name, "OnBtnEnterGame", &cvZoneMapLayer::OnBtnEnterGame);
    KX_MENU_SELECTOR(name, "OnBtndiji", &cvZoneMapLayer::OnBtndiji);
    KX_MENU_SELECTOR(name, "OnBtnTianji", &cvZoneMapLayer::OnBtnTianji);
    KX_MENU_SELECTOR(name, "OnBtnXuanji", &cvZoneMapLayer::OnBtnXuanji);
    KX_MENU_SELECTOR(name, "OnBtnPreMap", &cvZoneMapLayer::OnBtnPreMap);
    KX_MENU_SELECTOR(name, "OnBtnNextMap", &cvZoneMapLayer::OnBtnNextMap);
    KX_MENU_SELECTOR(name, "OnBtnSaoDang", &cvZoneMapLayer::OnBtnSaoDang);
    KX_MENU_SELECTOR(name, "OnBtnAddTili", &cvZoneMapLayer::OnBtnAddTili);
    return nullptr;
}

eng::ControlSelector cvZoneMapLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvZoneMapLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    if (mAniNode) SetToVisiblePos(mAniNode);
    // The carousel exists only if the layout has this node, which is why later uses test
    // mCarousel. It stays empty here because the world is not known until SetMap.
    if (mScrowViewNode) {
        mCarousel = kxTabelView::create();
        mCarousel->setContentSize(mScrowViewNode->getContentSize());
        mCarousel->SetDelegate(this);
        mCarousel->SetAutoFixLimit(1.0f);
        mCarousel->SetMaxSpeed(100.0f);
        mCarousel->SetInertiaLimit(8.0f);
        mScrowViewNode->addChild(mCarousel);
    }
    if (mNodeRewardScr) {
        mRewardTable = eng::TableView::create(this, mNodeRewardScr->getContentSize());
        mRewardTable->setDirection(eng::ScrollViewDirection::Horizontal);
        mRewardTable->setDelegate(this);
        mNodeRewardScr->addChild(mRewardTable);
    }
    CreateZhanDouLiAtlas();
    // The tier must be set before the buttons are marked, and SetMap later builds its first cells
    // from it.
    mShownTier = 1;
    SetBtnsStatus();
    GuideManager::GetInst()->AddRegisterGuide(this, kClassName, 0);
}

void cvZoneMapLayer::CreateZhanDouLiAtlas() {
    mPowerDigits = battle_screens::DigitLabel("0", kPowerDigits, 26, 39);
    if (!mPowerDigits || !mLabelZhandouli || !mLabelZhandouli->getParent()) return;
    // The left-centre anchor makes the digits start at the label's position and grow to the right
    // as the number gets longer.
    mPowerDigits->setAnchorPoint(eng::Point(0.0f, 0.5f));
    mPowerDigits->setPosition(mLabelZhandouli->getPosition());
    // The digits join the parent before the label leaves it, since the label has no parent
    // afterwards. The label object itself stays alive through the member's reference until the
    // destructor.
    mLabelZhandouli->getParent()->addChild(mPowerDigits);
    mLabelZhandouli->removeFromParent();
}

// The last decimal digit of a chapter id is its tier: from 1011, 1012, 1013 and 1021, tier 1
// yields 1011 and 1021, in the order given.
std::vector<int> cvZoneMapLayer::GetCountOfMapLevel(const std::vector<int>& chapters, int tier) {
    std::vector<int> out;
    for (int id : chapters) {
        if (id % 10 == tier) out.push_back(id);
    }
    return out;
}

void cvZoneMapLayer::clearCells() {
    for (auto& entry : mCells) {
        // The cell is taken out of the carousel before the reference from SetMap is released, so
        // the pointer is still valid during the removal.
        if (mCarousel) mCarousel->removeChild(entry.second, true);
        entry.second->release();
    }
    mCells.clear();
}

void cvZoneMapLayer::SetMap(int worldId) {
    CXmlReader::GetInstance()->GetChaptersListFromInstanceId(worldId, mChapters);
    mWorldId = worldId;
    // Tier and world are both fixed before the old cells go; SetOpeningLevel below also reads the
    // stored world id.
    const std::vector<int> tier = GetCountOfMapLevel(mChapters, mShownTier);
    clearCells();
    for (size_t p = 0; p < tier.size(); ++p) {
        if (!map_screens::HasProgress(tier[p])) continue;  // locked chapters get no cell
        auto* cell = dynamic_cast<cvZoneMapLineLayer*>(battle_screens::ReadByName("cvZoneMapLineLayer"));
        if (!cell) continue;
        if (mCarousel) mCarousel->addChild(cell);
        // Cells stand half a width apart, so they overlap: with a width of 400, p = 2 gives x =
        // 400. As p counts the whole tier, a chapter skipped above still takes up its place.
        cell->setPosition(eng::Point(static_cast<float>(p) * 0.5f * cell->getContentSize().width, kCellY));
        cell->retain();
        // Cells enter the carousel and mCells in the same order, because EndView uses a carousel
        // index to pick from mCells.
        mCells.emplace_back(tier[p], cell);
    }
    // The old index belonged to the previous cells, so it is reset before the panel reads it.
    mSelectedIndex = 0;
    UpdatePanel();
    SetOpeningLevel();
}

void cvZoneMapLayer::UpdatePanel() {
    const std::vector<int> tier = GetCountOfMapLevel(mChapters, mShownTier);
    int sum = 0;
    CXmlReader* tables = CXmlReader::GetInstance();
    for (auto& entry : mCells) {
        if (mShownTier == 4) mShownTier = mCurrentTier;
        const ZoneMapTable_s* chapter = tables->GetZoneMapTable(entry.first);
        entry.second->SetZoneData(entry.first, chapter ? chapter->name : std::string(), 0);
        if (map_screens::HasProgress(entry.first)) {
            entry.second->SetLocked(false);
            entry.second->SetStars(starsOf(entry.first));
            sum += starsOf(entry.first);
        } else {
            entry.second->SetLocked(true);
        }
    }
    UpdateZoneTag();
    // The total covers the whole tier, including chapters without a cell: ten chapters with four
    // of them at three stars read "12/30".
    if (mLabelStarsCount) mLabelStarsCount->setString(ratio(sum, static_cast<int>(tier.size()) * 3));
    if (mMoneyLine) mMoneyLine->RefreshUI();
    UpdateTitleImg();
    UpdateInfoPanel();
}

void cvZoneMapLayer::UpdateZoneTag() {
    if (mLabelPassZoneCount) {
        // The world's list holds the chapters of three tiers, so a third of it is one tier: with
        // 30 chapters and index 4 the label reads "5/10".
        mLabelPassZoneCount->setString(ratio(mSelectedIndex + 1, static_cast<int>(mChapters.size()) / 3));
    }
}

void cvZoneMapLayer::UpdateTitleImg() {
    // Frame numbers run on from the first world, so world 3000 gives 40191910 + 3 - 1, that is
    // 40191912.png. Ids that are not whole thousands from 1000 to 8000, and frames not in the
    // cache, leave the title as it is.
    if (!mSprTitle || mWorldId < 1000 || mWorldId > 8000 || mWorldId % 1000 != 0) return;
    const std::string frame = std::to_string(40191910 + mWorldId / 1000 - 1) + ".png";
    if (eng::SpriteFrame* f = eng::SpriteFrameCache::getInstance()->spriteFrameByName(frame)) mSprTitle->setDisplayFrame(f);
}

int cvZoneMapLayer::GetSelectedChapterId() const {
    // With no cells even index 0 is out of range, and 0 is returned to mean that nothing is
    // selected.
    if (mSelectedIndex < 0 || mSelectedIndex >= static_cast<int>(mCells.size())) return 0;
    return mCells[static_cast<size_t>(mSelectedIndex)].first;
}

void cvZoneMapLayer::UpdateInfoPanel() {
    const ZoneMapTable_s* chapter = CXmlReader::GetInstance()->GetZoneMapTable(GetSelectedChapterId());
    if (!chapter) {
        // Without a chapter the cost is cleared and the button hidden, so neither carries over
        // from the chapter selected before; the text labels are not touched.
        mStaminaCost = 0;
        if (mNodeSaoDangBtn) mNodeSaoDangBtn->setVisible(false);
        UpdateRewardItemImg();
        return;
    }
    if (mLabelReward) mLabelReward->setString(std::to_string(chapter->gold));
    if (mLabelExp) mLabelExp->setString(std::to_string(chapter->exp));
    if (mLabelCostStamina) mLabelCostStamina->setString(std::to_string(chapter->energy_consume));
    // The fighting value goes to the digits that took the place of mLabelZhandouli.
    if (mPowerDigits) mPowerDigits->setString(std::to_string(chapter->fighting));
    if (mLabelLingqi) mLabelLingqi->setString(std::to_string(chapter->anima));
    mStaminaCost = chapter->energy_consume;
    // The button needs three stars on this chapter.
    if (mNodeSaoDangBtn) mNodeSaoDangBtn->setVisible(starsOf(chapter->id) > 2);
    UpdateRewardItemImg();
}

// --- the carousel

void cvZoneMapLayer::UpdataView(kxTabelView* view, float, eng::Point centre) {
    std::vector<eng::Node*>& pages = view->GetVecNodes();
    const float width = view->GetViewSize().width;
    // The width is the divisor below, so a view without one is left alone.
    if (width <= 0.0f) return;
    // A separate list is sorted, so the view's own page vector, held by reference above, keeps its
    // order.
    std::vector<std::pair<float, eng::Node*>> byDistance;
    for (eng::Node* page : pages) {
        const float distance = std::fabs(page->getPositionX() - centre.x);
        // The factor falls evenly with the distance from the centre: in a view 800 wide, a page
        // 200 away gets 0.75. At 900 the raw value is -0.125 and is raised to 0, so a page is
        // never mirrored by a negative scale.
        const float factor = std::max(0.0f, 1.0f - distance / width);
        page->setScale(factor);
        // The same factor goes to the alpha visitor, so size and fading stay in step.
        kxTreeAlphaCtl(factor).visitObject(page);
        byDistance.emplace_back(distance, page);
    }
    // The nearest page is drawn on top.
    std::stable_sort(byDistance.begin(), byDistance.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    // The list now runs from farthest to nearest, so the rising z gives the nearest page the
    // highest value; pages at equal distance keep their list order.
    int z = 0;
    for (auto& entry : byDistance) {
        if (eng::Node* parent = entry.second->getParent()) parent->reorderChild(entry.second, z++);
    }
}

void cvZoneMapLayer::EndView(kxTabelView* view, eng::Node* page) {
    // A page the view has no index for leaves the selection and the panel unchanged.
    auto found = view->GetMapLayerToIndex().find(page);
    if (found == view->GetMapLayerToIndex().end()) return;
    mSelectedIndex = found->second;
    UpdatePanel();
}

bool cvZoneMapLayer::selectChapter(int chapterId) {
    for (size_t i = 0; i < mCells.size(); ++i) {
        // A chapter of another tier, or one without a cell, is never matched; the function then
        // returns false and the selection stays.
        if (mCells[i].first != chapterId) continue;
        // The index is set at once instead of waiting for the scroll to end, so the caller can
        // refresh the panel straight away.
        mSelectedIndex = static_cast<int>(i);
        if (mCarousel) mCarousel->ScrollToObject(static_cast<int>(i));
        return true;
    }
    return false;
}

void cvZoneMapLayer::SetToCurrentChapter() {
    CXmlReader* tables = CXmlReader::GetInstance();
    eng::Dictionary* records = InstanceSeverData::GetInst()->GetInstData();
    int latest = 0;
    if (records) {
        for (const eng::Dictionary::Element& entry : *records) {
            auto* record = dynamic_cast<InstDataTable*>(entry.object);
            const ZoneMapTable_s* chapter = record ? tables->GetZoneMapTable(record->getChapterId()) : nullptr;
            // The highest id wins: among 1011, 1012 and 1023 it is 1023, which leads to tier 3.
            // Records of other worlds, or without a table row, are passed over.
            if (chapter && chapter->instance_id == mWorldId) latest = std::max(latest, chapter->id);
        }
    }
    // A world without any record keeps the cells and tier that SetMap has already prepared.
    if (latest == 0) return;
    const int tier = latest % 10;
    // A last digit outside 1 to 3 names no tier button, so the tier shown stays as it was.
    if (tier >= 1 && tier <= 3) mShownTier = tier;
    mCurrentTier = mShownTier;
    // The cells belong to the tier shown before, so they are rebuilt. This resets the selection to
    // 0, hence selectChapter comes after it, and UpdatePanel last to show the chapter chosen.
    SetMap(mWorldId);
    selectChapter(latest);
    UpdatePanel();
    SetBtnsStatus();
}

// --- tiers and worlds

void cvZoneMapLayer::showTier(int tier) {
    // Stored first because both the button marks and the new cells are derived from it.
    mShownTier = tier;
    SetBtnsStatus();
    SetMap(mWorldId);
    // Scrolls back to the first cell, matching the index 0 that SetMap has just set.
    if (mCarousel) mCarousel->ScrollToObject(0);
}

void cvZoneMapLayer::OnBtndiji(eng::Ref*) {
    showTier(1);
}

void cvZoneMapLayer::OnBtnTianji(eng::Ref*) {
    showTier(2);
}

void cvZoneMapLayer::OnBtnXuanji(eng::Ref*) {
    showTier(3);
}

void cvZoneMapLayer::SetBtnsStatus() {
    // The order matters: position i stands for tier i + 1. The two others are unselected
    // explicitly, so one button at a time looks pressed.
    eng::MenuItem* buttons[] = {mBtnDIji, mBtnTianji, mBtnXuanji};
    for (int i = 0; i < 3; ++i) {
        if (!buttons[i]) continue;
        if (mShownTier == i + 1) buttons[i]->selected();
        else buttons[i]->unselected();
    }
}

void cvZoneMapLayer::SetOpeningLevel() {
    bool second = false;
    bool third = false;
    CXmlReader* tables = CXmlReader::GetInstance();
    if (eng::Dictionary* records = InstanceSeverData::GetInst()->GetInstData()) {
        for (const eng::Dictionary::Element& entry : *records) {
            auto* record = dynamic_cast<InstDataTable*>(entry.object);
            const ZoneMapTable_s* chapter = record ? tables->GetZoneMapTable(record->getChapterId()) : nullptr;
            if (!chapter || chapter->instance_id != mWorldId) continue;
            // The flags add up over all records, so a single record of that mode in this world is
            // enough. The mode comes from the table's map_mode, not from the last digit of the id.
            second = second || chapter->map_mode == 2;
            third = third || chapter->map_mode == 3;
        }
    }
    // Without records both buttons are hidden; the button of the first tier is not touched here.
    if (mBtnTianji) mBtnTianji->setVisible(second);
    if (mBtnXuanji) mBtnXuanji->setVisible(third);
}

// The leading :: picks the free function of the same name; without it the method would call itself
// without end.
bool cvZoneMapLayer::IsWorldMapOpen(int worldId) { return ::IsWorldMapOpen(worldId); }
