/*
 * Runs the VIP screen: a horizontal strip of privilege pages, the payment progress, a gift box and
 * a payment field. Loading the layout builds the strip and moves it to the player's level; after
 * that a drag or an arrow button yields a page index, from which the gift box and the arrows are
 * refreshed. At page k the strip shows two slots side by side, level k on the left and level k + 1
 * on the right, with a begin and an end page at the borders. Requests to take a gift or to pay go
 * out through VipSys.
 */
#include "screens/vip/VipLayer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/NineSliceSprite.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "screens/vip/VipLevelNumber.h"
#include "screens/vip/VipPowerBeginEndLayer.h"
#include "screens/vip/VipPowerLayer.h"
#include "screens/vip/VipSys.h"
#include "state/entity/kxPlayer.h"
#include "ui/ScreenKit.h"
#include "ui/kxUIMgr.h"

KX_REGISTER_LOADER("VipLayer", VipLayerLoader)

int VipLayer::sLastPage = -1;

namespace {

// The privilege strip: the engine's scroll view, which also tells its screen
// when a touch on it ends, so that the screen can settle it on a page.
class VipStrip : public eng::ScrollView {
public:
    static VipStrip* create(const eng::Size& size, VipLayer* owner) {
        VipStrip* strip = new VipStrip;
        if (!strip->initWithViewSize(size, nullptr)) {
            delete strip;
            return nullptr;
        }
        strip->autorelease();
        strip->mOwner = owner;
        return strip;
    }
    void onTouchEnded(eng::Touch* touch) override {
        // The scroll view finishes its own handling first, so that the settling started by the
        // owner has the last word on where the strip goes.
        eng::ScrollView::onTouchEnded(touch);
        if (mOwner) mOwner->AdjustScrollViewPos(touch);
    }
    // Called by the owner's destructor: the pointer is a plain one, and a strip that outlived its
    // screen would otherwise call into a destroyed object.
    void forgetOwner() { mOwner = nullptr; }

private:
    VipStrip() = default;
    VipLayer* mOwner = nullptr;
};

void setLevel(VipLevelNumber* number, int level) {
    if (number) number->SetLevel(level);
}

// A page read from its layout at the strip's x, at half its height.
eng::Node* addPage(eng::ScrollView* strip, const char* layout, float x, float height) {
    eng::Node* page = kxCcbControl::ReadCcbNode(layout);
    if (!page) return nullptr;
    page->setPosition(x, height * 0.5f);
    strip->addChild(page);
    return page;
}

}  // namespace

VipLayer* VipLayer::create() { return eng::initAndAutorelease(new VipLayer); }

VipLayer::~VipLayer() {
    // The strip and the pay box are cut loose before the nodes are released, while both can still
    // be reached; each holds a plain pointer back to this screen.
    if (VipStrip* strip = dynamic_cast<VipStrip*>(mStrip)) strip->forgetOwner();
    if (mPayBox) mPayBox->setDelegate(nullptr);
    // Only members declared as plain nodes fit this array, since a pointer to a Sprite* does not
    // convert to a pointer to a Node*. The members of other types are released one by one below,
    // and a newly bound member must be added to one of the two groups.
    eng::Node** members[] = {&mPowerShowNode, &NeedPayStr, &VipTopLevelStr, &TakeNode, &CanNotTakeNode,
                             &TakedNode,      &TakeTipOnMenu, &TakedTipOnMenu, &PayMenu};
    for (eng::Node** member : members) eng::releaseAndClear(*member);
    eng::releaseAndClear(ProgressBarFront);
    eng::releaseAndClear(CurVipLevel);
    eng::releaseAndClear(NextVipLevel);
    eng::releaseAndClear(NeedPay);
    eng::releaseAndClear(TakeMenu);
    eng::releaseAndClear(TakeVipLevel);
    eng::releaseAndClear(CanNotTakeVipLevel);
    eng::releaseAndClear(TakedVipLevel);
    eng::releaseAndClear(CanNotTakeNeedPay);
    for (eng::Sprite*& icon : GiftIcon) eng::releaseAndClear(icon);
    eng::releaseAndClear(LeftBtnMenu);
    eng::releaseAndClear(RightBtnMenu);
    eng::releaseAndClear(PaidNum);
}

bool VipLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool VipLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    // The icons sit in one array, so their layout names cannot be taken from member names and are
    // listed here; the position in the list is the index in GiftIcon.
    static const char* const kIcons[kGiftIcons] = {"GiftIcon1", "GiftIcon2", "GiftIcon3", "GiftIcon4"};
    for (int i = 0; i < kGiftIcons; ++i) {
        if (KX_BIND_MEMBER(name, kIcons[i], node, GiftIcon[i])) return true;
    }
    return BindRootNode(name, node) || KX_BIND(name, node, mPowerShowNode) || KX_BIND(name, node, ProgressBarFront) ||
           KX_BIND(name, node, CurVipLevel) || KX_BIND(name, node, NextVipLevel) || KX_BIND(name, node, NeedPay) ||
           KX_BIND(name, node, NeedPayStr) || KX_BIND(name, node, VipTopLevelStr) || KX_BIND(name, node, TakeNode) ||
           KX_BIND(name, node, CanNotTakeNode) || KX_BIND(name, node, TakedNode) ||
           KX_BIND(name, node, TakeTipOnMenu) || KX_BIND(name, node, TakedTipOnMenu) || KX_BIND(name, node, TakeMenu) ||
           KX_BIND(name, node, TakeVipLevel) || KX_BIND(name, node, CanNotTakeVipLevel) ||
           KX_BIND(name, node, TakedVipLevel) || KX_BIND(name, node, CanNotTakeNeedPay) ||
           KX_BIND(name, node, LeftBtnMenu) || KX_BIND(name, node, RightBtnMenu) || KX_BIND(name, node, PayMenu) ||
           KX_BIND(name, node, PaidNum);
}

eng::MenuSelector VipLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    // The strings are the names the layout is matched by, and the first one differs from its
    // method in the case of its first letter.
    KX_MENU_SELECTOR(name, "onBtnClose", &VipLayer::OnBtnClose);
    KX_MENU_SELECTOR(name, "OnTakeGift", &VipLayer::OnTakeGift);
    KX_MENU_SELECTOR(name, "OnLeftBtn", &VipLayer::OnLeftBtn);
    KX_MENU_SELECTOR(name, "OnRightBtn", &VipLayer::OnRightBtn);
    return nullptr;
}

eng::ControlSelector VipLayer::resolveControlSelector(eng::Ref*, const char*) { return nullptr; }

// The order matters: the strip needs mMaxLevel to know how many pages to build, and MoveToPage
// does nothing until the strip is there. The pay box is made only once, even if the layout is
// reported loaded again.
void VipLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(this);
    mMaxLevel = VipSys::GetMaxVipLevel();
    SetScrollViewPanel();
    SetPlayerVipInfo();
    const int level = ScreenKit::Player() ? ScreenKit::Player()->getVipLevel() : 0;
    MoveToPage(level);
    UpdateGiftInfo(level);
    UpdateArrowBtnState(level);
    if (!mPayBox && (mPayBox = AddEditBoxTo(PayMenu))) {
        mPayBox->setPlaceHolder("");
        mPayBox->setMaxLength(kPayMaxLength);
        mPayBox->setFontColor(eng::Color3B(255, 255, 0));
        mPayBox->setDelegate(this);
    }
}

// Builds the strip once, from one begin page, a page for each level from 1 to mMaxLevel and one
// end page. Every slot is half the view wide, so two are in view at a time.
void VipLayer::SetScrollViewPanel() {
    if (!mPowerShowNode || mStrip) return;
    const float w = mPowerShowNode->getContentSize().width;
    const float h = mPowerShowNode->getContentSize().height;
    mStrip = VipStrip::create(eng::Size(w, h), this);
    mStrip->setDirection(eng::ScrollViewDirection::Horizontal);
    // x is the middle of the current slot. With a view 600 wide the begin page sits at 150, level
    // 1 at 450 and level n at 150 + 300 * n.
    float x = w * 0.25f;
    if (auto* first = dynamic_cast<VipPowerBeginEndLayer*>(addPage(mStrip, kEndPageLayout, x, h))) first->UseforBegin();
    for (int n = 1; n <= mMaxLevel; ++n) {
        x += w * 0.5f;
        auto* page = dynamic_cast<VipPowerLayer*>(addPage(mStrip, kLevelPageLayout, x, h));
        // x has already moved on, so a level whose page cannot be read leaves its slot empty and
        // the later levels keep their places.
        if (!page) continue;
        page->SetVipLevel(n);
        if (const char* desc = VipSys::GetDescString(n)) {
            std::string text(desc);
            // The description text marks its line breaks with '|'.
            std::replace(text.begin(), text.end(), '|', '\n');
            page->SetLevelDesc(text);
        }
    }
    x += w * 0.5f;
    if (auto* last = dynamic_cast<VipPowerBeginEndLayer*>(addPage(mStrip, kEndPageLayout, x, h))) last->UseforEnd();
    // The last quarter completes the end page's slot. For 10 levels and a view 600 wide the
    // content is 12 * 300 = 3600, so the lowest offset is 600 - 3600 = -3000, which is exactly
    // page 10.
    mStrip->getContainer()->setContentSize(eng::Size(x + w * 0.25f, h));
    mPowerShowNode->addChild(mStrip);
    mPageWidth = w * 0.5f;
}

// Below the top level this shows what is still to pay for the next one: with 250 paid of 400 the
// labels read "150" and "250 / 400" and the bar stands at 0.625. At the top level the labels about
// a next level are hidden and the bar is full.
void VipLayer::SetPlayerVipInfo() {
    const int level = ScreenKit::Player() ? ScreenKit::Player()->getVipLevel() : 0;
    const int paid = ScreenKit::Player() ? ScreenKit::Player()->getPaid() : 0;
    setLevel(CurVipLevel, level);
    float fraction = 1.0f;
    if (level < mMaxLevel) {
        setLevel(NextVipLevel, level + 1);
        const int need = VipSys::GetNeedPayByVipLevel(level + 1);
        // Widened before the subtraction, so that the difference cannot overflow an int.
        if (NeedPay) NeedPay->setString(std::to_string(static_cast<long long>(need) - paid));
        ScreenKit::Show(VipTopLevelStr, false);
        if (PaidNum) PaidNum->setString(std::to_string(paid) + " / " + std::to_string(need));
        // A level that needs no payment (or an unknown one) shows the bar full.
        fraction = need > 0 ? static_cast<float>(paid) / static_cast<float>(need) : 1.0f;
    } else {
        ScreenKit::Show(NextVipLevel, false);
        ScreenKit::Show(NeedPay, false);
        ScreenKit::Show(NeedPayStr, false);
        const int need = VipSys::GetNeedPayByVipLevel(mMaxLevel);
        if (PaidNum) PaidNum->setString(std::to_string(need) + " / " + std::to_string(need));
    }
    // The paid sum may exceed what the next level needs, and the bar must not grow past its frame.
    SetProgressBar(std::min(fraction, 1.0f));
}

// Shrinks the bar and shifts it left by half the lost width, which keeps the left edge in place
// for a sprite anchored at its centre. At scale 1, width 400 and fraction 0.25 it moves 200 - 50 =
// 150 to the left. Position and scale are taken from the bar's current state, so the call expects
// the bar as the layout set it; a second call would shrink the shrunken bar.
void VipLayer::SetProgressBar(float fraction) {
    if (!ProgressBarFront) return;
    const float scale = ProgressBarFront->getScaleX();
    const float full = scale * ProgressBarFront->getContentSize().width;
    ProgressBarFront->setPositionX(ProgressBarFront->getPositionX() - (full * 0.5f - full * fraction * 0.5f));
    ProgressBarFront->setScaleX(scale * fraction);
}

// Scrolls so that slot `page` is the left one of the two in view: page 4 with slots 300 wide gives
// the offset -1200. From mMaxLevel on it goes to the end of the content, so a higher page cannot
// run past it.
void VipLayer::MoveToPage(int page) {
    if (!mStrip) return;
    float x;
    if (page == 0) {
        x = 0.0f;
    } else if (page >= mMaxLevel) {
        x = -(mStrip->getContainer()->getContentSize().width - mStrip->getViewSize().width);
    } else {
        x = -static_cast<float>(page) * mPageWidth;
    }
    mStrip->setContentOffsetInDuration(eng::Point(x, mStrip->getContentOffset().y), kScrollDuration);
}

void VipLayer::UpdateArrowBtnState(int page) {
    // Both are shown first, so that an arrow hidden at one end comes back once the strip has left
    // it.
    ScreenKit::Show(LeftBtnMenu, true);
    ScreenKit::Show(RightBtnMenu, true);
    if (page <= 0) {
        ScreenKit::Show(LeftBtnMenu, false);
    } else if (page >= mMaxLevel) {
        ScreenKit::Show(RightBtnMenu, false);
    }
}

// A gift that can be taken comes before the page: while there is one, the box shows the lowest
// such level wherever the strip stands. Otherwise it shows the level of the right-hand slot, page
// + 1, held to 1 and mMaxLevel at the borders.
void VipLayer::UpdateGiftInfo(int page) {
    const int takeable = GetCanTakeMinLevel();
    if (takeable > 0) {
        SetCanTakeGiftInfoByMinLevel(takeable);
        return;
    }
    int level = page + 1;
    if (level <= 0) {
        level = 1;
    } else if (level > mMaxLevel) {
        level = mMaxLevel;
    }
    const int own = ScreenKit::Player() ? ScreenKit::Player()->getVipLevel() : 0;
    // No gift up to the player's own level is open at this point, so a level not above it must
    // have been taken already.
    if (level > own) {
        SetCanNotTakeGiftInfoByLevel(level);
    } else {
        SetHaveTakedGiftInfoByLevel(level);
    }
}

// The lowest level the player has reached whose gift is not taken, or -1 when there is none.
int VipLayer::GetCanTakeMinLevel() const {
    const int own = ScreenKit::Player() ? ScreenKit::Player()->getVipLevel() : 0;
    for (int level = 1; level <= own; ++level) {
        if (!GiftHaveBeTaked(level)) return level;
    }
    return -1;
}

// The taken gifts are a bit mask with bit n for level n: the value 6 (binary 110) means that
// levels 1 and 2 are taken. The range check also keeps the shift below 32, past which its result
// is undefined.
bool VipLayer::GiftHaveBeTaked(int level) const {
    if (level < 0 || level >= 32 || !ScreenKit::Player()) return false;
    return ((static_cast<unsigned int>(ScreenKit::Player()->getVipGiftTakedInfo()) >> level) & 1u) != 0;
}

// Switches the gift box between its three states; the callers set exactly one of the three flags.
// `levelOn` is the number label belonging to that state. The take button is enabled only in the
// first state, but the tip on it stays until the gift is taken.
void VipLayer::ShowGiftState(bool take, bool canNotTake, bool taked, VipLevelNumber* levelOn, int level) {
    ScreenKit::Show(TakeNode, take);
    ScreenKit::Show(CanNotTakeNode, canNotTake);
    ScreenKit::Show(TakedNode, taked);
    ScreenKit::Show(TakeTipOnMenu, !taked);
    ScreenKit::Show(TakedTipOnMenu, taked);
    if (TakeMenu) TakeMenu->setEnabled(take);
    setLevel(levelOn, level);
    SetGiftIcons(level);
}

void VipLayer::SetCanTakeGiftInfoByMinLevel(int level) { ShowGiftState(true, false, false, TakeVipLevel, level); }

void VipLayer::SetCanNotTakeGiftInfoByLevel(int level) {
    ShowGiftState(false, true, false, CanNotTakeVipLevel, level);
    const int paid = ScreenKit::Player() ? ScreenKit::Player()->getPaid() : 0;
    if (CanNotTakeNeedPay) {
        CanNotTakeNeedPay->setString(std::to_string(static_cast<long long>(VipSys::GetNeedPayByVipLevel(level)) - paid));
    }
}

void VipLayer::SetHaveTakedGiftInfoByLevel(int level) { ShowGiftState(false, false, true, TakedVipLevel, level); }

void VipLayer::SetGiftIcons(int level) {
    // All slots are hidden first, so that a level with fewer icons does not keep those of the
    // level shown before. A name without a sprite frame leaves its slot hidden, and names beyond
    // the last slot are dropped.
    for (eng::Sprite* icon : GiftIcon) ScreenKit::Show(icon, false);
    std::vector<std::string> names;
    VipSys::GetGiftIconByVipLevel(level, names);
    for (size_t i = 0; i < names.size() && i < static_cast<size_t>(kGiftIcons); ++i) {
        eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->spriteFrameByName(names[i] + ".png");
        if (!frame || !GiftIcon[i]) continue;
        GiftIcon[i]->setVisible(true);
        GiftIcon[i]->setDisplayFrame(frame);
    }
}

// The index of the left slot in view, rounded down: with slots 300 wide an offset of -1450 answers
// 4. It reads the offset of the moment, so during a scroll it tells where the strip is, not where
// it is going.
int VipLayer::ShownPage() const {
    const int page = static_cast<int>(mPageWidth);
    if (!mStrip || page <= 0) return 0;
    return static_cast<int>(std::fabs(mStrip->getContentOffset().x)) / page;
}

// Settles the strip on a page after a drag and refreshes the gift box and the arrows for it. A
// touch that did not move sideways is ignored.
void VipLayer::AdjustScrollViewPos(eng::Touch* touch) {
    if (!mStrip || !touch) return;
    const eng::Point start = mStrip->convertToNodeSpace(touch->getStartLocation());
    const eng::Point end = mStrip->convertToNodeSpace(touch->getLocation());
    if (std::fabs(end.x - start.x) < 0.01f) return;
    // Stops what the scroll view has scheduled on itself, so that it does not go on moving the
    // content against the scroll started below.
    mStrip->unscheduleAllSelectors();
    const eng::Point offset = mStrip->getContentOffset();
    const float o = offset.x;
    const float lowest = -(mStrip->getContainer()->getContentSize().width - mStrip->getViewSize().width);
    const int page = static_cast<int>(mPageWidth);
    float target = o;
    // Pulled past either end, the strip goes back to that end.
    if (o > 0.0f) {
        target = 0.0f;
    } else if (o < lowest) {
        target = lowest;
    } else if (page > 0) {
        const int r = static_cast<int>(o) % page;  // the sign of o
        // r lies between -page and 0. With slots 300 wide, o = -1000 gives r = -100 and goes back
        // to -900 (page 3), while o = -1100 gives r = -200, more than half a slot, and goes on to
        // -1200 (page 4).
        target = r < -mPageWidth * 0.5f ? o - (mPageWidth + static_cast<float>(r)) : o - static_cast<float>(r);
    }
    mStrip->setContentOffsetInDuration(eng::Point(target, offset.y), kScrollDuration);
    const int k = page > 0 ? static_cast<int>(std::fabs(target)) / page : 0;
    // sLastPage is static and so outlives the screen; it holds the page of the last drag that
    // changed it and spares the gift box a refresh when a drag ends on the same page.
    if (k != sLastPage) {
        UpdateGiftInfo(k);
        sLastPage = k;
    }
    UpdateArrowBtnState(k);
}

void VipLayer::OnRightBtn(eng::Ref*) {
    // Taken once, before the move: the scroll changes the offset over time, so asking ShownPage
    // again afterwards could give another page.
    const int page = ShownPage() + 1;
    MoveToPage(page);
    UpdateArrowBtnState(page);
    UpdateGiftInfo(page);
}

void VipLayer::OnLeftBtn(eng::Ref*) {
    const int page = ShownPage() - 1;
    MoveToPage(page);
    UpdateArrowBtnState(page);
    UpdateGiftInfo(page);
}

// Asks for the lowest open gift, the same level that UpdateGiftInfo puts in the box.
void VipLayer::OnTakeGift(eng::Ref*) { VipSys::DoVipGiftTakeRequest(GetCanTakeMinLevel()); }

void VipLayer::OnBtnClose(eng::Ref*) {
    // Cleared before the removal, which may drop the last reference to this screen; no member may
    // be touched after it.
    if (kxUIMgr::mpMutexLayer == this) kxUIMgr::mpMutexLayer = nullptr;
    removeFromParent();
}

// Takes the leading number of the text as the amount to pay: "12abc" pays 12, while an empty text,
// one without a number, or an amount below 1 sends nothing. The field is emptied in each case, and
// an amount too large for an int is cut to INT_MAX.
void VipLayer::editBoxReturn(eng::EditBox* box) {
    if (!box) return;
    const long value = std::strtol(box->getText().c_str(), nullptr, 10);
    box->setText("");
    if (value < 1) return;
    VipSys::DoVipPayRequest(value > INT_MAX ? INT_MAX : static_cast<int>(value));
}

// The refresh reads the player's taken bits again, so they must be up to date before this is
// called for the box to move on to the next gift.
void VipLayer::OnVipGiftTakeResponse() {
    kxUIMgr::ShowMessageBox("Take Gift", "OK!");
    UpdateGiftInfo(ShownPage() + 1);
}

// Settles the strip also for a touch that this screen receives itself and not through the strip.
void VipLayer::onTouchEnded(eng::Touch* touch) { AdjustScrollViewPos(touch); }
