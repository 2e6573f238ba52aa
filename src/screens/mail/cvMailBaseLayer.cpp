/*
 * Shows the shared mail store as a scrolling list, one touchable widget per entry. Loading the
 * layout refills the store, builds the lines and writes their titles. The widget at index k in
 * mLineWidgets stands for store key k + 1, so RemoveItem takes an entry out of the store, the list
 * and the array together. Touches and the delete button set read flags, and RemoveReaded then
 * removes the flagged entries. The tabs change only the highlight, not the entries shown.
 */
#include "screens/mail/cvMailBaseLayer.h"

#include <algorithm>
#include <vector>

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "screens/mail/MailDataStr.h"
#include "screens/mail/MailbaseDataManager.h"
#include "screens/mail/cvMailMessgeLine.h"
#include "ui/cvCcbMgr.h"
#include "ui/widget/SupperScrollView.h"

KX_REGISTER_LOADER("cvMailBaseLayer", cvMailBaseLayerLoader)

namespace {

const char* linePath() { return cvCcbMgr::PathOf("cvMailMessgeLine"); }

MailbaseDataManager* store() { return MailbaseDataManager::SharedMailbaseDataManager(); }

}  // namespace

cvMailBaseLayer* cvMailBaseLayer::create() { return eng::initAndAutorelease(new cvMailBaseLayer); }

cvMailBaseLayer::~cvMailBaseLayer() {
    eng::releaseAndClear(mScrollViewNode);
    eng::releaseAndClear(mMainListNode);
    eng::releaseAndClear(mBtnSysNode);
    eng::releaseAndClear(mBtnFriendNode);
    eng::releaseAndClear(mZhanBaoNode);
    eng::releaseAndClear(mBtnCloseMenu);
    eng::releaseAndClear(mBtnDelReadedMenu);
    eng::releaseAndClear(mLabelCount);
    eng::releaseAndClear(mControlNode);
    eng::releaseAndClear(mCloseBtn);
    eng::releaseAndClear(mLineWidgets);
}

bool cvMailBaseLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    // Retained because the array is autoreleased and must last as long as the layer.
    mLineWidgets = eng::Array::create();
    mLineWidgets->retain();
    // One hidden line is read just for its size; SetEleToScrollView multiplies its height by the
    // number of entries.
    if (eng::Node* line = ReadCcbNode(linePath())) {
        mLineSize = line->getContentSize();
        line->setVisible(false);
        addChild(line, -1);
    }
    return true;
}

bool cvMailBaseLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mScrollViewNode) || KX_BIND(name, node, mMainListNode) ||
           KX_BIND(name, node, mBtnSysNode) || KX_BIND(name, node, mBtnFriendNode) ||
           KX_BIND(name, node, mZhanBaoNode) || KX_BIND(name, node, mBtnCloseMenu) ||
           KX_BIND(name, node, mBtnDelReadedMenu) || KX_BIND(name, node, mLabelCount) ||
           KX_BIND(name, node, mControlNode) || KX_BIND(name, node, mCloseBtn);
}

eng::MenuSelector cvMailBaseLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvMailBaseLayer::OnBtnClose);
    KX_MENU_SELECTOR(name, "OnButtonDelReaded", &cvMailBaseLayer::OnButtonDelReaded);
    return nullptr;
}

eng::ControlSelector cvMailBaseLayer::resolveControlSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_CONTROL_SELECTOR(name, "OnBtnSys", &cvMailBaseLayer::OnBtnSys);
    KX_CONTROL_SELECTOR(name, "OnBtnFriend", &cvMailBaseLayer::OnBtnFriend);
    KX_CONTROL_SELECTOR(name, "OnBtnZhanBao", &cvMailBaseLayer::OnBtnZhanBao);
    return nullptr;
}

// The order matters: the list must exist and the store be filled before lines are built, and the
// lines must exist before titles are set. UpdateData writes its placeholders afresh on each load,
// so entries removed earlier come back.
void cvMailBaseLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(mControlNode);
    CreateScrollView();
    store()->UpdateData();
    SetEleToScrollView();
    UpdateEleInscrollView();
    SetBtnsStatus();
}

void cvMailBaseLayer::CreateScrollView() {
    // A second call keeps the existing list. Without mScrollViewNode there is no list, and
    // SetEleToScrollView returns at once.
    if (!mScrollViewNode || mWidgetLayer) return;
    const eng::Size& size = mScrollViewNode->getContentSize();
    mWidgetLayer = eng::gui::TouchGroup::create();
    mScrollViewNode->addChild(mWidgetLayer);
    mListView = SupperScrollView::create();
    mListView->setContentSize(size);
    mListView->setDirection(eng::gui::SCROLLVIEW_DIR_VERTICAL);
    mListView->setClippingEnabled(true);
    mWidgetLayer->addWidget(mListView);
    mWidgetLayer->setContentSize(size);
    mWidgetLayer->setPosition(20.0f, 0.0f);
}

void cvMailBaseLayer::SetEleToScrollView() {
    if (!mListView) return;
    mListView->setBounceEnabled(true);
    while (mListView->getItems()->count() > 0) mListView->removeItem(0);
    // Emptied together with the list, so that the indices of both start again from zero.
    mLineWidgets->removeAllObjects();

    const int entries = store()->Count();
    const eng::Size& view = mListView->getContentSize();
    const float height = mLineSize.height * static_cast<float>(entries);
    // The inner container is never shorter than the view. With a view 450 high, six lines of 100
    // give 600 and a position of -150, which puts the first line's end of the container at the top
    // of the view; three lines give 450 and position 0.
    const eng::Size inner = height > view.height ? eng::Size(view.width, height) : view;
    mListView->setInnerContainerSize(inner);
    mListView->getInnerContainer()->setPosition(0.0f, view.height - inner.height);

    for (int i = 1; i <= entries; ++i) {
        eng::Node* line = ReadCcbNode(linePath());
        if (!line) continue;
        eng::gui::Layout* widget = eng::gui::Layout::create();
        widget->setContentSize(line->getContentSize());
        // The tag is how LineOf finds the line inside its widget again.
        widget->addChild(line, 0, kLineTag);
        mListView->insertItem(widget, static_cast<unsigned int>(i));
        mLineWidgets->addObject(widget);
        const eng::Size& size = widget->getContentSize();
        line->setPosition(size.width * 0.5f + 50.0f, size.height * 0.5f);
        widget->setTouchEnabled(true);
        widget->addTouchEventListener(this, eng::gui::touchEventSelector(&cvMailBaseLayer::MessageLineTouchFunc));
    }
    UpdatePanel(1, nullptr);
}

// Counts the line widgets, not the store entries, so it must be called after the lines have
// changed. Both arguments are ignored.
void cvMailBaseLayer::UpdatePanel(int, eng::Ref*) {
    if (mLabelCount) {
        mLabelCount->setString(std::to_string(mLineWidgets->count()) + "/" + std::to_string(kMaxMails));
    }
}

void cvMailBaseLayer::UpdateEleInscrollView() {
    for (unsigned int k = 0; k < mLineWidgets->count(); ++k) {
        cvMailMessgeLine* line = LineOf(mLineWidgets->objectAtIndex(k));
        MailDataStr* entry = store()->GetEntry(static_cast<int>(k) + 1);
        if (line && line->mRewardTitle && entry) line->mRewardTitle->setString(entry->getTitle());
    }
}

void cvMailBaseLayer::SetBtnsStatus() {
    SetSingleBtnStatus_Mail(mBtnSysNode, mTab == TAB_SYSTEM);
    SetSingleBtnStatus_Mail(mBtnFriendNode, mTab == TAB_FRIEND);
    SetSingleBtnStatus_Mail(mZhanBaoNode, mTab == TAB_BATTLE_REPORT);
}

void cvMailBaseLayer::SetSingleBtnStatus_Mail(eng::Node* tabNode, bool visible) {
    // A tab that is not bound or has no highlight child is left as it is.
    eng::Node* highlight = tabNode ? tabNode->getChildByTag(kHighlightTag) : nullptr;
    if (highlight) highlight->setVisible(visible);
}

int cvMailBaseLayer::getGridTag(eng::Ref* widget) const {
    for (unsigned int k = 0; k < mLineWidgets->count(); ++k) {
        if (mLineWidgets->objectAtIndex(k) == widget) return static_cast<int>(k);
    }
    return -1;
}

// Keys start at 1 and indices at 0: key 3 is the widget at index 2. The range check also catches
// key 0, whose index would wrap to a huge unsigned number. The counter is left to the caller.
void cvMailBaseLayer::RemoveItem(int key) {
    store()->removeElement(key);
    const unsigned int index = static_cast<unsigned int>(key - 1);
    if (key < 1 || index >= mLineWidgets->count()) return;
    if (mListView) mListView->removeItem(index);
    mLineWidgets->removeObjectAtIndex(index);
}

void cvMailBaseLayer::RemoveReaded() {
    std::vector<long long> keys = store()->GetDictionary()->intKeys();
    std::sort(keys.begin(), keys.end());
    // Goes from the highest key down, because each removal moves the later entries down one key.
    // With 2 and 4 read out of 5, removing 4 leaves 2 where it was; removing 2 first would move 4
    // to key 3, and the listed key 4 would then name the old entry 5.
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        MailDataStr* entry = store()->GetEntry(static_cast<int>(*key));
        if (entry && entry->isReaded()) RemoveItem(static_cast<int>(*key));
    }
    // The counter follows the lines that are left.
    UpdatePanel(1, nullptr);
}

cvMailMessgeLine* cvMailBaseLayer::LineOf(eng::Ref* widget) {
    eng::Node* node = dynamic_cast<eng::Node*>(widget);
    return node ? dynamic_cast<cvMailMessgeLine*>(node->getChildByTag(kLineTag)) : nullptr;
}

// Takes the button's position as its centre, in its parent's space, and ignores its scale. A
// button of 80 by 30 at (100, 40) accepts x between 60 and 140 and y between 25 and 55, edges
// excluded.
bool cvMailBaseLayer::InsideButton(const eng::Node* button, const eng::Point& worldPoint) {
    if (!button || !button->getParent()) return false;
    const eng::Point p = button->getParent()->convertToNodeSpace(worldPoint);
    const eng::Point& at = button->getPosition();
    const eng::Size& size = button->getContentSize();
    return p.x > at.x - size.width / 2.0f && p.x < at.x + size.width / 2.0f && p.y > at.y - size.height / 2.0f &&
           p.y < at.y + size.height / 2.0f;
}

// The whole line receives the touch, so the press on its button is imitated here: a touch
// beginning inside the button selects it, and a move or cancel deselects it. A drag that scrolls
// the list therefore does not count as a press.
void cvMailBaseLayer::MessageLineTouchFunc(eng::Ref* sender, eng::gui::TouchEventType type) {
    eng::gui::Widget* widget = dynamic_cast<eng::gui::Widget*>(sender);
    cvMailMessgeLine* line = LineOf(widget);
    eng::MenuItemImage* button = line ? line->mBtnGetAttouch : nullptr;
    if (!button) return;
    switch (type) {
        case eng::gui::TOUCH_EVENT_BEGAN:
            if (InsideButton(button, widget->getTouchStartPos())) button->selected();
            break;
        case eng::gui::TOUCH_EVENT_MOVED:
        case eng::gui::TOUCH_EVENT_CANCELED:
            button->unselected();
            break;
        case eng::gui::TOUCH_EVENT_ENDED: {
            const int index = getGridTag(widget);
            // Read before unselected() clears it; the release counts only if the button was still
            // held.
            const bool pressed = button->isSelected();
            button->unselected();  // a release anywhere lets the button go
            if (index < 0 || !InsideButton(button, widget->getTouchEndPos()) || !pressed) break;
            if (MailDataStr* entry = store()->GetEntry(index + 1)) entry->setReaded(true);
            widget->setTouchEnabled(false);
            eng::Node* inner = mListView->getInnerContainer();
            // The height at which the container's top edge sits in the list, kept so that the
            // lines do not jump on removal. From 600 high at -150 the top is 450; if the height
            // becomes 500 the new position is -50 and the top is still 450. At 450 or less the
            // position becomes 0.
            const float oldTop = inner->getContentSize().height + inner->getPositionY();
            widget->retain();  // the list lets the line go
            // Removes every entry flagged as read, including those flagged earlier by OnBtnGetAll,
            // not just the touched one.
            RemoveReaded();
            UpdateEleInscrollView();
            const float height = inner->getContentSize().height;
            if (oldTop < height) {
                inner->setPosition(0.0f, oldTop - height);
            } else {
                inner->setPosition(0.0f, 0.0f);
            }
            widget->release();
            break;
        }
    }
}

void cvMailBaseLayer::OnBtnSys(eng::Ref*, unsigned int) {
    mTab = TAB_SYSTEM;
    SetBtnsStatus();
}

void cvMailBaseLayer::OnBtnFriend(eng::Ref*, unsigned int) {
    mTab = TAB_FRIEND;
    SetBtnsStatus();
}

void cvMailBaseLayer::OnBtnZhanBao(eng::Ref*, unsigned int) {
    mTab = TAB_BATTLE_REPORT;
    SetBtnsStatus();
}

void cvMailBaseLayer::OnBtnClose(eng::Ref*) { removeFromParent(); }

// Flags every entry first, so the removal that follows takes them all and not only those already
// read.
void cvMailBaseLayer::OnButtonDelReaded(eng::Ref*) {
    for (int key = 1; key <= store()->Count(); ++key) {
        if (MailDataStr* entry = store()->GetEntry(key)) entry->setReaded(true);
    }
    RemoveReaded();
    UpdateEleInscrollView();
}

// Sets the flags only; the lines stay until something calls RemoveReaded.
void cvMailBaseLayer::OnBtnGetAll(eng::Ref*) {
    for (int key = 1; key <= store()->Count(); ++key) {
        if (MailDataStr* entry = store()->GetEntry(key)) entry->setReaded(true);
    }
    UpdateEleInscrollView();
}

// Rebuilt lines do not have their store titles yet, so the second call has to follow.
void cvMailBaseLayer::DelayTimeCallFunc() {
    SetEleToScrollView();
    UpdateEleInscrollView();
}

// Puts the lines from this index on one widget height below their widget's origin, for example at
// (0, -100) for a height of 100. A negative index starts at the first line, and a line with a
// running action is not moved.
void cvMailBaseLayer::removeItemAni(int from) {
    for (unsigned int k = from > 0 ? static_cast<unsigned int>(from) : 0u; k < mLineWidgets->count(); ++k) {
        eng::Node* widget = static_cast<eng::Node*>(mLineWidgets->objectAtIndex(k));
        cvMailMessgeLine* line = LineOf(widget);
        if (line && line->numberOfRunningActions() == 0) line->setPosition(0.0f, -widget->getContentSize().height);
    }
}
