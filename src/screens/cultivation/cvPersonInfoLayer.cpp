/*
 * Shows the player's data, keeps the stamina and server clocks running, and lets the player ask
 * for another head picture. Loading the layout adds the head sheet, builds the chooser through
 * CreateInfoView, which ends in UpdateUI, and then starts two one-second schedules that redraw the
 * clocks from the player and the server time. The chooser is built once and afterwards only shown
 * or hidden by ShowPetIcons. A tap on an entry stores its key in mChosenKey, the confirm box
 * answers later through ShowChangeHeadIcon, and a yes turns the key back into a portrait index for
 * the request.
 */
#include "screens/cultivation/cvPersonInfoLayer.h"

#include <cstdio>

#include "core/kxMainSys.h"
#include "core/kxServerClock.h"
#include "engine/Dictionary.h"
#include "engine/GuiScrollView.h"
#include "engine/Label.h"
#include "engine/LabelAtlas.h"
#include "engine/MenuItem.h"
#include "engine/NineSliceSprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "state/entity/kxPlayer.h"
#include "ui/ConfirmBox.h"
#include "ui/ScreenKit.h"
#include "ui/UiText.h"
#include "ui/widget/cvRolePortrait.h"

KX_REGISTER_LOADER("cvPersonInfoLayer", cvPersonInfoLayerLoader)

namespace {

// A sprite of the frame, or an empty one when the frame's sheet is not loaded.
eng::Sprite* spriteOf(const char* frameName) {
    eng::SpriteFrame* frame = frameName ? eng::SpriteFrameCache::getInstance()->spriteFrameByName(frameName) : nullptr;
    // CreateInfoView uses the result without a test, so a missing frame still has to give a
    // sprite.
    return frame ? eng::Sprite::createWithSpriteFrame(frame) : eng::Sprite::create();
}

}  // namespace

long long getHeadKeyInDict(const eng::Dictionary* dictionary, const eng::Ref* object) {
    if (!dictionary || !object) return -1;
    const std::vector<long long> keys = dictionary->intKeys();
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        // Objects are compared by address, so only the very widget stored in the dictionary
        // matches, not an equal one.
        if (dictionary->objectForKey(*key) == object) return *key;
    }
    return -1;
}

cvPersonInfoLayer* cvPersonInfoLayer::create() { return kxNewScreen<cvPersonInfoLayer>(); }

cvPersonInfoLayer::~cvPersonInfoLayer() {
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kLayoutSheet);
    // mHeadGroup, mHeadScroll and the two digit labels are absent from this list because they are
    // plain pointers kept alive by their parent nodes; releasing them here would drop a reference
    // this class never took.
    kxReleaseMembers(mBtnClose, mBtnChangeheadIcon, mBtnCloseIconScroll, mLabPlayerName, mLabPlayerID, mLabPlayerLv,
                     mLabPlayervipLv, mLabNowJingyan, mLabJingyanMax, mLabLVNowjingyan, mLabLVMaxjingyan, mLabLingqi,
                     mLabPVPjifen, mLabTili, mTiLiBuysCount, mLabMax, mLabRecoveTime, mLabNowTime, mLabNextTime,
                     mLabAllTime, mSprPlayerHeadIcon, mSprProgress, mNodeScroll, mNodeVip, mHeadEntries);
}

bool cvPersonInfoLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvPersonInfoLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    // The chain stops at the first member whose name matches, and a name that matches none gives
    // false.
    return BindRootNode(name, node) || KX_BIND(name, node, mBtnClose) || KX_BIND(name, node, mBtnChangeheadIcon) ||
           KX_BIND(name, node, mBtnCloseIconScroll) || KX_BIND(name, node, mLabPlayerName) ||
           KX_BIND(name, node, mLabPlayerID) || KX_BIND(name, node, mLabPlayerLv) ||
           KX_BIND(name, node, mLabPlayervipLv) || KX_BIND(name, node, mLabNowJingyan) ||
           KX_BIND(name, node, mLabJingyanMax) || KX_BIND(name, node, mLabLVNowjingyan) ||
           KX_BIND(name, node, mLabLVMaxjingyan) || KX_BIND(name, node, mLabLingqi) ||
           KX_BIND(name, node, mLabPVPjifen) || KX_BIND(name, node, mLabTili) || KX_BIND(name, node, mTiLiBuysCount) ||
           KX_BIND(name, node, mLabMax) || KX_BIND(name, node, mLabRecoveTime) || KX_BIND(name, node, mLabNowTime) ||
           KX_BIND(name, node, mLabNextTime) || KX_BIND(name, node, mLabAllTime) ||
           KX_BIND(name, node, mSprPlayerHeadIcon) || KX_BIND(name, node, mSprProgress) ||
           KX_BIND(name, node, mNodeScroll) || KX_BIND(name, node, mNodeVip);
}

eng::MenuSelector cvPersonInfoLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvPersonInfoLayer::OnBtnClose);
    KX_MENU_SELECTOR(name, "OnBtnChangeheadIcon", &cvPersonInfoLayer::OnBtnChangeheadIcon);
    KX_MENU_SELECTOR(name, "OnBtnCloseIconScroll", &cvPersonInfoLayer::OnBtnCloseIconScroll);
    return nullptr;
}

eng::ControlSelector cvPersonInfoLayer::resolveControlSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_CONTROL_SELECTOR(name, "OnBtnAddVip", &cvPersonInfoLayer::OnBtnAdd);
    KX_CONTROL_SELECTOR(name, "OnBtnAddLingqi", &cvPersonInfoLayer::OnBtnAdd);
    KX_CONTROL_SELECTOR(name, "OnBtnAddTili", &cvPersonInfoLayer::OnBtnAdd);
    return nullptr;
}

void cvPersonInfoLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(this);
    ScreenKit::SetText(mLabRecoveTime, "1");
    // The head frames must be in the cache before CreateInfoView, which looks the portraits up by
    // frame name and would otherwise fill the chooser with empty sprites.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kHeadSheet);
    CreateInfoView();
    // The clocks are drawn once by hand because the schedules first fire a second later.
    ShowTime();
    ShowNowTime();
    schedule(eng::scheduleSelector(&cvPersonInfoLayer::OnUpdataNowTime), 1.0f);
    schedule(eng::scheduleSelector(&cvPersonInfoLayer::OnScheduleTime), 1.0f);
}

void cvPersonInfoLayer::CreateInfoView() {
    // The dictionary is retained by this screen, since clickHeadBtnCallfunc and ShowPetIcons need
    // it long after this call; the destructor releases it.
    eng::assignRetained(mHeadEntries, eng::Dictionary::create());
    const eng::Size area = mNodeScroll ? mNodeScroll->getContentSize() : eng::Size();
    mHeadGroup = eng::gui::TouchGroup::create();
    mHeadScroll = eng::gui::ScrollView::create();
    mHeadScroll->setDirection(eng::gui::SCROLLVIEW_DIR_HORIZONTAL);
    mHeadScroll->setBounceEnabled(true);
    mHeadScroll->setContentSize(area);
    mHeadGroup->addWidget(mHeadScroll);
    if (mNodeScroll) mNodeScroll->addChild(mHeadGroup);

    eng::Sprite* heads[kHeadCount];
    // All pictures are created before any entry, because the first one's width sets both the inner
    // container's size and the distance between entries.
    for (int i = 0; i < kHeadCount; ++i) heads[i] = spriteOf(cvRolePortrait::FrameName(i));
    const float firstWidth = heads[0]->getContentSize().width;
    mHeadScroll->setInnerContainerSize(eng::Size(kHeadCount * firstWidth, area.height));
    for (int i = 0; i < kHeadCount; ++i) {
        eng::gui::Layout* entry = eng::gui::Layout::create();
        const eng::Size size = heads[i]->getContentSize();
        entry->setContentSize(size);
        heads[i]->setPosition(size.width / 2.0f, size.height / 2.0f);
        entry->addChild(heads[i]);
        // Keys are the portrait index plus 1, so they run from 1 to 5 and stay clear of the -1
        // that means not found. ShowChangeHeadIcon takes the 1 off again.
        mHeadEntries->setObject(entry, i + 1);
        // Entries advance by 80 less than the first picture's width, so neighbours overlap by that
        // much. With a width of 200 they start at 0, 120, 240, 360 and 480, while the inner
        // container is 1000 wide. Vertically each sits 150 below the middle of the area: a height
        // of 400 gives 50.
        entry->setPosition((firstWidth - 80.0f) * static_cast<float>(i), area.height * 0.5f - 150.0f);
        entry->setTouchEnabled(true);
        entry->addTouchEventListener(this, eng::gui::touchEventSelector(&cvPersonInfoLayer::clickHeadBtnCallfunc));
        mHeadScroll->addChild(entry);
    }
    // This comes last because UpdateUI hides the chooser through ShowPetIcons(false), which must
    // also reach the entries just created with touch enabled.
    UpdateUI();
}

// The result must replace the caller's stored pointer: the previous label is held only by its
// parent, so once removed it may be gone.
eng::LabelAtlas* cvPersonInfoLayer::PlaceDigits(eng::LabelAtlas* previous, const char* sheet, int width, int height,
                                                int value, eng::Label* place) {
    if (previous) previous->removeFromParent();
    const std::string text = std::to_string(value);
    // '0' is the sheet's first character, so a digit d is cut from cell d. Level 37 with 26-wide
    // cells uses the cells that begin at 78 and 182.
    eng::LabelAtlas* digits = eng::LabelAtlas::create(text, sheet, width, height, '0');
    if (!digits) {
        // The digit sheet is missing (logged by the picture loader): the number stays readable.
        digits = eng::LabelAtlas::create();
        digits->setString(text);
    }
    // Anchored at the middle of the left edge, so the number grows to the right from the label's
    // position however many digits it has.
    digits->setAnchorPoint(eng::Point(0.0f, 0.5f));
    if (place) digits->setPosition(place->getPosition());
    addChild(digits);
    return digits;
}

void cvPersonInfoLayer::UpdateUI() {
    // Done before the player is tested, so the chooser closes even when there is no player to
    // show.
    ShowPetIcons(false);
    kxPlayer* player = ScreenKit::Player();
    if (!player) return;
    ScreenKit::SetText(mLabPlayerName, player->getNickname());
    // The id is widened before the offset is added, so a large one cannot overflow an int. Role id
    // 25 is shown as 10025.
    ScreenKit::SetNumber(mLabPlayerID, static_cast<long long>(player->getRoleId()) + kDisplayedIdOffset);
    ScreenKit::SetNumber(mLabNowJingyan, player->getExperience());
    ScreenKit::SetNumber(mLabJingyanMax, player->getMaxExp());
    ScreenKit::SetNumber(mLabLingqi, player->getAnima());
    ScreenKit::SetNumber(mLabPVPjifen, player->getIntegral());
    ScreenKit::SetNumber(mLabTili, player->getStamina());
    ScreenKit::SetNumber(mTiLiBuysCount, player->getTiliBuysNum());
    ScreenKit::SetNumber(mLabMax, kShownMaxPurchases);
    ScreenKit::SetNumber(mLabRecoveTime, 1);
    mLevelDigits = PlaceDigits(mLevelDigits, kLevelDigits, 26, 35, player->getLevel(), mLabPlayerLv);
    mVipDigits = PlaceDigits(mVipDigits, kVipDigits, 38, 44, player->getVipLevel(), mLabPlayervipLv);
    // The two text labels are hidden, not removed, because PlaceDigits reads their positions again
    // at every update.
    if (mLabPlayerLv) mLabPlayerLv->setVisible(false);
    if (mLabPlayervipLv) mLabPlayervipLv->setVisible(false);
    if (mSprPlayerHeadIcon) {
        // The picture changes only if the job has a frame name and that frame is loaded; otherwise
        // the current one stays.
        if (const char* frameName = cvRolePortrait::FrameName(player->getJob())) {
            if (eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->spriteFrameByName(frameName)) {
                mSprPlayerHeadIcon->setDisplayFrame(frame);
            }
        }
    }
    if (mSprProgress) mSprProgress->setScaleX(0.0f);
}

// Hiding the node and switching off touch are separate steps, so the close button, the scroll view
// and each entry are set along with it. Every part is tested for null, which lets this run before
// the chooser exists.
void cvPersonInfoLayer::ShowPetIcons(bool show) {
    if (mNodeScroll) mNodeScroll->setVisible(show);
    if (mBtnCloseIconScroll) mBtnCloseIconScroll->setEnabled(show);
    if (mHeadScroll) mHeadScroll->setTouchEnabled(show);
    if (mHeadEntries) {
        for (const eng::Dictionary::Element& e : *mHeadEntries) {
            if (auto* entry = dynamic_cast<eng::gui::Widget*>(e.object)) entry->setTouchEnabled(show);
        }
    }
}

std::string cvPersonInfoLayer::FormatDuration(long long seconds) {
    if (seconds < 0) seconds = 0;
    char text[48];
    // Hours are not wrapped at a day: 3725 gives 01:02:05 and 360000 gives 100:00:00. The buffer
    // holds even the largest long long.
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, (seconds / 60) % 60, seconds % 60);
    return text;
}

void cvPersonInfoLayer::ShowNowTime() {
    ScreenKit::SetNumber(mLabMax, kShownMaxPurchases);
    // The count is read again at each tick, so a purchase shows up without a call to UpdateUI.
    if (kxPlayer* player = ScreenKit::Player()) ScreenKit::SetNumber(mTiLiBuysCount, player->getTiliBuysNum());
    const std::tm now = kxServerClock::LocalNow();
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", now.tm_hour, now.tm_min, now.tm_sec);
    ScreenKit::SetText(mLabNowTime, text);
}

void cvPersonInfoLayer::ShowTime() {
    ShowNowTime();
    kxPlayer* player = ScreenKit::Player();
    long long next = 0;
    long long full = 0;
    // With full stamina or no player both times stay 0 and are shown as 00:00:00.
    if (player && player->getStamina() < player->getMaxStamina()) {
        const long long now = kxServerClock::Now();
        const long long last = player->getTiliUpdataTime();
        // Both times count from the last recovery, not from now. With last 1000, now 1030 and
        // stamina 17 of 20, the next point is due in 1000 + 60 - 1030 = 30 s and the full bar in
        // 1000 + 180 - 1030 = 150 s, shown as 00:00:30 and 00:02:30.
        next = last + kSecondsPerStamina - now;
        full = last + static_cast<long long>(player->getMaxStamina() - player->getStamina()) * kSecondsPerStamina - now;
    }
    ScreenKit::SetText(mLabNextTime, FormatDuration(next));
    ScreenKit::SetText(mLabAllTime, FormatDuration(full));
}

void cvPersonInfoLayer::ShowTimeResult() {
    schedule(eng::scheduleSelector(&cvPersonInfoLayer::OnScheduleTime), 1.0f);
}

void cvPersonInfoLayer::OnScheduleTime(float) {
    ShowTime();
}

void cvPersonInfoLayer::OnUpdataNowTime(float) {
    ShowNowTime();
}

void cvPersonInfoLayer::OnBtnClose(eng::Ref*) {
    removeFromParent();
}

void cvPersonInfoLayer::OnBtnChangeheadIcon(eng::Ref*) {
    ShowPetIcons(true);
}

void cvPersonInfoLayer::OnBtnCloseIconScroll(eng::Ref*) {
    ShowPetIcons(false);
}

void cvPersonInfoLayer::OnBtnAdd(eng::Ref*, unsigned int) {}

void cvPersonInfoLayer::clickHeadBtnCallfunc(eng::Ref* sender, eng::gui::TouchEventType type) {
    // The listener also hears the other phases of a touch; acting on the end alone asks once for
    // each tap.
    if (type != eng::gui::TOUCH_EVENT_ENDED) return;
    // The key is kept in a member because the confirm box answers later and does not hand the
    // entry back.
    mChosenKey = getHeadKeyInDict(mHeadEntries, sender);
    ConfirmBox::ShowConfirm(UiText("UI_HEADICON_ISCHANGE"), UiText("UI_HEADICON_CHANGE_YES"),
                            UiText("UI_HEADICON_CHANGE_NO"), this,
                            static_cast<ConfirmBox::ConfirmCallback>(&cvPersonInfoLayer::ShowChangeHeadIcon), nullptr);
}

void cvPersonInfoLayer::ShowChangeHeadIcon(bool yes, eng::Ref*) {
    // A key below 1 means that no entry was found, so a yes is dropped as well.
    if (!yes || mChosenKey < 1) return;
    // Key 3 stands for portrait 2. Only the request is sent here; the head picture on the panel
    // stays until UpdateUI reads the player again.
    kxMainSys::OnRequestCltAttrModifyQue(static_cast<int>(mChosenKey - 1));
    if (mNodeScroll) mNodeScroll->setVisible(false);
}
