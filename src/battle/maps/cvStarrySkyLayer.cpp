/*
 * Runs the star-sky map: a scrolling list of constellations beside the page of chapter buttons for
 * the current day. Once the layout is loaded, CheckIsRequest builds the list and then either draws
 * from the records the player already holds or asks the server for new ones. UpdataStarryDate ties
 * each chapter record to its button, and OnBtnGoMap passes that record on to the chapter screen.
 * CreateScrView fixes the weekday and page, so the other methods must run after it and keep using
 * that day until the list is rebuilt.
 */
#include "battle/maps/cvStarrySkyLayer.h"

#include <ctime>
#include <string>

#include "base/table/CXmlReader.h"
#include "battle/maps/StarSkyScreens.h"
#include "battle/maps/cvSkyMapLayer.h"
#include "battle/maps/cvStarFubenLayer.h"
#include "battle/view/BattleScreens.h"
#include "core/kxMainSys.h"
#include "core/kxServerClock.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Array.h"
#include "engine/Clock.h"
#include "engine/GuiScrollView.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/SpriteFrameCache.h"
#include "state/entity/ConstellationInfo.h"
#include "state/entity/kxConstellationSys.h"
#include "state/entity/kxPlayer.h"
#include "state/entity/kxSkyLv.h"
#include "state/entity/kxStarrySky.h"
#include "ui/NoteBox.h"
#include "ui/ScreenKit.h"
#include "ui/UiText.h"
#include "ui/cvCcbMgr.h"
#include "ui/kxUIMgr.h"
#include "ui/widget/cvLoadCardResource.h"

KX_REGISTER_LOADER("cvStarrySkyLayer", cvStarrySkyLayerLoader)

namespace {

// Only the first entry of the player's array counts as the progress. The result is null without a
// player, with an empty array or for an entry of another type, so callers have to test it.
kxStarrySky* firstProgress() {
    kxPlayer* player = ScreenKit::Player();
    eng::Array* skies = player ? player->getStarrySkyArray() : nullptr;
    return skies && skies->count() > 0 ? dynamic_cast<kxStarrySky*>(skies->objectAtIndex(0)) : nullptr;
}

// 04:00:00 local time on the day after the date of `when`.
long long nextBoundary(long long when) {
    std::tm local = eng::Clock::localTime(when);
    // Only the date of the given time matters: 01:00 and 23:00 on a Monday both lead to Tuesday
    // 04:00. At a month's end this makes a day such as 32 January and relies on makeTime to
    // normalise it to 1 February, as mktime does.
    local.tm_mday += 1;
    local.tm_hour = 4;
    local.tm_min = 0;
    local.tm_sec = 0;
    // A negative value leaves it to the conversion to work out whether daylight saving applies on
    // the new date.
    local.tm_isdst = -1;
    return eng::Clock::makeTime(local);
}

// Plays an animation centred on a button; on one of 80 x 60 it sits at (40, 30). An earlier child
// with the same tag is not removed, so callers must check for it or remove it first.
eng::Armature* addArmature(eng::Node* button, const char* file, const char* name, const char* movement, int tag) {
    // The file has to be registered before create can find the armature by its name.
    eng::ArmatureDataManager::getInstance()->addArmatureFileInfo(file);
    eng::Armature* armature = eng::Armature::create(name);
    const eng::Size& size = button->getContentSize();
    armature->setPosition(size.width / 2.0f, size.height / 2.0f);
    button->addChild(armature, 1, tag);
    armature->getAnimation()->play(movement);
    return armature;
}

}  // namespace

// Finds a key by its value with a linear search. The list's keys start at 1, so -1 cannot be
// mistaken for a row.
int getMapInDict(const std::map<int, eng::gui::Widget*>& dictionary, const eng::Ref* object) {
    for (const auto& entry : dictionary) {
        if (entry.second == object) return entry.first;
    }
    return -1;
}

cvStarrySkyLayer* cvStarrySkyLayer::create() {
    cvStarrySkyLayer* screen = new cvStarrySkyLayer;
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

cvStarrySkyLayer::~cvStarrySkyLayer() {
    // The frames leave the shared cache together with the screen; whatever needs them afterwards
    // has to load the sheet again.
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    // This gives up the reference taken in UpdataStarryDate; the player's own hold on the array is
    // separate.
    eng::releaseAndClear(mSkyLvArray);
    // mScrollView and the widgets in mListWidgets are absent here because they belong to the node
    // tree under mNodeScr.
    eng::Node** nodes[] = {reinterpret_cast<eng::Node**>(&mLabNum),      reinterpret_cast<eng::Node**>(&mLabMaxNum),
                           reinterpret_cast<eng::Node**>(&mBtnDuihuan),  reinterpret_cast<eng::Node**>(&mBtnXingkong),
                           reinterpret_cast<eng::Node**>(&mBtnChongzhi), reinterpret_cast<eng::Node**>(&mBtnRule),
                           &mNodeScr, &mNodezhuque, &mNodeBaihu, &mNodeXuanwu, &mNodeQinglong, &mNodeBeidou,
                           &mNodeNanji, &mNodeJuntian};
    for (eng::Node** node : nodes) eng::releaseAndClear(*node);
}

bool cvStarrySkyLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvStarrySkyLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mLabNum) || KX_BIND(name, node, mLabMaxNum) ||
           KX_BIND(name, node, mBtnDuihuan) || KX_BIND(name, node, mBtnXingkong) || KX_BIND(name, node, mBtnChongzhi) ||
           KX_BIND(name, node, mBtnRule) || KX_BIND(name, node, mNodeScr) || KX_BIND(name, node, mNodezhuque) ||
           KX_BIND(name, node, mNodeBaihu) || KX_BIND(name, node, mNodeXuanwu) || KX_BIND(name, node, mNodeQinglong) ||
           KX_BIND(name, node, mNodeBeidou) || KX_BIND(name, node, mNodeNanji) || KX_BIND(name, node, mNodeJuntian);
}

eng::MenuSelector cvStarrySkyLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvStarrySkyLayer::OnBtnClose);
    KX_MENU_SELECTOR(name, "OnBtnDuihuan", &cvStarrySkyLayer::OnBtnDuihuan);
    KX_MENU_SELECTOR(name, "OnBtnXingkong", &cvStarrySkyLayer::OnBtnXingkong);
    KX_MENU_SELECTOR(name, "OnBtnChongzhi", &cvStarrySkyLayer::OnBtnChongzhi);
    KX_MENU_SELECTOR(name, "OnBtnRule", &cvStarrySkyLayer::OnBtnRule);
    // All chapter buttons can share this one handler, because it tells them apart by the record
    // attached to the button.
    KX_MENU_SELECTOR(name, "OnBtnGoMap", &cvStarrySkyLayer::OnBtnGoMap);
    return nullptr;
}

eng::ControlSelector cvStarrySkyLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvStarrySkyLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    if (mRootNode) SetToVisiblePos(mRootNode);
    cvLoadCardResource::LoadGoodsItemResource();
    cvLoadCardResource::LoadEquipmentResource();
    // The constellation list must be set up before CheckIsRequest, whose first step builds one row
    // for each of its entries.
    kxConstellationSys::initConstellationList();
    CheckIsRequest();
}

// Builds the list in either case, then decides whether the player's records are still current. If
// the last request went out on Monday at 10:00, Tuesday 03:59 still draws the held records, while
// Tuesday 04:00 sends a new request.
void cvStarrySkyLayer::CheckIsRequest() {
    CreateScrView();
    const long long now = kxServerClock::Now();
    kxPlayer* player = ScreenKit::Player();
    // Zero stands for no request so far and, like a missing player, leads to a request.
    const long long last = player ? player->getOpenStarTime() : 0;
    if (last != 0 && now < nextBoundary(last)) {
        UpdataStarryDate();
        return;
    }
    // This path leaves the chapter page undrawn; it takes a later call of UpdataStarryDate to show
    // the records.
    kxMainSys::OnRequestQueSLXK();
    // The time is stored when the request is sent, not when it is answered, so reopening the
    // screen before the next boundary does not ask again.
    if (player) player->setOpenStarTime(static_cast<int>(now));
}

void cvStarrySkyLayer::CreateScrView() {
    mWeekDay = star_screens::WeekDay();
    mDayPage = star_screens::PageOfDay(mWeekDay);
    // The map and the pointer refer to widgets of the old list, so they are cleared before that
    // list is removed. If mNodeScr is missing, the pointer stays null, and UpdataStarryDate checks
    // for that.
    mListWidgets.clear();
    mScrollView = nullptr;
    if (!mNodeScr) return;
    mNodeScr->removeChildByTag(kListTag);
    eng::Array* list = kxConstellationSys::mConstellationList;
    const int n = list ? static_cast<int>(list->count()) : 0;
    eng::gui::TouchGroup* group = eng::gui::TouchGroup::create();
    mNodeScr->addChild(group, 1, kListTag);
    mScrollView = eng::gui::ScrollView::create();
    group->addWidget(mScrollView);
    mScrollView->setContentSize(mNodeScr->getContentSize());
    mScrollView->setDirection(eng::gui::SCROLLVIEW_DIR_VERTICAL);
    mScrollView->setBounceEnabled(true);
    // The scrollable height is the row height times the number of entries; a missing constellation
    // list counts as zero rows.
    mScrollView->setInnerContainerSize(eng::Size(mNodeScr->getContentSize().width, kRowHeight * n));
    const char* cellFile = cvCcbMgr::PathOf("cvSkyMapLayer");
    for (int i = 0; i < n; ++i) {
        eng::gui::Widget* widget = eng::gui::Widget::create();
        mScrollView->addChild(widget, 3, 0);
        // Keys run from 1 so that they can be compared with the constellation number of the day in
        // clickBtnCallfunc.
        mListWidgets[i + 1] = widget;
        auto* cell = cellFile ? dynamic_cast<cvSkyMapLayer*>(kxCcbControl::ReadCcbNode(cellFile)) : nullptr;
        // If the cell's layout cannot be read, the row stays as an empty widget of the standard
        // height; touching it finds no cell and selects nothing.
        float height = kRowHeight;
        if (cell) {
            cell->SetDataInfo(dynamic_cast<ConstellationInfo*>(list->objectAtIndex(static_cast<unsigned>(i))));
            const eng::Size& size = cell->getContentSize();
            widget->setContentSize(size);
            cell->setPosition(size.width / 2.0f, size.height / 2.0f);
            widget->addChild(cell, 1, kCellTag);
            height = size.height;
        }
        // Heights grow upwards, so the first entry gets the highest place: with rows of 100, entry
        // 0 lies at 600 and entry 6 at 0. The 6 ties this to a list of seven entries and has to
        // change with their number.
        widget->setPosition(0.0f, (6 - i) * height);
        widget->setTouchEnabled(true);
        widget->addTouchEventListener(this, eng::gui::touchEventSelector(&cvStarrySkyLayer::clickBtnCallfunc));
    }
}

// This order defines the page numbers used throughout the class. The result is null for a number
// out of range and for a page the layout did not bind.
eng::Node* cvStarrySkyLayer::Page(int page) const {
    eng::Node* const pages[kPages] = {mNodezhuque, mNodeBaihu,  mNodeXuanwu, mNodeQinglong,
                                      mNodeBeidou, mNodeNanji, mNodeJuntian};
    return page >= 0 && page < kPages ? pages[page] : nullptr;
}

eng::MenuItem* cvStarrySkyLayer::ChapterButton(int page, int i) const {
    eng::Node* node = Page(page);
    eng::Node* holder = node ? node->getChildByTag(kButtonsTag) : nullptr;
    // The tag combines page and position, both counted from 1: page 2 with i = 0 gives 30001, and
    // page 4 with i = 2 gives 50003. The layout's tags have to follow the same rule.
    return holder ? dynamic_cast<eng::MenuItem*>(holder->getChildByTag((page + 1) * 10000 + i + 1)) : nullptr;
}

void cvStarrySkyLayer::SetNodeShowByTag(int page) {
    for (int p = 0; p < kPages; ++p) {
        // A number outside the range matches no page and hides them all.
        if (eng::Node* node = Page(p)) node->setVisible(p == page);
    }
}

// Can be called again whenever the player's records change: it attaches the records anew and
// avoids stacking animations. Records and buttons are matched by position, so the order of the
// player's array decides which button gets which chapter.
void cvStarrySkyLayer::UpdataStarryDate() {
    const int page = mDayPage;
    SetNodeShowByTag(page);
    UpdataResNum();
    kxPlayer* player = ScreenKit::Player();
    // The screen holds the player's array itself rather than a copy, so UpdataRYState changes the
    // player's records too.
    eng::assignRetained(mSkyLvArray, player ? player->getSkyLvArray() : nullptr);
    const int n = mSkyLvArray ? static_cast<int>(mSkyLvArray->count()) : 0;
    eng::Node* pageNode = Page(page);
    eng::Node* holder = pageNode ? pageNode->getChildByTag(kButtonsTag) : nullptr;
    for (int i = 0; i < n; ++i) {
        auto* record = dynamic_cast<kxSkyLv*>(mSkyLvArray->objectAtIndex(static_cast<unsigned>(i)));
        eng::MenuItem* button = ChapterButton(page, i);
        if (!record || !button) continue;
        // A line belongs to the step from one chapter to the next, so the last record has none.
        if (i != n - 1) {
            // On page 1 the first line has the tag 201. It is looked for beside the buttons first
            // and then directly on the page. The holder cannot be null here, because the button
            // was found through it.
            eng::Node* line = holder->getChildByTag((page + 1) * 100 + i + 1);
            if (!line) line = pageNode->getChildByTag((page + 1) * 100 + i + 1);
            if (line) line->setVisible(record->getSkyState() == 3);
        }
        button->setUserObject(record);
        // The check for an existing star keeps a repeated update from adding a second one.
        if (record->getSkyIsRongY() == 1 && !button->getChildByTag(kStarTag)) {
            addArmature(button, kStarArmatureFile, "star", "Animation1", kStarTag);
        }
        switch (record->getSkyState()) {
            case 1:
                button->setEnabled(false);
                // This only gives the button its pressed look; it does not trigger the tap
                // handler.
                button->selected();
                break;
            case 2:
                // State 2 is the one state here that leaves the button open to taps.
                button->setEnabled(true);
                button->unselected();
                // The old guide is removed before a new one is added, so a repeated update
                // restarts the animation instead of doubling it.
                button->removeChildByTag(kGuideTag);
                addArmature(button, kGuideArmatureFile, "yindao", "Animation3", kGuideTag);
                break;
            case 3:
                button->removeChildByTag(kGuideTag);
                button->setEnabled(false);
                button->unselected();
                break;
            case 4:
                button->setEnabled(false);
                button->unselected();
                break;
            default:
                break;
        }
    }
    if (page > 3 && mScrollView) {
        // The percentage passes 100 for every such page: the list comes to
        // rest at its bottom end.
        const float inner = mScrollView->getInnerContainerSize().height;
        mScrollView->scrollToPercentVertical(inner / kPages * (page + 1), 2.0f, true);
    }
}

void cvStarrySkyLayer::UpdataResNum() {
    kxStarrySky* progress = firstProgress();
    // Without a progress entry the label keeps its previous number.
    if (progress && mLabNum) mLabNum->setString(std::to_string(progress->getResetCount()));
}

// Takes the glory marks off the first chapters, at most kResetRecords of them. Button states and
// connecting lines stay as they are until UpdataStarryDate runs again.
void cvStarrySkyLayer::UpdataRYState() {
    const int n = mSkyLvArray ? static_cast<int>(mSkyLvArray->count()) : 0;
    for (int i = 0; i < n && i < kResetRecords; ++i) {
        if (auto* record = dynamic_cast<kxSkyLv*>(mSkyLvArray->objectAtIndex(static_cast<unsigned>(i)))) {
            // The mark must go from the record as well as from the button, or the next
            // UpdataStarryDate would put the star back.
            record->setSkyIsRongY(0);
        }
        eng::MenuItem* button = ChapterButton(mDayPage, i);
        if (!button) continue;
        button->removeChildByTag(kStarTag);
        // The first chapter's button keeps its guide animation.
        if (i > 0) button->removeChildByTag(kGuideTag);
    }
}

void cvStarrySkyLayer::clickBtnCallfunc(eng::Ref* widget, eng::gui::TouchEventType phase) {
    // The key is stored for every touch phase and every row, including touches that the next line
    // turns away.
    mLastKey = getMapInDict(mListWidgets, widget);
    // Only the first contact on the row of the current day goes on. On a Sunday that is key 7, the
    // widget made for i = 6.
    if (phase != eng::gui::TOUCH_EVENT_BEGAN || mLastKey != star_screens::ConstellationOfDay(mWeekDay)) return;
    auto* node = dynamic_cast<eng::Node*>(widget);
    if (auto* cell = node ? dynamic_cast<cvSkyMapLayer*>(node->getChildByTag(kCellTag)) : nullptr) {
        cell->OnBtnSelect(nullptr);
    }
    SetNodeShowByTag(mDayPage);
}

void cvStarrySkyLayer::OnBtnClose(eng::Ref*) {
    removeFromParent();
}

void cvStarrySkyLayer::OnBtnDuihuan(eng::Ref*) {
    battle_screens::OpenByName("cvStarConvertLayer");
}

void cvStarrySkyLayer::OnBtnXingkong(eng::Ref*) {
    battle_screens::OpenByName("cvStarChestsLayer");
}

void cvStarrySkyLayer::OnBtnChongzhi(eng::Ref*) {
    // The constellation of the day counts Sunday as 7; the request carries
    // that same number.
    const int constellation = star_screens::ConstellationOfDay(mWeekDay);
    const ConstellationTable_s* record = CXmlReader::GetInstance()->GetConstellationMapTable(constellation);
    if (!record) {
        kxUIMgr::EchoMessage("error");
        return;
    }
    kxStarrySky* progress = firstProgress();
    // The count must be below the limit: with max_reset at 3, counts 0 to 2 send the request and 3
    // shows the message. Missing progress ends in the message too. The count is not raised here.
    if (progress && progress->getResetCount() < record->max_reset) {
        kxMainSys::OnRequestSLXKQueRST(constellation);
        return;
    }
    kxUIMgr::EchoMessage(UiText("RET_BATTLE_SLXK_REACH_MAX_RESET"));
}

void cvStarrySkyLayer::OnBtnRule(eng::Ref*) {
    std::string text = UiText("SLXK_RULE_TIP");
    NoteBox::ShowNote(text, eng::Size(0.0f, 0.0f));
}

void cvStarrySkyLayer::OnBtnGoMap(eng::Ref* sender) {
    auto* button = dynamic_cast<eng::Node*>(sender);
    auto* chapter = dynamic_cast<cvStarFubenLayer*>(battle_screens::OpenByName("cvStarFubenLayer"));
    auto* record = button ? dynamic_cast<kxSkyLv*>(button->getUserObject()) : nullptr;
    // The record is handed over only after the screen is open, since GetMapId writes to labels and
    // tables that exist once the layout has loaded.
    if (chapter && record) chapter->GetMapId(record);
}
