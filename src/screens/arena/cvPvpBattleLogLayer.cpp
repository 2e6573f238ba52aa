/*
 * Fills a popup with a vertical list of fight records. Once the layout's members are bound,
 * onLayoutLoaded places the root and calls ShowScrollView, which takes the records from the player
 * and builds one row for each one shown. mShownLogs is a helper array that is filled just when
 * there are more records than kShown. The rows are not updated afterwards, so ShowScrollView has
 * to run after mNodeScr is bound.
 */
#include "screens/arena/cvPvpBattleLogLayer.h"

#include "engine/Array.h"
#include "engine/GuiScrollView.h"
#include "engine/GuiWidget.h"
#include "screens/arena/cvPvpScrLineLayer.h"
#include "state/entity/PvpleLog.h"
#include "state/entity/kxPlayer.h"
#include "ui/ScreenKit.h"
#include "ui/cvCcbMgr.h"

KX_REGISTER_LOADER("cvPvpBattleLogLayer", cvPvpBattleLogLayerLoader)

cvPvpBattleLogLayer* cvPvpBattleLogLayer::create() { return kxNewScreen<cvPvpBattleLogLayer>(); }

cvPvpBattleLogLayer::cvPvpBattleLogLayer() {
    mShownLogs = eng::Array::create();
    // The array must outlive this constructor, since ShowScrollView fills it later; the destructor
    // gives this reference back.
    mShownLogs->retain();
}

cvPvpBattleLogLayer::~cvPvpBattleLogLayer() { kxReleaseMembers(mNodeScr, mShownLogs); }

bool cvPvpBattleLogLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvPvpBattleLogLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mNodeScr);
}

eng::MenuSelector cvPvpBattleLogLayer::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector cvPvpBattleLogLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvPvpBattleLogLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(mRootNode);
    ShowScrollView();
}

void cvPvpBattleLogLayer::onTouchEnded(eng::Touch*) {
    removeFromParent();
}

void cvPvpBattleLogLayer::ShowScrollView() {
    if (!mNodeScr) return;
    eng::gui::TouchGroup* group = eng::gui::TouchGroup::create();
    mNodeScr->addChild(group);
    mScrollView = eng::gui::ScrollView::create();
    mScrollView->setDirection(eng::gui::SCROLLVIEW_DIR_VERTICAL);
    mScrollView->setBounceEnabled(true);
    group->addWidget(mScrollView);
    mScrollView->setContentSize(mNodeScr->getContentSize());

    kxPlayer* player = ScreenKit::Player();
    eng::Array* records = player ? player->getRolePvpLogArray() : nullptr;
    const int c = records ? static_cast<int>(records->count()) : 0;
    mShownLogs->removeAllObjects();
    int n = c;
    // Copies the newest kShown records in reverse. With 25 records i runs from 24 down to 15, so
    // slot 0 holds record 24 and slot 9 holds record 15.
    if (c > kShown) {
        for (int i = c - 1; i >= c - kShown; --i) mShownLogs->addObject(records->objectAtIndex(static_cast<unsigned int>(i)));
        n = kShown;
    }
    const float innerHeight = static_cast<float>(n) * kRowHeight;
    mScrollView->setInnerContainerSize(eng::Size(mNodeScr->getContentSize().width, innerHeight));
    const char* rowPath = cvCcbMgr::PathOf("cvPvpScrLineLayer");
    for (int i = 0; i < n; ++i) {
        eng::gui::Layout* widget = eng::gui::Layout::create();
        mScrollView->addChild(widget);
        cvPvpScrLineLayer* row = dynamic_cast<cvPvpScrLineLayer*>(rowPath ? ReadCcbNode(rowPath) : nullptr);
        // A row that cannot be built leaves its empty layout in place, and the other rows keep
        // their positions.
        if (!row) continue;
        const eng::Size rowSize = row->getContentSize();
        widget->setContentSize(rowSize);
        row->setPosition(rowSize.width / 2.0f, rowSize.height / 2.0f);
        widget->addChild(row, 1, kRowTag);
        // Row 0 is the lowest. With ten rows of height 170 the inner height is 1700, row 0 sits at
        // 0 and row 9 at 1530. The inner height uses kRowHeight but the step uses the row's own
        // height, so the two must agree for the list to fit.
        widget->setPosition(0.0f, innerHeight - static_cast<float>(n - i) * rowSize.height);
        // Both branches go from older to newer as i rises. The reversed copy is therefore read
        // from its end: with 25 records row 0 takes slot 9, which is record 15, and row 9 takes
        // slot 0, which is record 24.
        PvpleLog* record = c <= kShown
                               ? dynamic_cast<PvpleLog*>(records->objectAtIndex(static_cast<unsigned int>(i)))
                               : dynamic_cast<PvpleLog*>(mShownLogs->objectAtIndex(static_cast<unsigned int>(n - 1 - i)));
        row->ShowLog(record);
    }
}
