#pragma once
// The star chests: the reward tasks of the star-sky mode (other tasks of
// sub-type 4), one page a chest, with its name, description, up to six
// rewards and its claim state; a finished chest is claimed here. A touch
// that ends outside the buttons closes the screen.
#include "engine/Point.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Array;
class Label;
class MenuItem;
class Sprite;
}  // namespace eng

class cvStarChestsLayer : public kxCcbControl {
public:
    static constexpr const char* kLayoutFile = "data/ccb/version40/xingkongpozhen/fuchuan40.ccbi";
    static constexpr int kSlots = 6;
    static constexpr int kChestSubType = 4;
    static constexpr float kIconScale = 1.21f;

    static cvStarChestsLayer* create();
    ~cvStarChestsLayer() override;
    bool init() override;
    void onTouchEnded(eng::Touch* touch) override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Draws the chest of the page index.
    void showGoods();
    // The quality frame behind an icon (z 0, tag 888, centred); none outside 1 .. 6.
    static eng::Sprite* SetBoxBackBg(eng::Node* sprite, int quality);
    // The icon frame of a currency reward.
    static const char* CurrencyFrame(int currencyId);

    void OnBtnLeft(eng::Ref* sender);
    void OnBtnRight(eng::Ref* sender);
    void OnBtnGet(eng::Ref* sender);

    eng::Node* Slot(int k) const;
    int GetPage() const { return mPage; }
    int GetShownTaskId() const { return mTaskId; }
    eng::Array* GetChests() const { return mChests; }

    eng::MenuItem* mBtnLeft = nullptr;
    eng::MenuItem* mBtnRight = nullptr;
    eng::MenuItem* mBtnGet = nullptr;
    eng::Sprite* mBtnLingQu = nullptr;
    eng::Sprite* mSprYiLingQu = nullptr;
    eng::Label* mLabName = nullptr;
    eng::Label* mLabDec = nullptr;
    eng::Node* mNode1 = nullptr;
    eng::Node* mNode2 = nullptr;
    eng::Node* mNode3 = nullptr;
    eng::Node* mNode4 = nullptr;
    eng::Node* mNode5 = nullptr;
    eng::Node* mNode6 = nullptr;

protected:
    cvStarChestsLayer() = default;
    int chestCount() const;
    // The icon of one reward piece (kind, id, count) placed at `at`, with
    // its frame and count, or null.
    static eng::Sprite* rewardIcon(int kind, int id, int count, const eng::Point& at);

    eng::Array* mChests = nullptr;
    int mPage = 0;
    int mTaskId = 0;
};

class cvStarChestsLayerLoader : public kxScreenLoader<cvStarChestsLayer, cvStarChestsLayerLoader> {};
