#pragma once
// The formation screen: the 3-by-3 grid of the line-up, each placed pet
// standing as its battle armature, and the list of the player's pets (two a
// row, filtered by the row they may stand in). Pets are dragged from the list
// onto the grid, moved or swapped on it, taken off by a tap or by dragging
// them back, or placed automatically; every change is sent at once, one
// request a pet, and the grid is rebuilt from the pets' positions as the
// answers come. At most five pets stand on the grid; each job has its rows.
#include <map>
#include <string>
#include <vector>

#include "engine/GuiWidget.h"
#include "ui/GuideDispatcher.h"
#include "ui/TouchEventLayer.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
namespace gui {
class ScrollView;
}
class Armature;
class Dictionary;
class Label;
class LabelAtlas;
class MenuItem;
class TableViewCell;
}  // namespace eng
class cvCardGrabTableView;
class cvPet;

class cvCardLayoutLayer : public kxCcbControl, public GuideDispatcher {
public:
    static constexpr int kPositions = 9;
    static constexpr int kMaxPlaced = 5;
    static constexpr int kStandTag = 111111;
    static constexpr int kBackgroundTag = 1;
    static constexpr int kFrameTag = 2;
    static constexpr int kDragIconZ = 10086;
    static constexpr float kDragStart = 10.0f;
    static constexpr const char* kSheet = "img/ui/buzhenjiemian40/buzhenjiemian40.plist";
    static constexpr const char* kPetsScrollName = "bgScroll";
    static constexpr int kPetsItemRowTag = 1;
    static constexpr int kPetsRowHeight = 105;

    static cvCardLayoutLayer* create();
    ~cvCardLayoutLayer() override;
    bool init() override;
    void removeFromParent() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void LoadCcbFinish() override;
    void GuideLoop(int step) override;

    // --- the rules
    // Whether a pet of that job may stand at the position (1-3 job 1, 4-9
    // job 2, 4-6 job 3, 7-9 job 4).
    static bool IsPetFixPos(int job, int position);
    // The same for a pet; a refusal shows its job's toast.
    static bool CheckIfPosGoodForPet(const cvPet* pet, int position, bool toast);
    // More than four positions hold a pet.
    bool CheckIsOutOfRange() const;

    // --- the grid
    // Every position from the pets' positions, then the list again.
    void UpdateZhenXing();
    // Redraws one position from the grid content.
    void ClickAndCreateSelRole(int position);
    // The pet at a position of the grid (locally) and its cell redrawn.
    void PlacePet(int position, int petId);
    int GetPetAt(int position) const;
    // The position whose frame box holds the world point; 0 for none.
    int PositionAt(const eng::Point& point) const;
    // The drop of a list pet on the grid.
    void DoEndLogicForScrollViewPets(const eng::Point& point, int petId);
    void removePetAndSend(int position);
    void AutoFormate();

    // --- the list's drag (the grab table view calls these)
    bool IsGragIem(eng::TableViewCell* cell, const eng::Point& point);
    void MoveDragIcon(const eng::Point& point);
    void MoveItemEnd(const eng::Point& point);
    void CancelDrag();

    // --- the second pet list, of widgets, and small operations (nothing calls these)
    // A widget layer under mNodeScrollView with the vertical scroll view
    // "bgScroll" of the node's size, bouncing and coasting.
    void createPetsScrollView();
    // The player's pets, in the player's order: all, or by row (tag 1 job 1;
    // 2 jobs 2 and 3; 3 jobs 4 and 2; any other none).
    void ShowAllPets();
    void ShowCurrentRacePets(int tag);
    // n items two a row, each a widget holding a pet row, on an inner height
    // of (n - 1) / 2 x 105 + 1 (the view's height at least); surplus items go
    // from the end.
    void SetPetObj(int n);
    // Item i shows pet i.
    void UpdatePetsItem(const std::vector<cvPet*>& pets);
    // An item's touch: begun inside the row's icon area it stops the list's
    // scrolling and drags a small card of the pet, dropped on the grid at the end.
    void ScrollviewTouchCallBack(eng::Ref* item, eng::gui::TouchEventType type);
    void CreateMovingPetIcon(int petId, const eng::Point& point);
    // Every pet of the player sent with its position on the grid, 0 off it.
    void SendFormateToSever();
    // Whether one of the positions 1 to 9 holds the id (0 is held by every empty position).
    bool CheckPetOn(int petId) const;
    // The grid's touch layer takes touches again, at the screen's priority - 64.
    void DelayTimeCallFunc_1();
    // The touched position gets that pet (0 takes its pet off), sent at once.
    void selRoleCallBack(int petId);
    eng::gui::ScrollView* GetPetsScrollView() const { return mPetsScroll; }
    eng::Node* GetDragIcon() const { return mDragIcon; }

    void OnBtnClose(eng::Ref* sender);
    void OnBtnAutoFormation(eng::Ref* sender);
    void OnClickFirstRow(eng::Ref* sender);
    void OnClickSecondRow(eng::Ref* sender);
    void OnClickThirdRow(eng::Ref* sender);
    void OnBtnYJZB(eng::Ref* sender);
    void OnBtnAllPets(eng::Ref* sender);

    int GetFilter() const { return mFilter; }
    cvCardGrabTableView* GetTable() const { return mTable; }
    eng::Node* GetCell(int position) const;
    eng::LabelAtlas* GetPowerDigits() const { return mPowerDigits; }

    eng::Node* mCcbCardMini[kPositions] = {};
    eng::Node* mNodeScrollView = nullptr;
    eng::Node* mScrollViewTouchLayer = nullptr;
    eng::Node* mFixScreenNode = nullptr;
    eng::Label* mLabelZhandouli = nullptr;
    eng::MenuItem* mBtnAllPets = nullptr;
    eng::MenuItem* mBtnFirstRow = nullptr;
    eng::MenuItem* mBtnSecondRow = nullptr;
    eng::MenuItem* mBtnThirdRow = nullptr;
    eng::MenuItem* mBtnYJZB = nullptr;
    eng::MenuItem* mBtnClose = nullptr;
    eng::MenuItem* mBtnAutoFormation = nullptr;

protected:
    cvCardLayoutLayer() = default;

    bool onGridTouch(eng::Touch* touch, TouchEventLayer::EventType type);
    void SetRowBtnsState();
    void showList(int filter);
    void RefreshPower();
    // The pet's standing armature ("stand"), its file loaded and remembered.
    eng::Armature* StandingArmature(int petId);
    void SetPetsOff(int position);
    // The player's pets of one job, the two strongest kept.
    std::vector<cvPet*> filtratePetByJob(int job);
    cvPet* GetStrongestPet(std::vector<cvPet*>& candidates, int position);
    void CompleteFormation();
    void guideAfterDelay(int step);
    void guideDragListener(eng::Node* target, eng::Dictionary* event);

    std::map<int, int> selRoleList;  // position -> pet id (0 empty)
    TouchEventLayer* mTouchLayer = nullptr;
    std::vector<std::string> mArmatureFiles;
    eng::LabelAtlas* mPowerDigits = nullptr;
    int mTouchedPosition = 0;
    eng::Point mTouchStart;
    bool mGridDrag = false;
    bool mGuideDropOk = false;
    int mGuideTarget = 0;
    eng::Node* mDragIcon = nullptr;  // retained
    int mDragPetId = 0;
    int mFilter = 0;
    cvCardGrabTableView* mTable = nullptr;
    eng::gui::TouchGroup* mPetsWidgetLayer = nullptr;  // retained
    eng::gui::ScrollView* mPetsScroll = nullptr;       // retained
    bool mScrollDragAllowed = false;
};

class cvCardLayoutLayerLoader : public kxScreenLoader<cvCardLayoutLayer, cvCardLayoutLayerLoader> {};
