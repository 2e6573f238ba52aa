/*
 * Builds the recharge panel's grid of pack tiles in code and turns a touch on a tile's panel into
 * a press of that tile. Loading the layout binds the nodes and then runs showSycee, which needs
 * mPayNode as the parent of the scroll area. Each tile sits on a touch panel of its own:
 * mTilePanels finds the panel by number, and kTileTag finds the tile on the panel. The tile itself
 * handles the purchase question.
 */
#include "screens/shop/cvStorePayLayer.h"

#include "engine/Dictionary.h"
#include "engine/GuiScrollView.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "screens/shop/cvSyceeItemLayer.h"
#include "ui/cvCcbMgr.h"

KX_REGISTER_LOADER("cvStorePayLayer", cvStorePayLayerLoader)

const int cvStorePayLayer::kAmounts[kTiles] = {6, 30, 98, 198, 328, 648};

cvStorePayLayer* cvStorePayLayer::create() { return kxNewScreen<cvStorePayLayer>(); }

cvStorePayLayer::~cvStorePayLayer() {
    kxReleaseMembers(mPayNode, mLabLvNum, mSprProgressBg, mProgressBar, mLabProgressNum, mLabProgressMaxNum, mBtnClose,
                     mBtnPrivilegeTip);
    // These two are made in showSycee rather than bound from the layout, so they are released
    // apart from the members above.
    eng::releaseAndClear(mScrollView);
    eng::releaseAndClear(mTilePanels);
}

bool cvStorePayLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvStorePayLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mPayNode) || KX_BIND(name, node, mLabLvNum) ||
           KX_BIND(name, node, mSprProgressBg) || KX_BIND(name, node, mProgressBar) ||
           KX_BIND(name, node, mLabProgressNum) || KX_BIND(name, node, mLabProgressMaxNum) ||
           KX_BIND(name, node, mBtnClose) || KX_BIND(name, node, mBtnPrivilegeTip);
}

eng::MenuSelector cvStorePayLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvStorePayLayer::OnBtnClose);
    KX_MENU_SELECTOR(name, "OnBtnPrivilegeTip", &cvStorePayLayer::OnBtnPrivilegeTip);
    return nullptr;
}

eng::ControlSelector cvStorePayLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvStorePayLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    if (mRootNode) SetToVisiblePos(mRootNode);
    showSycee();
}

void cvStorePayLayer::showSycee() {
    // Made before the check of mPayNode, so after an early return the lookups find an empty
    // dictionary and give null.
    eng::assignRetained(mTilePanels, eng::Dictionary::create());
    if (!mPayNode) {
        eng::log("[ERROR] cvStorePayLayer: the layout has no \"mPayNode\"; no tiles");
        return;
    }
    eng::gui::TouchGroup* group = eng::gui::TouchGroup::create();
    mPayNode->addChild(group);
    eng::gui::ScrollView* scroll = eng::gui::ScrollView::create();
    eng::assignRetained(mScrollView, scroll);
    scroll->setDirection(eng::gui::SCROLLVIEW_DIR_VERTICAL);
    scroll->setBounceEnabled(true);
    group->addWidget(scroll);
    const eng::Size area = mPayNode->getContentSize();
    scroll->setContentSize(area);
    scroll->setInnerContainerSize(eng::Size(area.width, kInnerHeight));
    // Read back from the scroll view instead of using kInnerHeight, so the tiles are placed
    // against the height it really has.
    const float innerHeight = scroll->getInnerContainerSize().height;

    for (int i = 0; i < kTiles; ++i) {
        // Tiles fill a row from the left: i = 3 gives row 0, column 3, and i = 5 gives row 1,
        // column 1.
        const int row = i / kPerRow;
        const int column = i % kPerRow;
        eng::gui::Layout* panel = eng::gui::Layout::create();
        scroll->addChild(panel, kPanelZ, panel->getTag());
        // Keys count from 1 while i counts from 0. The panel is entered before its tile is read,
        // so after a failed read GetTilePanel still returns a panel and GetTile returns null.
        mTilePanels->setObject(panel, i + 1);
        auto* tile = dynamic_cast<cvSyceeItemLayer*>(ReadCcbNode(cvCcbMgr::PathOf(cvSyceeItemLayer::kClassName)));
        if (!tile) {
            eng::log("[ERROR] cvStorePayLayer: tile %d could not be read", i + 1);
            continue;
        }
        tile->SetData(kAmounts[i]);
        tile->SetIcon(i);
        const eng::Size size = tile->getContentSize();
        panel->setContentSize(size);
        // A layer ignores its anchor when positioned unless told otherwise; with this off, the
        // centre anchor puts the tile in the middle of its panel.
        tile->ignoreAnchorPointForPosition(false);
        tile->setAnchorPoint(eng::Point(0.5f, 0.5f));
        tile->setPosition(size.width / 2.0f, size.height / 2.0f);
        panel->addChild(tile, 1, kTileTag);
        // The y axis points up, so rows are counted down from the inner height. With a tile of 100
        // x 150 and an inner height of 375, tile 6 (row 1, column 1) lies at x = 170 and y = 375 -
        // 2 * 165 = 45.
        panel->setPosition(eng::Point(static_cast<float>(column) * (size.width + kColumnGap),
                                      innerHeight - static_cast<float>(row + 1) * (size.height + kRowGap)));
        panel->setTouchEnabled(true);
        panel->addTouchEventListener(this, eng::gui::touchEventSelector(&cvStorePayLayer::clickBuyBtnCallfunc));
    }
}

void cvStorePayLayer::clickBuyBtnCallfunc(eng::Ref* sender, eng::gui::TouchEventType type) {
    // Acting on the first event alone gives one question per touch; the later move and end events
    // are ignored.
    if (type != eng::gui::TOUCH_EVENT_BEGAN) return;
    auto* panel = dynamic_cast<eng::Node*>(sender);
    auto* tile = panel ? dynamic_cast<cvSyceeItemLayer*>(panel->getChildByTag(kTileTag)) : nullptr;
    // The tile's handler does not use its sender, so null will do.
    if (tile) tile->mBtnChongzhi(nullptr);
}

void cvStorePayLayer::OnBtnClose(eng::Ref*) {
    removeFromParent();
}

eng::gui::Layout* cvStorePayLayer::GetTilePanel(int n) const {
    // A number outside 1..kTiles has no entry and gives null, as does a call before showSycee.
    return mTilePanels ? dynamic_cast<eng::gui::Layout*>(mTilePanels->objectForKey(static_cast<long long>(n))) : nullptr;
}

cvSyceeItemLayer* cvStorePayLayer::GetTile(int n) const {
    eng::gui::Layout* panel = GetTilePanel(n);
    return panel ? dynamic_cast<cvSyceeItemLayer*>(panel->getChildByTag(kTileTag)) : nullptr;
}
