#pragma once
// The small helper: a page of guide entries and a page of FAQ entries from
// the FAQ table, their buttons listed on the left (last entry on top); a
// tapped entry shows its title and text on the right. A touch on the screen
// itself closes it.
#include "screens/tasks/cvTaskList.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Array;
class Label;
class MenuItemImage;
class Sprite;
}  // namespace eng

class cvSmallHelperLayer : public kxCcbControl, public cvTaskList {
public:
    static constexpr int kGuidePage = 0;
    static constexpr int kFaqPage = 1;
    static constexpr int kBackgroundTag = 11;
    static constexpr int kHighlightTag = 22;
    static constexpr const char* kBackgroundFrame = "40191264.png";
    static constexpr const char* kHighlightFrame = "40192654.png";
    static constexpr float kHighlightScale = 0.7f;
    static constexpr float kButtonFontSize = 28.0f;

    static cvSmallHelperLayer* create();
    ~cvSmallHelperLayer() override;
    bool init() override;
    // A touch that reaches the screen itself closes it.
    void onTouchEnded(eng::Touch* touch) override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Builds the entry list again, hides the title and makes the list view.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Page 0 (guides) or 1 (FAQ); any other type shows no entries.
    void CreateHelpView(int type);
    // A new array of the entries of that type, in list order.
    eng::Array* GetHelpArrayByType(int type);
    eng::Array* GetPageEntries() const { return mEntries; }

    void OnBtnSmallHelp(eng::Ref* sender);
    void OnBtnClose(eng::Ref* sender);
    void OnBtnZhiyin(eng::Ref* sender);
    void OnBtnFAQ(eng::Ref* sender);

    // Table view: 260 by 68 cells drawn in code, cell i showing entry i.
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned int idx) override;
    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override;

    eng::MenuItemImage* mBtnSmallHelp = nullptr;
    eng::MenuItemImage* mBtnZhiyin = nullptr;
    eng::MenuItemImage* mBtnFAQ = nullptr;
    eng::Label* mLabName = nullptr;
    eng::Label* mLabContent = nullptr;
    eng::Sprite* mSprFAQ = nullptr;
    eng::Sprite* mSprZhiyin = nullptr;
    eng::Node* mNodeScr = nullptr;

protected:
    friend class cvTaskScreens;
    cvSmallHelperLayer();
    void HideHighlights();

    eng::Array* mEntries = nullptr;  // held
};

class cvSmallHelperLayerLoader : public kxScreenLoader<cvSmallHelperLayer, cvSmallHelperLayerLoader> {};
