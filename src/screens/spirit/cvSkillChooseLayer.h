#pragma once
// The skill-book chooser: the bag's materials that the pet may learn from
// (the pet's job, at most the pet's star), one row each. A row's button hands
// its book to the open skill change screen; a touch end outside the rows
// closes the chooser. Its table is made directly (not over a placeholder), so
// it keeps the table view's bottom-up fill: cell 0 is the lowest row and
// shows the first book, so the last book of the list is on top.
#include "engine/TableView.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Array;
}

class cvSkillChooseLayer : public kxCcbControl, public eng::TableViewDelegate, public eng::TableViewDataSource {
public:
    static constexpr const char* kClassName = "cvSkillChooseLayer";
    static constexpr float kCellWidth = 500.0f;
    static constexpr float kCellHeight = 130.0f;
    static constexpr int kRowTag = 10;
    static constexpr int kMaterials = 4;  // the goods category of skill books

    static cvSkillChooseLayer* create();
    ~cvSkillChooseLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // The table over "mNodeScr".
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void onTouchEnded(eng::Touch* touch) override;

    eng::Size tableCellSizeForIndex(eng::TableView* table, unsigned int idx) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(eng::TableView* table) override;
    virtual int getItemNum() const { return mItemNum; }
    virtual void setItemNum(int count) { mItemNum = count; }

    void SetPetId(int petId) { mPetId = petId; }
    // The books the pet may learn from, then the table reloaded (no rows for none).
    void ShowListByType();
    // Whether a book fits the pet: the pet's job and at most the pet's star.
    static bool FitsPet(const struct GoodsTable_s* book, const struct PetTable_s* pet);
    void OnCloseUI();

    eng::Array* GetBookArray() const { return mBookArray; }
    eng::TableView* GetTableView() const { return mTableView; }

    eng::Node* mNodeScr = nullptr;

protected:
    cvSkillChooseLayer() = default;
    template <class T>
    friend T* kxNewScreen();

    int mPetId = 0;
    eng::Array* mBookArray = nullptr;  // retained
    eng::TableView* mTableView = nullptr;
    int mItemNum = 0;
};

class cvSkillChooseLayerLoader : public kxScreenLoader<cvSkillChooseLayer, cvSkillChooseLayerLoader> {};
