/*
 * Lists the help entries of one page as buttons and shows the text of the tapped one. The full
 * entry list lives in kxSmallHelperSys and is built when the layout loads; CreateHelpView filters
 * it by page type into mEntries and reloads the table. tableCellAtIndex draws the cells from
 * mEntries and tags each with its index, and tableCellTouched uses that tag to find the entry
 * again. The highlight is a hidden child of each cell, so selecting means hiding those in use and
 * showing one.
 */
#include "screens/activities/cvSmallHelperLayer.h"

#include "engine/Array.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "screens/activities/SmallHelperInfo.h"
#include "screens/activities/kxSmallHelperSys.h"
#include "screens/tasks/cvTaskRewardIcons.h"
#include "screens/tasks/cvTaskScreens.h"
#include "ui/kxUIMgr.h"

KX_REGISTER_LOADER("cvSmallHelperLayer", cvSmallHelperLayerLoader)

namespace {
constexpr float kCellWidth = 260.0f;
constexpr float kCellHeight = 68.0f;
constexpr const char* kButtonFont = "Arial";
}  // namespace

cvSmallHelperLayer* cvSmallHelperLayer::create() { return cvTaskScreens::Create<cvSmallHelperLayer>(); }

cvSmallHelperLayer::cvSmallHelperLayer() : cvTaskList(eng::Size(kCellWidth, kCellHeight)) {}

cvSmallHelperLayer::~cvSmallHelperLayer() {
    eng::releaseAndClear(mBtnSmallHelp);
    eng::releaseAndClear(mBtnZhiyin);
    eng::releaseAndClear(mBtnFAQ);
    eng::releaseAndClear(mLabName);
    eng::releaseAndClear(mLabContent);
    eng::releaseAndClear(mSprFAQ);
    eng::releaseAndClear(mSprZhiyin);
    eng::releaseAndClear(mNodeScr);
    eng::releaseAndClear(mEntries);
}

bool cvSmallHelperLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

void cvSmallHelperLayer::onTouchEnded(eng::Touch*) {
    removeFromParent();
}

bool cvSmallHelperLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mBtnSmallHelp) || KX_BIND(name, node, mBtnZhiyin) ||
           KX_BIND(name, node, mBtnFAQ) || KX_BIND(name, node, mLabName) || KX_BIND(name, node, mLabContent) ||
           KX_BIND(name, node, mSprFAQ) || KX_BIND(name, node, mSprZhiyin) || KX_BIND(name, node, mNodeScr);
}

eng::MenuSelector cvSmallHelperLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnSmallHelp", &cvSmallHelperLayer::OnBtnSmallHelp);
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvSmallHelperLayer::OnBtnClose);
    KX_MENU_SELECTOR(name, "OnBtnZhiyin", &cvSmallHelperLayer::OnBtnZhiyin);
    KX_MENU_SELECTOR(name, "OnBtnFAQ", &cvSmallHelperLayer::OnBtnFAQ);
    return nullptr;
}

eng::ControlSelector cvSmallHelperLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvSmallHelperLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    // The list must be built before a page is chosen, because GetHelpArrayByType just reads it. No
    // page is chosen here: mEntries stays null until CreateHelpView runs.
    kxSmallHelperSys::initSmallHelperList();
    if (mLabName) mLabName->setVisible(false);
    MakeList(mNodeScr);
}

void cvSmallHelperLayer::CreateHelpView(int type) {
    if (type == kFaqPage || type == kGuidePage) {
        const bool faq = type == kFaqPage;
        // The two page buttons get opposite flags: for type 1, faq is true, so mBtnFAQ gets
        // (false, true) and mBtnZhiyin gets (true, false).
        cvTaskScreens::SetButton(mBtnFAQ, !faq, faq);
        cvTaskScreens::SetButton(mBtnZhiyin, faq, !faq);
        if (mSprFAQ) mSprFAQ->setVisible(faq);
        if (mSprZhiyin) mSprZhiyin->setVisible(!faq);
        eng::assignRetained(mEntries, GetHelpArrayByType(type));
    } else {
        // An unknown type drops the entries but leaves the buttons and sprites as they were; the
        // reload below then gets a count of 0.
        eng::releaseAndClear(mEntries);
    }
    ReloadList(mEntries ? mEntries->count() : 0);
    HideHighlights();
}

eng::Array* cvSmallHelperLayer::GetHelpArrayByType(int type) {
    eng::Array* found = eng::Array::create();
    eng::Array* all = kxSmallHelperSys::mSmallHelperList;
    if (!all) return found;
    for (eng::Ref* r : *all) {
        auto* entry = static_cast<SmallHelperInfo*>(r);
        if (entry->getSmallHelpertype() == type) found->addObject(entry);
    }
    return found;
}

void cvSmallHelperLayer::HideHighlights() {
    if (!mTableView) return;
    // Cells out of use need no visit: tableCellAtIndex gives a cell a new, hidden highlight when
    // it is drawn again.
    for (eng::Ref* r : *mTableView->getCellsInUse()) {
        if (eng::Node* highlight = static_cast<eng::Node*>(r)->getChildByTag(kHighlightTag)) highlight->setVisible(false);
    }
}

void cvSmallHelperLayer::OnBtnSmallHelp(eng::Ref*) {
    cvTaskScreens::Open("cvAssistantPanel");
    if (cvSmallHelperLayer* open = kxUIMgr::FindUI<cvSmallHelperLayer>()) open->removeFromParent();
}

void cvSmallHelperLayer::OnBtnClose(eng::Ref*) {
    removeFromParent();
}

void cvSmallHelperLayer::OnBtnZhiyin(eng::Ref*) {
    CreateHelpView(kGuidePage);
}

void cvSmallHelperLayer::OnBtnFAQ(eng::Ref*) {
    CreateHelpView(kFaqPage);
}

eng::TableViewCell* cvSmallHelperLayer::tableCellAtIndex(eng::TableView* table, unsigned int idx) {
    eng::TableViewCell* cell = table ? table->dequeueCell() : nullptr;
    if (cell) {
        // The sprites and label are added anew below, so a reused cell has to be emptied first or
        // it would stack a second set over the old one.
        cell->removeAllChildren();
    } else {
        cell = eng::TableViewCell::create();
    }
    eng::Sprite* background = cvTaskRewardIcons::CreateIcon(kBackgroundFrame);
    // Children sit at fixed fractions of the 260 by 68 cell: the background at x = 260 / 3, about
    // 86.7, the highlight at 260 * 5 / 6, about 216.7, both at y = 34.
    background->setPosition(eng::Point(kCellWidth / 3.0f, kCellHeight / 2.0f));
    cell->addChild(background, 0, kBackgroundTag);
    eng::Sprite* highlight = cvTaskRewardIcons::CreateIcon(kHighlightFrame);
    highlight->setScale(kHighlightScale);
    highlight->setPosition(eng::Point(kCellWidth * 5.0f / 6.0f, kCellHeight / 2.0f));
    highlight->setVisible(false);
    cell->addChild(highlight, 0, kHighlightTag);
    if (mEntries && idx < mEntries->count()) {
        auto* entry = static_cast<SmallHelperInfo*>(mEntries->objectAtIndex(idx));
        eng::Label* label = eng::Label::create(entry->getSmallHelperButton(), kButtonFont, kButtonFontSize);
        label->setColor(eng::Color3B(255, 255, 255));
        const eng::Size& size = background->getContentSize();
        // The label is a child of the background, so its place is measured in the background's own
        // size and not the cell's.
        label->setPosition(eng::Point(size.width / 2.0f, size.height / 2.0f));
        background->addChild(label);
    }
    // This is the cell's own tag and does not clash with 11 and 22, which are looked up among its
    // children.
    cell->setTag(static_cast<int>(idx));
    return cell;
}

void cvSmallHelperLayer::tableCellTouched(eng::TableView*, eng::TableViewCell* cell) {
    if (!cell) return;
    if (mLabName) mLabName->setVisible(true);
    // Hiding comes first so that one highlight is lit at a time.
    HideHighlights();
    if (eng::Node* highlight = cell->getChildByTag(kHighlightTag)) highlight->setVisible(true);
    const int idx = cell->getTag();
    // The sign is tested before the cast, since a tag of -1 would turn into a huge unsigned index.
    if (!mEntries || idx < 0 || static_cast<unsigned int>(idx) >= mEntries->count()) return;
    auto* entry = static_cast<SmallHelperInfo*>(mEntries->objectAtIndex(static_cast<unsigned int>(idx)));
    if (mLabContent) mLabContent->setString(entry->getSmallHelperDescription());
    if (mLabName) mLabName->setString(entry->getSmallHelperName());
}
