#pragma once
// The first-generation pet picker: a scrolling grid of small pet cards of one
// race (or all pets), the picked pet's card row, and a close button that hands
// the picked pet's id to the callback. Nothing creates it; it exists through
// its loader, registered as "cvCardHeChengChoiseLayer".
#include "engine/GuiWidget.h"
#include "engine/TableView.h"
#include "ui/CallBackFuncModule.h"
#include "ui/GuideDispatcher.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Dictionary;
class MenuItemImage;
namespace gui {
class ScrollView;
}
}  // namespace eng
class cvCardLineLayer;
class cvLittleCardLayer;

class cvCardHeChengChoiseLayer : public kxCcbControl,
                                 public CallBackFuncModule,
                                 public eng::TableViewDelegate,
                                 public GuideDispatcher {
public:
    static constexpr int kTabMarkTag = 1001;
    static constexpr int kCardTag = 1010;
    static constexpr int kAllTab = 6;
    static constexpr float kGridStep = 150.0f;
    static constexpr float kAllColumnStep = 100.0f;

    static cvCardHeChengChoiseLayer* create();
    ~cvCardHeChengChoiseLayer() override;
    // Claims touches at priority 0, swallowing.
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void LoadCcbFinish() override;
    void removeFromParent() override;

    void OnBtnClose(eng::Ref* sender);
    void OnClickShowAll(eng::Ref* sender);
    void OnClickRenBtn(eng::Ref* sender, unsigned int event);
    void OnGoldCickBtn(eng::Ref* sender, unsigned int event);
    void OnSoulClickBtn(eng::Ref* sender, unsigned int event);
    void OnEvilClickBtn(eng::Ref* sender, unsigned int event);

    // 1: list only pets that may be fusion material.
    void SetShowType(int type) { mShowType = type; }
    int GetShowType() const { return mShowType; }
    // Marks the pets in the line-up, selects that pet id, shows all pets.
    void BZCallShowAll(int petId);
    // The pets of race tab + 1 (a tab already shown changes nothing).
    void GridLoadData(int tab);
    void ShowAllData();
    // The tab mark of tab 0 to 3 shown, the others hidden (6 hides all).
    void SetBtnState(int tab);
    void showSelTick(eng::gui::Widget* widget);
    void ShowPetInMainCar(int index);
    void SelGridEvent(eng::Ref* sender, eng::gui::TouchEventType type);
    void GuideGridSel(eng::Ref* card);
    void GuideLoop(int step) override;
    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override;

    int GetSelectedIndex() const { return mSelectedIndex; }
    int GetShownTab() const { return mShownTab; }
    eng::Dictionary* GetGrid() const { return mGrid; }
    eng::gui::ScrollView* GetScrollView() const { return mScrollView; }

    eng::MenuItemImage* mCloseBtn = nullptr;
    eng::Node* mCharactorListNode = nullptr;
    eng::Node* mFixScreenNode = nullptr;
    eng::Node* mRenButton = nullptr;
    eng::Node* mGoldNode = nullptr;
    eng::Node* mSoulNode = nullptr;
    eng::Node* mEvilNode = nullptr;
    cvCardLineLayer* mCarMessage = nullptr;

protected:
    cvCardHeChengChoiseLayer() = default;
    // Fills the grid with the listed pets of a race (0 for all) at a column step.
    void FillGrid(int race, float columnStep);
    static cvLittleCardLayer* CardOf(eng::Ref* widget);
    int KeyOf(eng::Ref* widget) const;

    eng::Dictionary* mGrid = nullptr;  // retained: widget by the pet's index in the player's array
    eng::gui::TouchGroup* mTouchGroup = nullptr;  // retained
    eng::gui::ScrollView* mScrollView = nullptr;  // retained
    int mSelectedIndex = -1;
    int mShownTab = -1;
    int mShowType = 0;
};

class cvCardHeChengChoiseLayerLoader : public kxScreenLoader<cvCardHeChengChoiseLayer, cvCardHeChengChoiseLayerLoader> {};
