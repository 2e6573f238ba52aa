#pragma once
// The victory screen of a star-sky battle: the star coins won and the goods,
// equipment and pets won, in one row, or in two (the normal and the glory
// row) when the glory goal was met. A row shows five rewards at most; with
// more, its fifth place says "+N", the rewards not drawn. Ten seconds later,
// or on its close button, the game goes back to the star-sky screen.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng
class NotDrawnCount;

class cvSkySuccessLayer : public kxCcbControl {
public:
    static constexpr const char* kLayoutFile = "data/ccb/version40/xingkongpozhen/shenglijiemian40.ccbi";
    static constexpr float kReturnSeconds = 10.0f;
    static constexpr float kGloryCellStep = 117.0f;
    static constexpr float kGloryCellShift = 35.0f;
    static constexpr float kPlainCellShift = 20.0f;
    // A row is 600 points wide and its cells 117 apart: five fit.
    static constexpr int kRowCells = 5;

    static cvSkySuccessLayer* create();
    ~cvSkySuccessLayer() override;
    bool init() override;
    void removeFromParent() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Both layouts shown, every row emptied.
    void CleanNode();
    void ShowStarCoinNum(int count);
    // An item box of goods (kind 1) or equipment (kind 2) in row 1 or 2 of
    // the glory layout, or in the plain layout's row; another row adds
    // nothing. The frame name is not used. In a full row the reward is only
    // counted in its "+N".
    void ShowStarGoodsPicture(bool glory, int row, const char* frameName, int id, int kind);
    // A pet-table pet's portrait cell, placed like the goods.
    void showStarPetPicture(bool glory, int row, int petId);
    // Lays the cells of the rows out: layout 1 the glory rows, 2 the plain row.
    void SetNodePoint(int layout);
    // Back to the star-sky screen in 10 s.
    void SetEndSLXKFB();
    // The quality frame behind a sprite (z 0, tag 888, centred); nothing calls it.
    static eng::Sprite* SetSuccessBackBg(eng::Node* sprite, int quality);

    void OnBtnClose(eng::Ref* sender);
    bool IsReturnScheduled() const { return mReturnScheduled; }

    eng::Node* mNode1 = nullptr;
    eng::Node* mNode2 = nullptr;
    eng::Node* mNode3 = nullptr;
    eng::Node* mNodeReward1 = nullptr;
    eng::Node* mNodeReward2 = nullptr;
    eng::Label* mLabCoinNum = nullptr;

protected:
    cvSkySuccessLayer() = default;
    // The row a reward joins, or null for another row.
    eng::Node* rowFor(bool glory, int row) const;
    // The "+N" of a row (a child of the row, in its last place), null while
    // every reward has a cell.
    NotDrawnCount*& notDrawnIn(eng::Node* row);
    // Whether `row` has a place for another cell; when it has none the
    // reward is counted instead (the last cell giving its place to the count
    // the first time).
    bool placeFor(eng::Node* row);
    void showLayout(bool glory);
    void returnToStarrySky(float dt);
    void goBack();

    bool mReturnScheduled = false;
    NotDrawnCount* mNotDrawn[3] = {};  // of mNodeReward1, mNodeReward2 and mNode3
};

class cvSkySuccessLayerLoader : public kxScreenLoader<cvSkySuccessLayer, cvSkySuccessLayerLoader> {};
