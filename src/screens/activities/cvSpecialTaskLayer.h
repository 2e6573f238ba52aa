#pragma once
// The activity list: one row per activity of the activity table, first
// activity on top, redrawn every 30 s from the server-corrected clock; a
// start opens the activity's screen and closes the list. Part of the
// tutorial under its class name.
#include "screens/tasks/cvTaskList.h"
#include "screens/tasks/cvTaskGuideScreen.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Array;
class MenuItemImage;
}  // namespace eng
class cvSpecialTaskLineLayer;

class cvSpecialTaskLayer : public cvTaskGuideScreen,
                      public cvTaskList {
public:
    static constexpr const char* kClassName = "cvSpecialTaskLayer";
    static constexpr const char* kRowClass = "cvSpecialTaskLineLayer";
    static constexpr int kRowTag = 100;
    static constexpr float kReloadInterval = 30.0f;

    static cvSpecialTaskLayer* create();
    ~cvSpecialTaskLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    // Places the root, makes the list, reloads it every 30 s and joins the tutorial.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Takes the activity list (building it when the home screen has not) and makes the table.
    void CreateScrView();
    // Draws every row again.
    void UpdateScr(float dt);
    void OnClose();
    void OnBtnClose(eng::Ref* sender);
    // The tutorial's tap on a start button: the start of the button's kind.
    void OnBtnClickStart(eng::Ref* sender);
    eng::Array* GetActivities() const { return mActivities; }

    void GuideLoop(int step) override;

    // Table view: 940 by 160 cells, cell i showing activity (count - 1 - i).
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned int idx) override;

    eng::Node* mNodePos = nullptr;
    eng::MenuItemImage* mBtnClosed = nullptr;

protected:
    friend class cvTaskScreens;
    cvSpecialTaskLayer();

    eng::Array* mActivities = nullptr;  // held
};

class cvSpecialTaskLayerLoader : public kxScreenLoader<cvSpecialTaskLayer, cvSpecialTaskLayerLoader> {};
