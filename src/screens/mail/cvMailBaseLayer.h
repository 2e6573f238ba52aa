#pragma once
// The mail box. It fills the local store with six placeholder entries on
// every opening and lists them, one line each, with the counter "%d/50". A
// tap that begins and ends on a line's button marks that entry read and
// removes the read lines; "delete read" marks every entry read and empties
// the list. The three tabs only move their highlight. Nothing opens it; it
// takes every touch and closes only by its button.
#include "engine/GuiWidget.h"
#include "engine/Size.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Array;
class Label;
class Menu;
class MenuItemImage;
namespace gui {
class TouchGroup;
}
}  // namespace eng
class SupperScrollView;
class cvMailMessgeLine;

class cvMailBaseLayer : public kxCcbControl {
public:
    static constexpr int kLineTag = 101;       // the line in its widget
    static constexpr int kHighlightTag = 4;    // the highlight of a tab node
    static constexpr int kMaxMails = 50;
    enum Tab { TAB_SYSTEM = 0, TAB_FRIEND = 1, TAB_BATTLE_REPORT = 2 };

    static cvMailBaseLayer* create();
    ~cvMailBaseLayer() override;
    // The plain initialisation; touches claimed at priority 0, swallowed; one
    // mail line read to measure a line (kept hidden behind the screen).
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Builds the list, refills the store and shows it.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // The widget layer in mScrollViewNode with the list view in it.
    void CreateScrollView();
    // One line widget per entry of the store, in key order; then the counter.
    void SetEleToScrollView();
    // The counter "%d/50" of the lines.
    void UpdatePanel(int value, eng::Ref* object) override;
    // Line k shows the title of entry k + 1.
    void UpdateEleInscrollView();
    // Each tab node's highlight is visible exactly for the current tab.
    void SetBtnsStatus();
    static void SetSingleBtnStatus_Mail(eng::Node* tabNode, bool visible);
    // The index of a line widget, or -1.
    int getGridTag(eng::Ref* widget) const;
    // Removes the entry of the key (the later ones move down) and its line.
    void RemoveItem(int key);
    // Removes every read entry and its line, from the last key to the first.
    void RemoveReaded();
    // The line widgets' touches: a tap that begins and ends on the button.
    void MessageLineTouchFunc(eng::Ref* sender, eng::gui::TouchEventType type);

    // Selectors.
    void OnBtnSys(eng::Ref* sender, unsigned int event);
    void OnBtnFriend(eng::Ref* sender, unsigned int event);
    void OnBtnZhanBao(eng::Ref* sender, unsigned int event);
    void OnBtnClose(eng::Ref* sender);
    void OnButtonDelReaded(eng::Ref* sender);
    // Not reached by any selector or caller.
    void OnBtnGetAll(eng::Ref* sender);
    void DelayTimeCallFunc();
    void removeItemAni(int from);

    int getTab() const { return mTab; }
    void setTab(int tab) { mTab = tab; }
    eng::Array* getLineWidgets() const { return mLineWidgets; }
    SupperScrollView* getListView() const { return mListView; }
    const eng::Size& getLineSize() const { return mLineSize; }
    // The line of a line widget, or null.
    static cvMailMessgeLine* LineOf(eng::Ref* widget);

    eng::Node* mScrollViewNode = nullptr;
    eng::Node* mMainListNode = nullptr;
    eng::Node* mBtnSysNode = nullptr;
    eng::Node* mBtnFriendNode = nullptr;
    eng::Node* mZhanBaoNode = nullptr;
    eng::Menu* mBtnCloseMenu = nullptr;
    eng::Menu* mBtnDelReadedMenu = nullptr;
    eng::Label* mLabelCount = nullptr;
    eng::Node* mControlNode = nullptr;
    eng::MenuItemImage* mCloseBtn = nullptr;

protected:
    cvMailBaseLayer() = default;

    // Whether a point of the button's parent space lies strictly inside the
    // button's rectangle (its position plus or minus half its size).
    static bool InsideButton(const eng::Node* button, const eng::Point& worldPoint);

    eng::gui::TouchGroup* mWidgetLayer = nullptr;  // a child of mScrollViewNode
    SupperScrollView* mListView = nullptr;         // in the widget layer
    eng::Array* mLineWidgets = nullptr;            // retained
    int mTab = TAB_SYSTEM;
    eng::Size mLineSize;
};

class cvMailBaseLayerLoader : public kxScreenLoader<cvMailBaseLayer, cvMailBaseLayerLoader> {};
