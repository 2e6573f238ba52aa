#pragma once
// The shop: the summon tab with the four card draws (their prices and the
// free-draw countdowns) and the goods tab with pages of six goods cells from
// the shop list. It shows the player's two currencies, opens the recharge
// panel, sends the draws and hands the drawn pets to the single- or the
// multi-draw result screen; it leads a new player through a first draw.
#include <cstdint>
#include <vector>

#include "ui/kxGuidedScreen.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class MenuItemImage;
}  // namespace eng
class cvStoreDaojuLayer;

class cvStore40Layer : public kxGuidedScreen {
public:
    static constexpr const char* kClassName = "cvStore40Layer";
    static constexpr int kCells = 6;
    static constexpr int kTipTag = 88;
    static constexpr int kDrawSound = 112;
    static constexpr float kTimerInterval = 1.0f;
    // The draw kinds of the four buttons.
    static constexpr int kLotteries[4] = {100, 101, 102, 103};

    static cvStore40Layer* create();
    ~cvStore40Layer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void GuideLoop(int step) override;

    // Refills the goods page from the shop list.
    void showGoods();
    void showItem() { showGoods(); }
    void ShowMoney();
    // Redraws the draw prices and free-draw countdowns.
    void ShowFreeTime();
    // The draw reply: the ids go to the pending result (the count is not read).
    void OnChoukaSeverCallfun(int count, const std::vector<int>& ids);
    // A successful draw: the result screen of the pending ids.
    void ShowChouKaResult();
    void OnScheduleTime(float dt);

    void OnBtnChouKa_1(eng::Ref* sender);
    void OnBtnChouKa_2(eng::Ref* sender);
    void OnBtnChouKa_3(eng::Ref* sender);
    void OnBtnChouKa_4(eng::Ref* sender);
    void OnBtnClose(eng::Ref* sender);
    void OnBtnCallUp(eng::Ref* sender);
    void OnBtnProperty(eng::Ref* sender);
    void OnBtnGiftBag(eng::Ref* sender);
    void OnBtnRight(eng::Ref* sender);
    void OnBtnLeft(eng::Ref* sender);
    void OnBtnAddPay(eng::Ref* sender, unsigned int event);

    const std::vector<int32_t>& GetChoukaPetIds() const { return mChoukaPetIds; }
    int GetPage() const { return mPage; }
    int GetPageCount() const { return mPageCount; }

    eng::Node* mZhaoHuanNode = nullptr;
    eng::Node* mShopScroll = nullptr;
    eng::Node* mNodeNum = nullptr;
    eng::MenuItemImage* mBtnCallUp = nullptr;
    eng::MenuItemImage* mBtnProperty = nullptr;
    eng::MenuItemImage* mBtnGiftBag = nullptr;
    eng::MenuItemImage* mBtnLeft = nullptr;
    eng::MenuItemImage* mBtnRight = nullptr;
    eng::MenuItemImage* mBtnChouKa[4] = {};  // "mBtnChouKa_1" .. "mBtnChouKa_4"
    eng::MenuItemImage* mBtnClose = nullptr;
    eng::Label* mLabLeftNum = nullptr;
    eng::Label* mLabRightNum = nullptr;
    eng::Label* mTextCopper = nullptr;
    eng::Label* mTextGold = nullptr;
    cvStoreDaojuLayer* mCccbdaoju[kCells] = {};  // "mCccbdaoju1" .. "mCccbdaoju6"
    eng::Node* mNodeAniPos = nullptr;
    eng::Node* mNodeTitle = nullptr;
    eng::Node* mNodeMoney = nullptr;
    eng::Node* mNodePos = nullptr;
    eng::Label* mLabYibanFree = nullptr;
    eng::Label* mLabTeshuFree = nullptr;
    eng::Label* mLabCishu = nullptr;
    eng::Label* mLabFreeCost = nullptr;
    eng::Label* mLabFreeCost1 = nullptr;
    eng::Label* mLabMoneyCost = nullptr;
    eng::Label* mLabMoneyCost1 = nullptr;

protected:
    cvStore40Layer() : kxGuidedScreen(kClassName) {}
    template <class T>
    friend T* kxNewScreen();

    // One draw button: the sound, the request, and the mask when asked for
    // and the request went out.
    void Draw(int button, bool mask);
    void SelectTab(eng::MenuItemImage* selected);
    void ShowTip();
    void ShowPage();
    void FillCell(int cell, unsigned int entry);

    std::vector<int32_t> mChoukaPetIds;
    int mPage = 0;
    int mPageCount = 0;
    int mLastPageCount = 0;
    // The two single draws with a cooldown: seconds left, free draws left, price.
    long long mYibanLeft = 0;
    int mYibanFreeLeft = 0;
    int mYibanPrice = 0;
    long long mTeshuLeft = 0;
    int mTeshuFreeLeft = 0;
    int mTeshuPrice = 0;
    bool mArmaturesUsed = false;
};

class cvStore40LayerLoader : public kxScreenLoader<cvStore40Layer, cvStore40LayerLoader> {};
