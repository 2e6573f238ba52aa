/*
 * Shows an arena reward as a rank number, three currency amounts and a sideways list of item
 * boxes. Loading the layout only creates the empty list; the content comes when RefleshPanel is
 * called with a reward id, so that call must follow the loading. RefleshPanel chooses the rank and
 * passes it to SetRankNum, then ShowItems splits the reward text of the table row, sending
 * currencies to the labels and items to new slots from PushDefaultItem. A finished touch closes
 * the popup.
 */
#include "screens/arena/cvPvpRewardTipsLayer.h"

#include <string>
#include <vector>

#include "base/table/Arena_Reward_Table_s.h"
#include "base/table/CXmlReader.h"
#include "base/table/StringParsing.h"
#include "battle/view/BattleScreens.h"
#include "engine/GuiScrollView.h"
#include "engine/GuiWidget.h"
#include "engine/Label.h"
#include "engine/LabelAtlas.h"
#include "screens/arena/ArenaScreens.h"
#include "screens/arena/cvRankListLineLayer.h"
#include "state/entity/cvRankCacheMgr.h"
#include "state/entity/cvRankRoleCache.h"
#include "state/entity/kxPlayer.h"
#include "ui/ScreenKit.h"
#include "ui/cvCcbMgr.h"
#include "ui/widget/cvCommonItemBox.h"

KX_REGISTER_LOADER("cvPvpRewardTipsLayer", cvPvpRewardTipsLayerLoader)

namespace {

// The first number of a reward entry. Entries of other kinds are passed over in ShowItems.
constexpr int kKindCurrency = 1;
constexpr int kKindGoods = 3;
constexpr int kKindEquipment = 4;

}  // namespace

cvPvpRewardTipsLayer* cvPvpRewardTipsLayer::create() { return kxNewScreen<cvPvpRewardTipsLayer>(); }

cvPvpRewardTipsLayer::~cvPvpRewardTipsLayer() {
    // The scroll view and its items are not released here, because this class adds no reference of
    // its own to them; the node tree holds them.
    kxReleaseMembers(mNodeRankNum, mNodeScr, mLabelGold, mLabelMoney, mLabelJiFen);
}

bool cvPvpRewardTipsLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvPvpRewardTipsLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mNodeRankNum) || KX_BIND(name, node, mNodeScr) ||
           KX_BIND(name, node, mLabelGold) || KX_BIND(name, node, mLabelMoney) || KX_BIND(name, node, mLabelJiFen);
}

eng::MenuSelector cvPvpRewardTipsLayer::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector cvPvpRewardTipsLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvPvpRewardTipsLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(this);
    CreateScrollView();
}

void cvPvpRewardTipsLayer::onTouchEnded(eng::Touch*) {
    removeFromParent();
}

void cvPvpRewardTipsLayer::CreateScrollView() {
    if (!mNodeScr) return;
    eng::gui::TouchGroup* group = eng::gui::TouchGroup::create();
    mNodeScr->addChild(group);
    mItemList = eng::gui::ScrollView::create();
    group->addWidget(mItemList);
    mItemList->setContentSize(mNodeScr->getContentSize());
    mItemList->setDirection(eng::gui::SCROLLVIEW_DIR_HORIZONTAL);
    mItemList->setBounceEnabled(true);
}

eng::gui::Layout* cvPvpRewardTipsLayer::PushDefaultItem() {
    // There is no list until CreateScrollView has run with a bound mNodeScr, and callers must
    // accept null.
    if (!mItemList) return nullptr;
    const float side = mItemList->getContentSize().height;
    eng::gui::Layout* item = eng::gui::Layout::create();
    item->setContentSize(eng::Size(side, side));
    // The position uses the number of items before this one is stored, the width below the number
    // after. With a list height of 100 the third item is placed at 200 and the inner width becomes
    // 300, so the slots join without gaps.
    item->setPosition(side * static_cast<float>(mItems.size()), 0.0f);
    mItemList->addChild(item);
    mItems.push_back(item);
    const float width = side * static_cast<float>(mItems.size());
    mItemList->setInnerContainerSize(eng::Size(width, side));
    return item;
}

void cvPvpRewardTipsLayer::RefleshPanel(int rewardId) {
    // The rank shown is the player's own arena rank when the ranking holds
    // it, else the best rank of the reward's range.
    int rank = 0;
    kxPlayer* player = ScreenKit::Player();
    cvRankCacheMgr* ranks = player ? player->GetRankCacheMgr() : nullptr;
    cvRankRoleCache* own = ranks ? ranks->GetRoleRankDataById(player->getRoleId()) : nullptr;
    const Arena_Reward_Table_s* record = CXmlReader::GetInstance()->GetArenaRewardMapTable(rewardId);
    // The player's own rank wins over the table. A reward range that starts at 11 shows 11 for a
    // player outside the ranking, and with neither source the number is 0.
    if (own) rank = own->getrank();
    else if (record) rank = record->min;
    SetRankNum(rank);
    ShowItems(rewardId);
}

void cvPvpRewardTipsLayer::SetRankNum(int rank) {
    if (!mNodeRankNum) return;
    // Clearing the node first lets a later call replace the number instead of drawing over it.
    mNodeRankNum->removeAllChildren();
    eng::LabelAtlas* label =
        battle_screens::DigitLabel(std::to_string(rank), cvRankListLineLayer::kRankDigits, 53, 64);
    // Anchored at its centre, the number stays centred on the node whether it has one digit or
    // several.
    label->setAnchorPoint(eng::Point(0.5f, 0.5f));
    mNodeRankNum->addChild(label);
}

void cvPvpRewardTipsLayer::ShowItems(int rewardId) {
    const Arena_Reward_Table_s* record = CXmlReader::GetInstance()->GetArenaRewardMapTable(rewardId);
    if (!record) return;
    std::vector<std::string> entries;
    // Entries are separated by semicolons and their numbers by commas: kind, id, amount.
    // "1,13,500;3,201,2" writes 500 to mLabelGold and then adds a box for goods 201 with an amount
    // of 2.
    StringToStringVec(record->reward, ';', &entries);
    for (const std::string& text : entries) {
        std::vector<int> v;
        StringToIntVec(text, ',', v);
        // Skips incomplete entries, so that the three values read below are sure to exist.
        if (v.size() < 3) continue;
        if (v[0] == kKindCurrency) {
            // A currency id without a label here gives null and is ignored.
            eng::Label* label = v[1] == 13 ? mLabelGold : v[1] == 6 ? mLabelMoney : v[1] == 15 ? mLabelJiFen : nullptr;
            if (label) label->setString(std::to_string(v[2]));
        } else if (v[0] == kKindGoods || v[0] == kKindEquipment) {
            eng::gui::Layout* item = PushDefaultItem();
            // Null means there is no list to add to. The remaining entries are still read, so
            // currencies that come later reach their labels.
            if (!item || item->getChildByTag(kBoxTag)) continue;
            const char* path = cvCcbMgr::PathOf("cvCommonItemBox");
            auto* box = dynamic_cast<cvCommonItemBox*>(path ? ReadCcbNode(path) : nullptr);
            if (!box) continue;
            const eng::Size size = item->getContentSize();
            box->setPosition(size.width / 2.0f, size.height / 2.0f);
            item->addChild(box, 0, kBoxTag);
            // The box counts kinds differently from the reward text: goods, 3 in the text, become
            // 1, and equipment, 4 in the text, becomes 2.
            box->SetItemInfo(v[1], v[0] == kKindGoods ? 1 : 2, v[2]);
        }
    }
}
