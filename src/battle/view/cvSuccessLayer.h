#pragma once
// The victory screen of a stage or raid battle: the stars won, experience,
// gold and honour, up to five loot items and up to ten won pets, each with
// "+N" for the items or pets beyond what its row shows, and the next
// chapter, a retry and a way back.
#include "engine/GuiWidget.h"
#include "ui/GuideDispatcher.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class MenuItem;
class Sprite;
}  // namespace eng
class NotDrawnCount;

class cvSuccessLayer : public kxCcbControl, public GuideDispatcher {
public:
    static constexpr int kGridCells = 5;
    static constexpr int kFirstCellTag = 1001;
    static constexpr float kCellStep = 117.0f;
    static constexpr int kDetailTag = 11001;
    // The tag of the item boxes and their menus in the loot cells.
    static constexpr int kLootItemTag = 2001;
    // The tag of the "+N" of the items beyond the five cells, in the grid.
    static constexpr int kMoreItemsTag = 2002;
    // The row of won pets is centred on the 1280-point screen with its
    // portraits (120 points wide) 117 apart: ten fit.
    static constexpr int kPetRowCells = 10;
    static constexpr const char* kStarArmatureFile = "img/ui/ui_effect/winUI/winUI.ExportJson";
    static constexpr const char* kStarArmature = "winUI";

    static cvSuccessLayer* create();
    ~cvSuccessLayer() override;
    bool init() override;
    void removeFromParent() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // "%d" of experience, gold and honour (the loot's anima).
    void UpdateUI(int exp, int gold, int honour);
    // The star armatures: "Animation" looping under "Animation1", "2" or "3"
    // (3 for any value but 1 and 2).
    void ShowStar(int stars);
    // Item `id` of `kind` (1 goods, 2 equipment) in loot cell `slot`; the
    // cells after it are hidden and the grid is centred for slot + 1 items.
    // A slot of 5 or more fills no cell: beside the fifth cell the grid says
    // "+N", the number of items beyond the five.
    void ShowGoodsPicture(int slot, const char* picture, int id, int kind);
    // A won pet joins the row of pet portraits. Once the row's ten places
    // are taken its last place says "+N" instead, the pets not drawn; a pet
    // after that only counts.
    void showPetPicture(int index, int petId);
    // Empties the star holder, the loot cells (the grid hidden again) and the
    // row of won pets, with their counts, so that another loot shown on the
    // open screen takes their place instead of adding to them.
    void ClearLoot();
    // The experience bar (nothing calls it).
    void ShowExperiencePicture(int value, int max);
    // The goods detail popup of loot cell `index` (0 .. 4) at the cell, in
    // place of the one shown before; a cell whose user object is an array of
    // two integers (item id, kind 1 goods or 2 equipment) has one (nothing
    // calls it).
    void ShowItemInfoPanel(int index);
    // The same for a touched cell, when the touch ends on it (nothing calls it).
    void GridTouchEventCallFunc(eng::Ref* sender, eng::gui::TouchEventType type);

    void OnBtnNext(eng::Ref* sender);
    void OnBtnClose(eng::Ref* sender);
    void OnBtnTryAgain(eng::Ref* sender);
    // A loot box tapped: its item's information popup.
    void OnItemBoxTapped(eng::Ref* sender);

    void GuideLoop(int step) override;

    eng::Label* mTextExp = nullptr;
    eng::Label* mTextGold = nullptr;
    eng::Label* mTextHonor = nullptr;
    eng::Node* mScreenFixNode = nullptr;
    eng::Node* mNodeGridList = nullptr;
    eng::Node* mNodeGridRoot = nullptr;
    eng::Node* mNodeStarAni = nullptr;
    eng::Node* mNodeRewardPet = nullptr;
    eng::Node* mLvText = nullptr;
    eng::Sprite* mExperience = nullptr;
    eng::MenuItem* mBtnNextChapter = nullptr;
    eng::MenuItem* mBtnTryAgain = nullptr;
    eng::MenuItem* mBtnClose = nullptr;

protected:
    cvSuccessLayer() = default;
    void guideAfterDelay(int step);
    void showDetailOf(eng::Node* cell);
    // The row of won pets from x = (n - 1) x 117 / -2 in steps of 117.
    void layOutPets();

    NotDrawnCount* mMorePets = nullptr;  // the row's "+N", a child of the row
};

class cvSuccessLayerLoader : public kxScreenLoader<cvSuccessLayer, cvSuccessLayerLoader> {};
