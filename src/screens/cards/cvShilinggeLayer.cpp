/*
 * Runs a screen of three panels, one of them a scrolling atlas of pets by race. A race button
 * makes LoadAltasPage replace the scroll view's content and lay a touch area over each button of
 * the new page; each area is filed in its race's dictionary under the button's key. A tap goes
 * back from area to key and race, and opens the card detail screen if the atlas data has an entry
 * for them. ChangePanel switches panels and takes the scroll view out of the node tree while the
 * atlas is hidden. Clean-up and tap lookup both rely on mShowingLayerType naming the loaded page.
 */
#include "screens/cards/cvShilinggeLayer.h"

#include <vector>

#include "engine/Dictionary.h"
#include "engine/GuiScrollView.h"
#include "engine/Integer.h"
#include "screens/cards/AltasDataManager.h"
#include "screens/cards/cvAltasALLLayer.h"
#include "screens/cards/cvAltasDemonLayer.h"
#include "screens/cards/cvAltasGhostLayer.h"
#include "screens/cards/cvAltasGodLayer.h"
#include "screens/cards/cvAltasHumanLayer.h"
#include "screens/cards/cvCardScreens.h"
#include "screens/cards/cvTenSummonResultLayer.h"
#include "ui/kxUIMgr.h"

KX_REGISTER_LOADER("cvShilinggeLayer", cvShilinggeLayerLoader)

const char* getLayerNameByType(cvShilinggeLayer::ShowingLayerType type) {
    switch (type) {
        case cvShilinggeLayer::LAYER_ALL: return "cvAltasALLLayer";
        case cvShilinggeLayer::LAYER_HUMAN: return "cvAltasHumanLayer";
        case cvShilinggeLayer::LAYER_GOD: return "cvAltasGodLayer";
        case cvShilinggeLayer::LAYER_DEMON: return "cvAltasDemonLayer";
        case cvShilinggeLayer::LAYER_GHOST: return "cvAltasGhostLayer";
        default: return nullptr;
    }
}

namespace {

// A null result makes LoadAltasPage return before it changes anything. A new page type needs a
// case both here and in getLayerNameByType.
const char* layoutOf(cvShilinggeLayer::ShowingLayerType type) {
    switch (type) {
        case cvShilinggeLayer::LAYER_ALL: return cvAltasALLLayer::kLayoutFile;
        case cvShilinggeLayer::LAYER_HUMAN: return cvAltasHumanLayer::kLayoutFile;
        case cvShilinggeLayer::LAYER_GOD: return cvAltasGodLayer::kLayoutFile;
        case cvShilinggeLayer::LAYER_DEMON: return cvAltasDemonLayer::kLayoutFile;
        case cvShilinggeLayer::LAYER_GHOST: return cvAltasGhostLayer::kLayoutFile;
        default: return nullptr;
    }
}

}  // namespace

// These objects are made here and not in init, so they exist even when init fails and create
// deletes the screen. Each is retained because create() returns an autoreleased object; the
// destructor releases them.
cvShilinggeLayer::cvShilinggeLayer() {
    for (eng::Dictionary*& dict : mRaceDicts) {
        dict = eng::Dictionary::create();
        dict->retain();
    }
    mDetachedNodes = eng::Dictionary::create();
    mDetachedNodes->retain();
    mAltasData = AltasDataManager::create();
    mAltasData->retain();
}

cvShilinggeLayer* cvShilinggeLayer::create() {
    cvShilinggeLayer* screen = new cvShilinggeLayer;
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

cvShilinggeLayer::~cvShilinggeLayer() {
    // The loop variable is a reference so that the array slot itself is cleared, not a copy of the
    // pointer.
    for (eng::Dictionary*& dict : mRaceDicts) eng::releaseAndClear(dict);
    eng::releaseAndClear(mDetachedNodes);
    eng::releaseAndClear(mAltasData);
    eng::releaseAndClear(mScrollView);
    eng::releaseAndClear(mScrollListNode);
    eng::releaseAndClear(mExtractedCar);
    eng::releaseAndClear(mExtractedCar2);
    eng::releaseAndClear(mRaceBtnLine);
    eng::releaseAndClear(mFixScreenNode);
}

bool cvShilinggeLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvShilinggeLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mScrollListNode) || KX_BIND(name, node, mExtractedCar) ||
           KX_BIND(name, node, mExtractedCar2) || KX_BIND(name, node, mRaceBtnLine) ||
           KX_BIND(name, node, mFixScreenNode);
}

eng::MenuSelector cvShilinggeLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBack", &cvShilinggeLayer::OnBack);
    KX_MENU_SELECTOR(name, "OnGeneralExtract1", &cvShilinggeLayer::OnGeneralExtract1);
    KX_MENU_SELECTOR(name, "OnGeneralExtract10", &cvShilinggeLayer::OnGeneralExtract10);
    KX_MENU_SELECTOR(name, "OnAdvancedExtract1", &cvShilinggeLayer::OnAdvancedExtract1);
    KX_MENU_SELECTOR(name, "OnAdvancedExtract10", &cvShilinggeLayer::OnAdvancedExtract10);
    KX_MENU_SELECTOR(name, "OnRaceAll", &cvShilinggeLayer::OnRaceAll);
    KX_MENU_SELECTOR(name, "OnRaceHuman", &cvShilinggeLayer::OnRaceHuman);
    KX_MENU_SELECTOR(name, "OnRaceGod", &cvShilinggeLayer::OnRaceGod);
    KX_MENU_SELECTOR(name, "OnRaceDemon", &cvShilinggeLayer::OnRaceDemon);
    KX_MENU_SELECTOR(name, "OnRaceGhost", &cvShilinggeLayer::OnRaceGhost);
    return nullptr;
}

eng::ControlSelector cvShilinggeLayer::resolveControlSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    // Control handlers take a second, unsigned argument that menu handlers lack, which is why
    // these three names are resolved apart from those above.
    KX_CONTROL_SELECTOR(name, "OnBtnTujian", &cvShilinggeLayer::OnBtnTujian);
    KX_CONTROL_SELECTOR(name, "OnBtnZhangling", &cvShilinggeLayer::OnBtnZhangling);
    KX_CONTROL_SELECTOR(name, "OnBtnZhaohuan", &cvShilinggeLayer::OnBtnZhaohuan);
    return nullptr;
}

void cvShilinggeLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    if (mFixScreenNode) SetToVisiblePos(mFixScreenNode);
    // The second test keeps a repeated load from building another scroll view. The touch group is
    // not retained here; it lives as a child of mScrollListNode.
    if (mScrollListNode && !mScrollView) {
        mTouchGroup = eng::gui::TouchGroup::create();
        mScrollListNode->addChild(mTouchGroup);
        mScrollView = eng::gui::ScrollView::create();
        // The screen's own reference keeps the view alive while HideAltasPanel has it out of the
        // tree, so a page can be loaded into it even then.
        mScrollView->retain();
        mTouchGroup->addWidget(mScrollView);
        mScrollView->setContentSize(mScrollListNode->getContentSize());
        mScrollView->setBounceEnabled(true);
        mScrollView->setDirection(eng::gui::SCROLLVIEW_DIR_VERTICAL);
    }
    // Set directly and not through ChangePanel: the scroll view is already attached, so only the
    // other two panels have to be hidden.
    mPanelType = PANEL_ALTAS;
    cvCardScreens::Show(mExtractedCar, false);
    cvCardScreens::Show(mExtractedCar2, false);
}

std::string cvShilinggeLayer::GetRaceKey(int type) {
    switch (type) {
        case LAYER_HUMAN: return "human";
        case LAYER_GOD: return "god";
        case LAYER_DEMON: return "demon";
        case LAYER_GHOST: return "ghost";
        default: return std::string();
    }
}

eng::Dictionary* cvShilinggeLayer::GetRaceDict(int race) const {
    // A race's slot is its value less one, so value 1 uses slot 0. Values outside LAYER_HUMAN to
    // LAYER_GHOST give null, which callers take as "not a single race".
    return race >= LAYER_HUMAN && race <= LAYER_GHOST ? mRaceDicts[race - 1] : nullptr;
}

void cvShilinggeLayer::LoadAltasPage(ShowingLayerType type) {
    const char* file = layoutOf(type);
    if (!file || !mScrollView) return;
    kxCcbControl* page = nullptr;
    // The page of all races has a class of its own, while the single-race pages share
    // cvAltasRacePage. A file that cannot be read as the expected class ends the call below with
    // the old page still in place.
    if (type == LAYER_ALL) {
        page = dynamic_cast<cvAltasALLLayer*>(kxCcbControl::ReadCcbNode(file));
    } else {
        page = dynamic_cast<cvAltasRacePage*>(kxCcbControl::ReadCcbNode(file));
    }
    if (!page) return;
    // Must run before mShowingLayerType changes, because it picks the dictionaries to empty by the
    // type of the outgoing page.
    cleanDicts();
    mScrollView->getInnerContainer()->removeAllChildren();
    eng::gui::Layout* holder = eng::gui::Layout::create();
    holder->addChild(page);
    mScrollView->addChild(holder);
    holder->setName(getLayerNameByType(type));
    const eng::Size pageSize = page->getContentSize();
    // A race page of 600 by 800 gives a scroll area of the same size and is placed at (300, 400).
    // For the page of all races the height is scaled first, and the centre factor further down
    // applies to that scaled height.
    const eng::Size size(pageSize.width,
                         type == LAYER_ALL ? kAllPageHeightFactor * pageSize.height : pageSize.height);
    holder->setContentSize(size);
    mScrollView->setInnerContainerSize(size);
    const float y = type == LAYER_ALL ? kAllPageCentreFactor * size.height : size.height / 2.0f;
    // The page must be in its final place before the touch agents are made, since their positions
    // are computed from where the buttons are now.
    page->setPosition(size.width / 2.0f, y);
    mShowingLayerType = type;
    if (type == LAYER_ALL) {
        cvAltasALLLayer* all = static_cast<cvAltasALLLayer*>(page);
        // This page embeds one page per race. Each fills its own race's dictionary, so a later tap
        // yields the race as well as the key.
        CreateTouchAgent(all->mAltasDemonLayer, LAYER_DEMON);
        CreateTouchAgent(all->mAltasGhostLayer, LAYER_GHOST);
        CreateTouchAgent(all->mAltasGodLayer, LAYER_GOD);
        CreateTouchAgent(all->mAltasHumanLayer, LAYER_HUMAN);
    } else {
        CreateTouchAgent(static_cast<cvAltasRacePage*>(page), type);
    }
    UpdateAltasPanel(type);
}

void cvShilinggeLayer::CreateTouchAgent(cvAltasRacePage* page, int race) {
    eng::Dictionary* buttons = page ? page->GetBtnDict() : nullptr;
    if (!buttons) return;
    const std::vector<long long> keys = buttons->intKeys();
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        // An entry that is not a node becomes null in the cast and is skipped by the callee. The
        // key is passed on because the touch area is filed under it.
        CreateSingleGridAgent(dynamic_cast<eng::Node*>(buttons->objectForKey(*key)), static_cast<int>(*key), race);
    }
}

void cvShilinggeLayer::CreateSingleGridAgent(eng::Node* button, int key, int race) {
    eng::Dictionary* dict = GetRaceDict(race);
    if (!button || !dict || !mScrollView) return;
    eng::gui::Layout* area = eng::gui::Layout::create();
    // Added before it is positioned, because the conversion below needs the area's parent.
    mScrollView->addChild(area);
    // A button's position is relative to its own parent, so it goes through world coordinates to
    // reach the space of the area's parent.
    eng::Point world = button->getParent() ? button->getParent()->convertToWorldSpace(button->getPosition())
                                           : button->getPosition();
    eng::Point at = area->getParent()->convertToNodeSpace(world);
    const eng::Size& size = button->getContentSize();
    area->setContentSize(size);
    // The converted point is taken as the button's centre and the area is placed by its corner: a
    // button of 80 by 100 at (200, 300) gives an area at (160, 250).
    area->setPosition(at.x - size.width / 2.0f, at.y - size.height / 2.0f);
    area->addTouchEventListener(this, eng::gui::touchEventSelector(&cvShilinggeLayer::GridAgentTouchCallfunc));
    area->setTouchEnabled(true);
    // Stores the area, not the button, because the area is what the touch callback receives as its
    // sender.
    dict->setObject(area, static_cast<long long>(key));
}

// Empties just the dictionaries the shown page filled: those of all races for LAYER_ALL, otherwise
// the one of its race. Without this, entries for areas of the old page would stay beside the new
// ones.
void cvShilinggeLayer::cleanDicts() {
    if (mShowingLayerType == LAYER_ALL) {
        for (eng::Dictionary* dict : mRaceDicts) dict->removeAllObjects();
    } else if (eng::Dictionary* dict = GetRaceDict(mShowingLayerType)) {
        dict->removeAllObjects();
    }
}

int cvShilinggeLayer::getGridTag(eng::Ref* widget, eng::Dictionary* dict) {
    if (!dict) return -1;
    const std::vector<long long> keys = dict->intKeys();
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        // Compares by identity, so only the very widget that was stored matches. Since -1 reports
        // a miss, it cannot serve as a button key.
        if (dict->objectForKey(*key) == widget) return static_cast<int>(*key);
    }
    return -1;
}

int cvShilinggeLayer::getGridTagInAll(eng::Ref* widget) {
    for (int race : {LAYER_HUMAN, LAYER_DEMON, LAYER_GOD, LAYER_GHOST}) {
        const int key = getGridTag(widget, GetRaceDict(race));
        if (key != -1) {
            // The race is handed back through this member beside the returned key, so a caller
            // must read mFoundRace after this call, not before.
            mFoundRace = race;
            return key;
        }
    }
    return -1;
}

void cvShilinggeLayer::GridAgentTouchCallfunc(eng::Ref* sender, eng::gui::TouchEventType type) {
    // Acts on the end of a touch alone, so the events before it do not open the screen early or a
    // second time.
    if (type != eng::gui::TOUCH_EVENT_ENDED) return;
    int key = -1;
    std::string raceKey;
    // A single-race page has exactly one dictionary to search; for the page of all races
    // GetRaceDict gives null and the search below covers each race.
    if (GetRaceDict(mShowingLayerType)) {
        key = getGridTag(sender, GetRaceDict(mShowingLayerType));
        raceKey = GetRaceKey(mShowingLayerType);
    } else if (mShowingLayerType == LAYER_ALL) {
        key = getGridTagInAll(sender);
        raceKey = GetRaceKey(mFoundRace);
    } else {
        return;
    }
    // The entry serves only as a test: a race and key without an Integer in the atlas data open
    // nothing.
    if (dynamic_cast<eng::Integer*>(mAltasData->getData(raceKey, key))) cvCardScreens::OpenCardDetail(nullptr);
}

void cvShilinggeLayer::ChangePanel(int panel) {
    // A press for the panel already shown, or a number outside the three panels, changes nothing.
    if (panel == mPanelType || panel < PANEL_ALTAS || panel > PANEL_ZHAOHUAN) return;
    mPanelType = panel;
    if (panel == PANEL_ALTAS) {
        ShowAltasPanel();
    } else {
        HideAltasPanel();
    }
    if (mScrollView) mScrollView->setTouchEnabled(panel == PANEL_ALTAS);
    // For PANEL_ZHANGLING this hides the list and mExtractedCar2, and shows mExtractedCar and the
    // race buttons; for PANEL_ZHAOHUAN the race buttons go as well.
    cvCardScreens::Show(mScrollListNode, panel == PANEL_ALTAS);
    cvCardScreens::Show(mExtractedCar, panel == PANEL_ZHANGLING);
    cvCardScreens::Show(mExtractedCar2, panel == PANEL_ZHAOHUAN);
    cvCardScreens::Show(mRaceBtnLine, panel != PANEL_ZHAOHUAN);
}

void cvShilinggeLayer::HideAltasPanel() {
    // Going from one non-atlas panel to the other calls this again with the view already detached;
    // returning here keeps the parent stored the first time.
    if (!mScrollView || !mScrollView->getParent()) return;
    // The parent has to be noted before the removal, after which getParent() no longer gives it.
    mDetachedNodes->setObject(mScrollView->getParent(), kDetachedParentKey);
    mDetachedNodes->setObject(mScrollView, kDetachedViewKey);
    // Kept without clean-up: the view's own per-frame update goes on once it is back.
    mScrollView->removeFromParentAndCleanup(false);
}

void cvShilinggeLayer::ShowAltasPanel() {
    eng::Node* parent = dynamic_cast<eng::Node*>(mDetachedNodes->objectForKey(kDetachedParentKey));
    eng::Node* view = dynamic_cast<eng::Node*>(mDetachedNodes->objectForKey(kDetachedViewKey));
    // Without both entries the view was never detached, so there is nothing to put back.
    if (!parent || !view) return;
    parent->addChild(view);
    // Dropping the entries ends the detached state: a further call finds nothing and cannot add
    // the view twice.
    mDetachedNodes->removeObjectForKey(kDetachedParentKey);
    mDetachedNodes->removeObjectForKey(kDetachedViewKey);
}

void cvShilinggeLayer::UpdateAltasPanel(ShowingLayerType) {}

void cvShilinggeLayer::OnBack(eng::Ref*) {
    // Stays the last statement, since the screen may be destroyed by it.
    removeFromParent();
}

void cvShilinggeLayer::OnGeneralExtract1(eng::Ref*) {}

void cvShilinggeLayer::OnGeneralExtract10(eng::Ref*) {
    // The card animations are registered only if the layout opened as the expected class;
    // otherwise the press has no further effect.
    if (cvTenSummonResultLayer* result = dynamic_cast<cvTenSummonResultLayer*>(
            kxUIMgr::CreateUI(cvCardScreens::kTenSummonLayout, kxUIMgr::LAYOUT_CENTER))) {
        result->registerAllCardAmintion();
    }
}

void cvShilinggeLayer::OnAdvancedExtract1(eng::Ref*) {
    removeFromParent();
}

void cvShilinggeLayer::OnAdvancedExtract10(eng::Ref*) {}

void cvShilinggeLayer::OnRaceAll(eng::Ref*) {
    // LoadAltasPage does not compare with the page on show, so pressing the same race button again
    // rebuilds that page and its touch areas.
    LoadAltasPage(LAYER_ALL);
}

void cvShilinggeLayer::OnRaceHuman(eng::Ref*) {
    LoadAltasPage(LAYER_HUMAN);
}

void cvShilinggeLayer::OnRaceGod(eng::Ref*) {
    LoadAltasPage(LAYER_GOD);
}

void cvShilinggeLayer::OnRaceDemon(eng::Ref*) {
    LoadAltasPage(LAYER_DEMON);
}

void cvShilinggeLayer::OnRaceGhost(eng::Ref*) {
    LoadAltasPage(LAYER_GHOST);
}

void cvShilinggeLayer::OnBtnTujian(eng::Ref*, unsigned int) {
    ChangePanel(PANEL_ALTAS);
}

void cvShilinggeLayer::OnBtnZhangling(eng::Ref*, unsigned int) {
    ChangePanel(PANEL_ZHANGLING);
}

void cvShilinggeLayer::OnBtnZhaohuan(eng::Ref*, unsigned int) {
    ChangePanel(PANEL_ZHAOHUAN);
}
