#pragma once
// The player information panel: name, displayed id, level and VIP level as
// digit images, experience, spirit points, arena points, stamina with the
// time to the next point and to a full bar, the stamina purchases, the server
// clock, and the head picture with a chooser of the five role portraits.
//
// Both clocks tick every second on the server-corrected time. One stamina
// point comes back every 60 s after the last recovery; a recovery that is
// due but not yet reported by the server shows 00:00:00, never a negative
// time, and the clocks keep ticking.
#include <string>

#include "engine/GuiWidget.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Dictionary;
class Label;
class LabelAtlas;
class MenuItemImage;
class NineSliceSprite;
class Sprite;
namespace gui {
class ScrollView;
}
}  // namespace eng

// The key under which the dictionary holds the object, searching the int keys
// from the last one down; -1 when it holds it under none.
long long getHeadKeyInDict(const eng::Dictionary* dictionary, const eng::Ref* object);

class cvPersonInfoLayer : public kxCcbControl {
public:
    static constexpr const char* kClassName = "cvPersonInfoLayer";
    static constexpr const char* kHeadSheet = "img/ui/xiaotouxiang40/zhujiemiantouixiang40.plist";
    static constexpr const char* kLayoutSheet = "img/ui/renwuxinxi40/renwuxinxi40.plist";
    static constexpr const char* kLevelDigits = "img/lvNum.png";
    static constexpr const char* kVipDigits = "img/vipLvNum.png";
    static constexpr int kDisplayedIdOffset = 10000;
    static constexpr int kSecondsPerStamina = 60;
    static constexpr int kShownMaxPurchases = 18;
    static constexpr int kHeadCount = 5;

    static cvPersonInfoLayer* create();
    ~cvPersonInfoLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Builds the chooser, fills the panel and starts both clocks.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Redraws the panel from the player (the chooser is hidden again).
    void UpdateUI();
    // The stamina clocks and the server clock.
    void ShowTime();
    // The server clock and the purchase labels.
    void ShowNowTime();
    // Starts the stamina clock again (after a successful timed recovery).
    void ShowTimeResult();
    void ShowPetIcons(bool show);

    void OnBtnClose(eng::Ref* sender);
    void OnBtnChangeheadIcon(eng::Ref* sender);
    void OnBtnCloseIconScroll(eng::Ref* sender);
    void OnBtnAdd(eng::Ref* sender, unsigned int event);
    // A chooser entry's touch; its end asks whether to take that picture.
    void clickHeadBtnCallfunc(eng::Ref* sender, eng::gui::TouchEventType type);
    void ShowChangeHeadIcon(bool yes, eng::Ref* param);
    void OnScheduleTime(float dt);
    void OnUpdataNowTime(float dt);

    // "%02d:%02d:%02d" of a duration in seconds (a negative one as 0).
    static std::string FormatDuration(long long seconds);

    eng::Dictionary* GetHeadEntries() const { return mHeadEntries; }
    eng::gui::ScrollView* GetHeadScrollView() const { return mHeadScroll; }
    long long GetChosenKey() const { return mChosenKey; }
    eng::LabelAtlas* GetLevelDigits() const { return mLevelDigits; }
    eng::LabelAtlas* GetVipDigits() const { return mVipDigits; }

    eng::MenuItemImage* mBtnClose = nullptr;
    eng::MenuItemImage* mBtnChangeheadIcon = nullptr;
    eng::MenuItemImage* mBtnCloseIconScroll = nullptr;
    eng::Label* mLabPlayerName = nullptr;
    eng::Label* mLabPlayerID = nullptr;
    eng::Label* mLabPlayerLv = nullptr;
    eng::Label* mLabPlayervipLv = nullptr;
    eng::Label* mLabNowJingyan = nullptr;
    eng::Label* mLabJingyanMax = nullptr;
    eng::Label* mLabLVNowjingyan = nullptr;
    eng::Label* mLabLVMaxjingyan = nullptr;
    eng::Label* mLabLingqi = nullptr;
    eng::Label* mLabPVPjifen = nullptr;
    eng::Label* mLabTili = nullptr;
    eng::Label* mTiLiBuysCount = nullptr;
    eng::Label* mLabMax = nullptr;
    eng::Label* mLabRecoveTime = nullptr;
    eng::Label* mLabNowTime = nullptr;
    eng::Label* mLabNextTime = nullptr;
    eng::Label* mLabAllTime = nullptr;
    eng::Sprite* mSprPlayerHeadIcon = nullptr;
    eng::NineSliceSprite* mSprProgress = nullptr;
    eng::Node* mNodeScroll = nullptr;
    eng::Node* mNodeVip = nullptr;

protected:
    cvPersonInfoLayer() = default;
    template <class T>
    friend T* kxNewScreen();

    void CreateInfoView();
    // A digit label of the sheet at the place of the hidden text label,
    // replacing the previous one.
    eng::LabelAtlas* PlaceDigits(eng::LabelAtlas* previous, const char* sheet, int width, int height, int value,
                                 eng::Label* place);

    eng::Dictionary* mHeadEntries = nullptr;
    eng::gui::TouchGroup* mHeadGroup = nullptr;
    eng::gui::ScrollView* mHeadScroll = nullptr;
    eng::LabelAtlas* mLevelDigits = nullptr;
    eng::LabelAtlas* mVipDigits = nullptr;
    long long mChosenKey = -1;
};

class cvPersonInfoLayerLoader : public kxScreenLoader<cvPersonInfoLayer, cvPersonInfoLayerLoader> {};
