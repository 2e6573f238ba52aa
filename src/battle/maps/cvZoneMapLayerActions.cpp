// The zone map's buttons: the fight with its stamina check and purchase
// offer, the stamina button, the formation, paging between worlds, closing;
// the reward icons and their table; the tutorial steps.
#include <string>
#include <vector>

#include "base/table/CXmlReader.h"
#include "base/utils/StringTool.h"
#include "battle/maps/MapScreens.h"
#include "battle/maps/cvZoneMapLayer.h"
#include "battle/maps/cvZoneMapLineLayer.h"
#include "battle/view/BattleScreens.h"
#include "battle/view/cvBattleSys.h"
#include "core/kxStaminaPurchase.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/MenuItem.h"
#include "engine/Size.h"
#include "engine/Sprite.h"
#include "state/entity/kxPlayer.h"
#include "ui/GuideManager.h"
#include "ui/NoteBox.h"
#include "ui/ScreenKit.h"
#include "ui/UiText.h"
#include "ui/cvGuideProcessChecker.h"
#include "ui/kxItemInfoPort.h"
#include "ui/kxUIMgr.h"
#include "ui/widget/cvCommonItemBox.h"
#include "ui/widget/cvLoadCardResource.h"
#include "ui/widget/cvMoneyLine4Layer.h"
#include "ui/widget/cvPortraitLineLayer.h"

namespace {

constexpr int kFrameTag = 888;
// Cell size for the reward table. tableCellAtIndex halves it to place the icon, so the centre is
// (60, 75).
const eng::Size kRewardCell(120.0f, 150.0f);

void note(const char* key) {
    std::string text = UiText(key);
    NoteBox::ShowNote(text, eng::Size());
}

// The four integers of a reward entry, or false for any other entry.
bool parseEntry(const std::string& entry, int out[4]) {
    // An entry must split into exactly four integers. "1,2001,5,100" gives kind 1 and id 2001, and
    // UpdateRewardItemImg uses just these first two. When a later part fails to parse, out is
    // already partly filled, so the caller must drop it on false.
    std::vector<std::string> parts;
    StringTool::SplitString(entry, ",", parts);
    if (parts.size() != 4) return false;
    for (int i = 0; i < 4; ++i) {
        if (!StringTool::ParseInt32(parts[static_cast<size_t>(i)].c_str(), out[i])) return false;
    }
    return true;
}

}  // namespace

// --- the fight and stamina

void cvZoneMapLayer::OnBtnEnterGame(eng::Ref*) {
    kxPlayer* p = ScreenKit::Player();
    if (!p) return;
    const int chapterId = GetSelectedChapterId();
    // Stamina is tested before the chapter, so a player short of it gets the offer even on a
    // chapter that could not be fought. A cost equal to the stamina passes. This method only
    // compares; it subtracts nothing itself.
    if (mStaminaCost > p->getStamina()) {
        kxStaminaPurchase::Offer();  // the day's limit, or the offer at the one price
        return;
    }
    // Id 0 means that no cell is selected, which gets the same message as a chapter without
    // progress.
    if (chapterId == 0 || !map_screens::HasProgress(chapterId)) {
        kxUIMgr::EchoMessage(UiText("UI_ZONEMAP_MAP_UNLOCK"));
        return;
    }
    // An empty formation stops here, before the battle is requested.
    if (p->GetFormationPetsCount() < 1) {
        kxUIMgr::EchoMessage(UiText("UI_SHANGZHENG_NUMBER_ZERO"));
        return;
    }
    cvBattleSys::RequestBattleStart(chapterId);
}

void cvZoneMapLayer::OnBtnAddTili(eng::Ref*) {
    kxStaminaPurchase::ShowOffer();  // the offer without the limit's check
}

void cvZoneMapLayer::ChangeTiLi() {
    // The bar may be absent from the layout, in which case there is nothing to refresh.
    if (mMoneyLine) mMoneyLine->RefreshUI();
}

// --- the other buttons

void cvZoneMapLayer::OnBtnSaoDang(eng::Ref*) {
    note("UI_CommonInfo_ToBeContinue");
}

void cvZoneMapLayer::OnBtnBuZhen(eng::Ref*) {
    battle_screens::OpenByName("cvCardLayoutLayer");
}

void cvZoneMapLayer::OnBtnClose(eng::Ref*) {
    // Leaving the parent can drop the last reference to this layer, so it holds one of its own
    // until the world map has been created. The release must stay last, because it may delete the
    // object.
    retain();
    removeFromParent();
    kxUIMgr::CreateUI(kWorldMapLayout, kxUIMgr::LAYOUT_CENTER);
    release();
}

void cvZoneMapLayer::OnBtnNextMap(eng::Ref*) {
    // World ids are 1000 apart, so 2000 leads to 3000. A world without a table record ends the
    // call silently; one that has a record but is not open shows the note. In both cases the
    // current map stays as it is.
    const int world = mWorldId + 1000;
    if (!CXmlReader::GetInstance()->GetWorldMapTable(world)) return;
    if (!IsWorldMapOpen(world)) {
        note("UI_CommonInfo_ToBeContinue");
        return;
    }
    // The tier is reset before SetMap because the cells are built for the shown tier.
    // SetToCurrentChapter comes last, since it picks a page among the chapters SetMap has loaded.
    mShownTier = 1;
    SetMap(world);
    SetToCurrentChapter();
}

void cvZoneMapLayer::OnBtnPreMap(eng::Ref*) {
    // The mirror of OnBtnNextMap: 3000 leads to 2000. From 1000 the lookup is for world 0, and the
    // call ends there if the table has no such record.
    const int world = mWorldId - 1000;
    if (!CXmlReader::GetInstance()->GetWorldMapTable(world)) return;
    if (!IsWorldMapOpen(world)) {
        note("UI_CommonInfo_ToBeContinue");
        return;
    }
    mShownTier = 1;
    SetMap(world);
    SetToCurrentChapter();
}

// --- rewards

void cvZoneMapLayer::UpdateRewardItemImg() {
    // Gives back the references taken by the retain below before the pointers are forgotten.
    // mRewardIcons and mRewards are cleared together because they share one index.
    for (eng::Node* icon : mRewardIcons) icon->release();
    mRewardIcons.clear();
    mRewards.clear();
    if (mRewardGridsNode) mRewardGridsNode->removeAllChildren();
    const ZoneMapTable_s* chapter = CXmlReader::GetInstance()->GetZoneMapTable(GetSelectedChapterId());
    if (chapter) {
        // Both lists have the same format and are joined in this order, item_list first. In
        // "0,101,1,1;1,2001,5,1" the semicolon separates two entries, a pet and a goods item.
        for (const std::string* text : {&chapter->item_list, &chapter->single_goods_list}) {
            std::vector<std::string> entries;
            StringTool::SplitString(*text, ";", entries);
            for (const std::string& entry : entries) {
                int values[4];
                // A malformed entry or an unknown kind is skipped before either vector grows, so
                // icon i and reward i stay a pair.
                if (!parseEntry(entry, values)) continue;
                eng::Node* icon = CreateRewardItemGrid(values[0], values[1]);
                if (!icon) continue;
                // The vector owns a reference to each icon, which keeps it alive while no table
                // cell holds it, for example before the first cell is built or after a cell has
                // been emptied.
                icon->retain();
                mRewardIcons.push_back(icon);
                mRewards.emplace_back(values[0], values[1]);
            }
        }
    }
    // Reloaded after both vectors are complete, since the table takes its count and icons from
    // them. With no chapter record they are empty and the table shows no rewards.
    if (mRewardTable) mRewardTable->reloadData();
}

eng::Node* cvZoneMapLayer::CreateRewardItemGrid(int kind, int id) {
    CXmlReader* tables = CXmlReader::GetInstance();
    if (kind == 0) {
        const PetTable_s* pet = tables->GetPetTable(id);
        auto* cell = dynamic_cast<cvPortraitLineLayer*>(battle_screens::ReadByName("cvPortraitLineLayer"));
        if (!cell) return nullptr;
        cell->setScale(0.65f);
        // Without a pet record the portrait cell is still returned, with neither head picture nor
        // stars set, so the reward keeps its place in the table.
        if (pet) {
            cell->ShowHeadIcon(cvLoadCardResource::GetSmallHeadImageByID(pet->res_portrait));
            cell->showStar(pet->star);
        }
        return cell;
    }
    if (kind == 1) {
        cvLoadCardResource::LoadGoodsItemResource();
        cvLoadCardResource::LoadEquipmentResource();
        const GoodsTable_s* goods = tables->GetGoodsTable(id);
        eng::Sprite* icon = battle_screens::FrameSprite(goods ? goods->resource + ".png" : std::string());
        float scale = 0.7f;
        // Goods of type 2 get a badge and a quality frame as children of the icon. For an icon of
        // 100 x 100 the badge sits at (92, 92) and the frame at (50, 50). Positions use the
        // unscaled size, because children are scaled along with their parent.
        if (goods && goods->type == 2) {
            eng::Sprite* badge = battle_screens::FrameSprite("40192640.png");
            const eng::Size& size = icon->getContentSize();
            badge->setPosition(eng::Point(size.width - 8.0f, size.height - 8.0f));
            icon->addChild(badge);
            // Type 2 icons end at 0.7 x 1.2 = 0.84. The scale is set on the icon below and so
            // applies to the badge and frame too.
            scale *= 1.2f;
            eng::Sprite* frame = battle_screens::FrameSprite(cvCommonItemBox::QualityFrameName(goods->star));
            frame->setPosition(eng::Point(size.width / 2.0f, size.height / 2.0f));
            icon->addChild(frame, 0, kFrameTag);
        }
        icon->setScale(scale);
        return icon;
    }
    if (kind == 2) {
        cvLoadCardResource::LoadEquipmentResource();
        const EquipmentTable_s* equipment = tables->GetEquipmentTable(id);
        eng::Sprite* icon = battle_screens::FrameSprite(equipment ? equipment->resource + ".png" : std::string());
        icon->setScale(0.7f);
        return icon;
    }
    // Any other kind has no icon, and UpdateRewardItemImg leaves such an entry out.
    return nullptr;
}

eng::Size cvZoneMapLayer::cellSizeForTable(eng::TableView*) {
    return kRewardCell;
}

unsigned int cvZoneMapLayer::numberOfCellsInTableView(eng::TableView*) {
    return static_cast<unsigned int>(mRewardIcons.size());
}

eng::TableViewCell* cvZoneMapLayer::tableCellAtIndex(eng::TableView* table, unsigned int idx) {
    eng::TableViewCell* cell = table->dequeueCell();
    // A reused cell still holds the background and icon of its former index. Removing them does
    // not destroy the icon, since mRewardIcons has its own reference.
    if (cell) cell->removeAllChildren();
    else cell = eng::TableViewCell::create();
    if (idx >= mRewardIcons.size()) return cell;
    const eng::Point centre(kRewardCell.width / 2.0f, kRewardCell.height / 2.0f);
    eng::Sprite* back = battle_screens::FrameSprite("40191291.png");
    back->setScale(0.44f);
    back->setPosition(centre);
    eng::Sprite* ring = battle_screens::FrameSprite("40191252.png");
    ring->setScale(2.4f);
    // The ring is centred in the background's unscaled size and inherits its scale, so it appears
    // at 2.4 x 0.44 = 1.056 of its own size.
    ring->setPosition(eng::Point(back->getContentSize().width / 2.0f, back->getContentSize().height / 2.0f));
    back->addChild(ring);
    cell->addChild(back, 0);
    eng::Node* icon = mRewardIcons[idx];
    // The icon may still hang in another cell from an earlier layout of the table. A node can have
    // one parent only, so it is detached before it is added here.
    icon->removeFromParent();
    icon->setPosition(centre);
    cell->addChild(icon, 1, kRewardIconTag);
    return cell;
}

void cvZoneMapLayer::tableCellTouched(eng::TableView*, eng::TableViewCell* cell) {
    const unsigned int idx = cell->getIdx();
    // The cell index selects the reward directly, which relies on mRewards keeping the order of
    // mRewardIcons. An index past the end is ignored.
    if (idx < mRewards.size()) kxItemInfoPort::Get()->ShowItemInfo(mRewards[idx].second);
}

// --- the tutorial

void cvZoneMapLayer::guideAfterDelay(int step) {
    // Runs the step from a later update instead of inside the current call. The action runs on
    // this layer, whose pointer the callback captures.
    runAction(eng::Sequence::create({eng::DelayTime::create(0.01f), eng::CallFunc::create([this, step] { GuideLoop(step); })}));
}

void cvZoneMapLayer::GuideSetToCharactor(int chapterId) {
    // The last digit of a chapter id is its tier: 1011 and 1021 both give 1. It must be set before
    // SetMap builds the cells, and the cell can be selected only once they exist. The panel is
    // updated last to match the selection.
    mShownTier = chapterId % 10;
    SetBtnsStatus();
    SetMap(mWorldId);
    selectChapter(chapterId);
    UpdatePanel();
}

void cvZoneMapLayer::GuideLoop(int step) {
    GuideManager* guide = GuideManager::GetInst();
    cvGuideProcessChecker* checker = cvGuideProcessChecker::GetInst();
    // True for every task the checker does not report as finished.
    const auto inProgress = [checker](int task) { return !checker->IsCheckIfProcessFinish(task); };
    switch (step) {
        case 0:
            // Nothing starts until task 1 is finished. Then the first unfinished task in the order
            // 108004, 108003, 108009 picks the branch: with 108004 finished and 108003 not, step
            // 20 runs. With all three finished no guide is shown.
            if (!checker->IsCheckIfProcessFinish(1)) break;
            if (inProgress(108004)) GuideLoop(1);
            else if (inProgress(108003)) GuideLoop(20);
            else if (inProgress(108009)) GuideLoop(1001);
            break;
        case 1:
            guideAfterDelay(2);
            break;
        case 2:
            // Chapter 1011 is selected before the guide points at the fight button, because
            // OnBtnEnterGame fights whichever chapter is selected.
            GuideSetToCharactor(1011);
            guide->GreateGuide(this, mBtnEnterGame, eng::menuSelector(&cvZoneMapLayer::OnBtnEnterGame), 3);
            break;
        case 20:
            guide->GreateGuide(this, mBtnBuzhen, eng::menuSelector(&cvZoneMapLayer::OnBtnBuZhen), 21);
            break;
        // Step 0 does not branch here; steps 40 to 42 form a chain of their own that has to be
        // entered by number.
        case 40:
            guideAfterDelay(41);
            break;
        case 41:
            guide->GreateGuide(this, mBtnBuzhen, nullptr, 42);
            break;
        case 42:
            guide->ExecuteGuide("cvCardLayoutLayer", 20);
            break;
        case 1001:
            guideAfterDelay(1002);
            break;
        case 1002:
            // The same pattern as step 2, for chapter 1021.
            GuideSetToCharactor(1021);
            guide->GreateGuide(this, mBtnEnterGame, eng::menuSelector(&cvZoneMapLayer::OnBtnEnterGame), 1002);
            break;
        default:
            break;
    }
}
