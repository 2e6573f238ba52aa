#pragma once
// The arena's battle log: the player's last ten fights, newest on top, read
// once when the popup opens. A touch that ends on it closes it.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Array;
namespace gui {
class ScrollView;
}
}  // namespace eng

class cvPvpBattleLogLayer : public kxCcbControl {
public:
    static constexpr int kShown = 10;
    static constexpr float kRowHeight = 170.0f;
    static constexpr int kRowTag = 11;

    static cvPvpBattleLogLayer* create();
    ~cvPvpBattleLogLayer() override;

    bool init() override;
    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void onTouchEnded(eng::Touch* touch) override;

    void ShowScrollView();
    eng::gui::ScrollView* GetScrollView() const { return mScrollView; }

    eng::Node* mNodeScr = nullptr;

protected:
    cvPvpBattleLogLayer();
    template <class T>
    friend T* kxNewScreen();

    eng::Array* mShownLogs = nullptr;
    eng::gui::ScrollView* mScrollView = nullptr;
};

class cvPvpBattleLogLayerLoader : public kxScreenLoader<cvPvpBattleLogLayer, cvPvpBattleLogLayerLoader> {};
