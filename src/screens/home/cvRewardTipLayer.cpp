/*
 * Shows the rewards of a task or of a gift code as a scrolling grid of item boxes. Loading the
 * layout builds an empty scroll view inside mNodeScr; the caller then uses ShowReward or
 * ShowRewardByKeyGiftId, which turn a text of ";"-separated entries into Reward records for
 * FillGrid. Called before the layout is read, they add no cells. A touch that ends on a cell asks
 * the item-info port to show its item, and the button only closes the popup.
 */
#include "screens/home/cvRewardTipLayer.h"

#include "base/table/CXmlReader.h"
#include "base/table/StringParsing.h"
#include "base/table/TasklistTable_s.h"
#include "base/utils/MiscUtil.h"
#include "engine/GuiScrollView.h"
#include "engine/MenuItem.h"
#include "state/entity/kxTask.h"
#include "ui/TextFormat.h"
#include "ui/cvCcbMgr.h"
#include "ui/kxItemInfoPort.h"
#include "ui/widget/cvCommonItemBox.h"
#include "ui/widget/cvLoadCardResource.h"

KX_REGISTER_LOADER("cvRewardTipLayer", cvRewardTipLayerLoader)

namespace {

// The entries of a reward text: its pieces between ";" (none for an empty text).
std::vector<std::string> rewardEntries(const std::string& text) {
    std::vector<std::string> entries;
    if (!text.empty()) SplitString(text, ';', &entries);
    return entries;
}

std::vector<int> numbersOf(const std::string& entry) {
    std::vector<int> numbers;
    StringToIntVec(entry, ',', numbers);
    return numbers;
}

}  // namespace

cvRewardTipLayer* cvRewardTipLayer::create() { return kxNewScreen<cvRewardTipLayer>(); }

// mTouchGroup is not in the list because no reference of its own was taken; mNodeScr holds it as a
// child.
cvRewardTipLayer::~cvRewardTipLayer() { kxReleaseMembers(mScrollView, mNodeScr, mBtnGetReward); }

bool cvRewardTipLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvRewardTipLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mNodeScr) || KX_BIND(name, node, mBtnGetReward);
}

eng::MenuSelector cvRewardTipLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnGetReward", &cvRewardTipLayer::OnBtnGetReward);
    return nullptr;
}

eng::ControlSelector cvRewardTipLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvRewardTipLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(this);
    cvLoadCardResource::LoadGoodsItemResource();
    cvLoadCardResource::LoadEquipmentResource();
    cvLoadCardResource::LoadHunYuItemResource();
    CreateScrollView();
}

void cvRewardTipLayer::CreateScrollView() {
    // A repeated call keeps the first scroll view; a second one would cover it and overwrite the
    // pointer to a retained object.
    if (!mNodeScr || mScrollView) return;
    // Widgets get their touches through a TouchGroup, so the scroll view goes into one and not
    // straight into mNodeScr.
    mTouchGroup = eng::gui::TouchGroup::create();
    mNodeScr->addChild(mTouchGroup);
    mScrollView = eng::gui::ScrollView::create();
    mScrollView->retain();
    mScrollView->setDirection(eng::gui::SCROLLVIEW_DIR_VERTICAL);
    mScrollView->setContentSize(mNodeScr->getContentSize());
    mTouchGroup->addWidget(mScrollView);
}

// Turns the leading number of a task reward into the kind that SetItemInfo expects. An unlisted
// type becomes kind 0, so its entry is still shown.
int cvRewardTipLayer::ItemKindOfRewardType(int type) {
    switch (type) {
        case 3:
            return 1;
        case 4:
            return cvCommonItemBox::kItemKindEquipment;
        default:
            return 0;
    }
}

// A task entry reads type, id, count: "4,1203,2" becomes id 1203, the equipment kind and count 2.
// Entries with fewer than three numbers are skipped and further numbers are ignored. Earlier cells
// are not cleared here, so the grid should be empty when this is called.
void cvRewardTipLayer::ShowReward(kxTask* task) {
    const TasklistTable_s* record = task ? task->GetTaskLocalData() : nullptr;
    if (!record) return;
    const std::vector<std::string> entries = rewardEntries(record->bonus);
    std::vector<Reward> rewards;
    for (const std::string& entry : entries) {
        if (entry.empty()) continue;
        const std::vector<int> n = numbersOf(entry);
        if (n.size() < 3) continue;
        rewards.push_back({n[1], ItemKindOfRewardType(n[0]), n[2]});
    }
    FillGrid(entries.size(), rewards);
}

void cvRewardTipLayer::ShowRewardByKeyGiftId(int giftId) {
    // The old cells go before the lookup, so an unknown id leaves an empty grid and not the
    // previous gift's rewards.
    if (mScrollView) mScrollView->getInnerContainer()->removeAllChildren();
    mCells.clear();
    const KeyGiftTable_s* gift = CXmlReader::GetInstance()->GetKeyGiftMapTable(giftId);
    if (!gift) {
        MiscUtil::DetailErrorMessageBox(TextFormat::Format("can not find key_gift data by id : %d.xml", {giftId}), "",
                                        __FILE__, __LINE__);
        return;
    }
    const std::vector<std::string> entries = rewardEntries(gift->gift);
    std::vector<Reward> rewards;
    for (const std::string& entry : entries) {
        if (entry.empty()) continue;
        const std::vector<int> n = numbersOf(entry);
        // A gift entry has no type: "1203,5" becomes id 1203 with count 5, and the kind is fixed.
        // Exactly two numbers are required here.
        if (n.size() != 2) continue;
        rewards.push_back({n[0], kGiftItemKind, n[1]});
    }
    FillGrid(entries.size(), rewards);
}

void cvRewardTipLayer::FillGrid(size_t entries, const std::vector<Reward>& rewards) {
    if (!mScrollView || entries == 0) return;
    // mNodeScr needs no check of its own, since a scroll view is created only when that node
    // exists.
    const eng::Size area = mNodeScr->getContentSize();
    const eng::Size cell(area.width / kColumns, area.height / kRowsPerScreen);
    // Rounds up to whole rows: with 4 columns, 9 entries give (9 + 3) / 4 = 3. The count includes
    // skipped entries, so the scroll height can exceed what the cells fill.
    const size_t rows = (entries + kColumns - 1) / kColumns;
    mScrollView->setInnerContainerSize(
        eng::Size(mScrollView->getInnerContainerSize().width, static_cast<float>(rows) * cell.height));
    // Read back because the scroll view may make the container taller than asked; a short list
    // then still starts at the top.
    const float innerHeight = mScrollView->getInnerContainerSize().height;
    const char* boxLayout = cvCcbMgr::PathOf("cvCommonItemBox");
    for (size_t k = 0; k < rewards.size(); ++k) {
        cvCommonItemBox* box = dynamic_cast<cvCommonItemBox*>(kxCcbControl::ReadCcbNode(boxLayout));
        // The position comes from k, so a box that cannot be made leaves a gap and the later cells
        // do not move up.
        if (!box) continue;
        box->SetItemInfo(rewards[k].id, rewards[k].kind, rewards[k].count);
        eng::gui::Layout* widget = eng::gui::Layout::create();
        widget->setContentSize(cell);
        widget->addChild(box, 0, kBoxTag);
        box->setPosition(cell.width / 2.0f, cell.height / 2.0f);
        const float column = static_cast<float>(k % kColumns), row = static_cast<float>(k / kColumns);
        // Y grows upwards, so rows are counted down from the top and the point is the cell's lower
        // left corner. With 4 columns, cells of 100 by 120 and a height of 360, k = 5 is column 1,
        // row 1, at (100, 120).
        widget->setPosition(eng::Point(column * cell.width, innerHeight - (row + 1.0f) * cell.height));
        widget->setTouchEnabled(true);
        widget->addTouchEventListener(this, eng::gui::touchEventSelector(&cvRewardTipLayer::CellTouched));
        mScrollView->addChild(widget);
        mCells.push_back(widget);
    }
}

void cvRewardTipLayer::CellTouched(eng::Ref* sender, eng::gui::TouchEventType type) {
    if (type != eng::gui::TOUCH_EVENT_ENDED) return;
    eng::Node* cell = dynamic_cast<eng::Node*>(sender);
    // The sender is the touched cell, not the box, so the box is found by the tag FillGrid gave
    // it.
    cvCommonItemBox* box = cell ? dynamic_cast<cvCommonItemBox*>(cell->getChildByTag(kBoxTag)) : nullptr;
    if (box) kxItemInfoPort::Get()->ShowItemInfo(box->GetItemId());
}

void cvRewardTipLayer::OnBtnGetReward(eng::Ref*) {
    removeFromParent();
}
