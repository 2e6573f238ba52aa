#pragma once
// The VIP screen: the player's VIP level, the payment still needed for the
// next level with its bar, a horizontal strip of pages (a first page, one page
// of privileges per level, a last page) that a swipe or the arrows move one
// page at a time, the gift of a level with its state (can take, cannot take
// yet, taken) and take button, and a payment amount field. No class-to-layout
// entry names it and nothing opens it. It takes every touch.
#include <string>

#include "engine/EditBox.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class MenuItemImage;
class NineSliceSprite;
class ScrollView;
class Sprite;
class Touch;
}  // namespace eng
class VipLevelNumber;

class VipLayer : public kxCcbControl, public eng::EditBoxDelegate {
public:
    static constexpr const char* kEndPageLayout = "data/ccb/vipcz/vip_line.ccbi";
    static constexpr const char* kLevelPageLayout = "data/ccb/vipcz/vip_line2.ccbi";
    static constexpr float kScrollDuration = 0.15f;
    static constexpr int kGiftIcons = 4;
    static constexpr int kPayMaxLength = 10;

    static VipLayer* create();
    ~VipLayer() override;
    // The plain initialisation; touches claimed at priority 0, swallowed.
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // The strip, the player's VIP values, the player's level's page and gift,
    // and the payment field.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    void SetScrollViewPanel();
    void SetPlayerVipInfo();
    // Shrinks the bar towards its left edge to the fraction of its width.
    void SetProgressBar(float fraction);
    // Scrolls the strip to page k (page k shows level k) in 0.15 s.
    void MoveToPage(int page);
    void UpdateArrowBtnState(int page);
    // The lowest level whose gift can be taken, else the gift of the level after the page's.
    void UpdateGiftInfo(int page);
    // The smallest level 1 to the player's whose gift is not taken, or -1.
    int GetCanTakeMinLevel() const;
    // Bit n of the player's gift bits (levels 32 and above: not taken).
    bool GiftHaveBeTaked(int level) const;
    void SetCanTakeGiftInfoByMinLevel(int level);
    void SetCanNotTakeGiftInfoByLevel(int level);
    void SetHaveTakedGiftInfoByLevel(int level);
    void SetGiftIcons(int level);
    // After a release away from where the touch began, the strip settles on
    // the nearer page (the next one past half a page).
    void AdjustScrollViewPos(eng::Touch* touch);

    void OnRightBtn(eng::Ref* sender);
    void OnLeftBtn(eng::Ref* sender);
    void OnTakeGift(eng::Ref* sender);
    // Closes the screen.
    void OnBtnClose(eng::Ref* sender);
    // A positive amount goes to the payment request; the field is emptied.
    void editBoxReturn(eng::EditBox* box) override;
    // The message box of a taken gift; the gift of the page after the shown one.
    void OnVipGiftTakeResponse();

    void onTouchEnded(eng::Touch* touch) override;

    int getMaxLevel() const { return mMaxLevel; }
    float getPageWidth() const { return mPageWidth; }
    eng::ScrollView* getStrip() const { return mStrip; }
    eng::EditBox* getPayBox() const { return mPayBox; }
    // The page the last swipe settled on, shared by every VIP screen (-1 at start).
    static int sLastPage;

    eng::Node* mPowerShowNode = nullptr;
    eng::NineSliceSprite* ProgressBarFront = nullptr;
    VipLevelNumber* CurVipLevel = nullptr;
    VipLevelNumber* NextVipLevel = nullptr;
    eng::Label* NeedPay = nullptr;
    eng::Node* NeedPayStr = nullptr;
    eng::Node* VipTopLevelStr = nullptr;
    eng::Node* TakeNode = nullptr;
    eng::Node* CanNotTakeNode = nullptr;
    eng::Node* TakedNode = nullptr;
    eng::Node* TakeTipOnMenu = nullptr;
    eng::Node* TakedTipOnMenu = nullptr;
    eng::MenuItemImage* TakeMenu = nullptr;
    VipLevelNumber* TakeVipLevel = nullptr;
    VipLevelNumber* CanNotTakeVipLevel = nullptr;
    VipLevelNumber* TakedVipLevel = nullptr;
    eng::Label* CanNotTakeNeedPay = nullptr;
    eng::Sprite* GiftIcon[kGiftIcons] = {};
    eng::MenuItemImage* LeftBtnMenu = nullptr;
    eng::MenuItemImage* RightBtnMenu = nullptr;
    eng::Node* PayMenu = nullptr;
    eng::Label* PaidNum = nullptr;

protected:
    VipLayer() = default;

    // The page whose offset the strip shows now (its offset's whole part
    // divided by the page width's); 0 without a strip.
    int ShownPage() const;
    // The three gift states: which nodes show, the button, the level.
    void ShowGiftState(bool take, bool canNotTake, bool taked, VipLevelNumber* levelOn, int level);

    eng::ScrollView* mStrip = nullptr;  // a child of mPowerShowNode
    eng::EditBox* mPayBox = nullptr;    // a child of PayMenu
    int mMaxLevel = 0;
    float mPageWidth = 0.0f;
};

class VipLayerLoader : public kxScreenLoader<VipLayer, VipLayerLoader> {};
