#pragma once
// The server list: every server of the server table as a scrolling list of
// rows (row 0 at the top, 80 points a row), and the server used last. A tap on
// a row makes its server the chosen one, shows it on the login screen (which
// points the configuration at it) and closes the list. Opening the list makes
// the server used last the chosen one the same way.
#include "engine/GuiWidget.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Dictionary;
class Label;
namespace gui {
class ScrollView;
}
}  // namespace eng
class cvRecommenedServerLine;

class cvServeListLayer : public kxCcbControl {
public:
    static constexpr const char* kClassName = "cvServeListLayer";
    // The inner container's height per server.
    static constexpr float kRowHeight = 80.0f;
    static constexpr float kRowX = 90.0f;
    // The tag of the row inside its widget.
    static constexpr int kRowTag = 101;

    static cvServeListLayer* create();
    ~cvServeListLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    void createSeverListView();
    void ShowLastSever();
    // Makes the server of that id the chosen one, shows it on the open login
    // screen and closes the list.
    void OnServerLineClick(int serverId);
    void OnLoginbtnClick(eng::Ref* sender);
    // A row widget's touch (0 began ... 3 cancelled): only its end picks the row's server.
    void OnRowTouched(eng::Ref* sender, int type);
    void OnRowTouchEvent(eng::Ref* sender, eng::gui::TouchEventType type);

    // The chosen server: the selection, then the open login screen's display
    // and the configuration's addresses.
    static void ChooseServer(int serverId);

    eng::gui::ScrollView* GetScrollView() const { return mScrollView; }
    eng::Dictionary* GetRowWidgets() const { return mRowWidgets; }

    eng::Node* mSeverListLayer = nullptr;
    eng::Node* mControlNode = nullptr;
    cvRecommenedServerLine* mRecentlySever = nullptr;
    eng::Label* mLabelCurSeverId = nullptr;
    eng::Label* mLabelCurSever = nullptr;
    eng::Label* mlabelQu = nullptr;
    eng::Label* mLabelSeverState = nullptr;

protected:
    cvServeListLayer() = default;
    template <class T>
    friend T* kxNewScreen();

private:
    eng::gui::ScrollView* mScrollView = nullptr;
    eng::Dictionary* mRowWidgets = nullptr;
};

class cvServeListLayerLoader : public kxScreenLoader<cvServeListLayer, cvServeListLayerLoader> {};

// The key under which the dictionary holds the object, visiting the keys from
// the last to the first; -1 when it holds it under none.
int getTagInDict(eng::Dictionary* dictionary, eng::Ref* object);
