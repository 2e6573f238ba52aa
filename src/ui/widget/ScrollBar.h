#pragma once
// A scroll-position indicator from a layout file: a track ("mSprBackLine")
// and a thumb ("mSprBar") that follow a scroll view's vertical offset. At the
// top of the content the thumb rests against the top of the track; pulled
// past an end it is squashed by the overshoot relative to the track's height.
// With nothing to scroll the thumb is hidden.
#include "engine/TableView.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class NineSliceSprite;
class Sprite;
}

class ScrollBar : public kxCcbControl, public eng::TableViewDelegate {
public:
    static ScrollBar* create();
    ~ScrollBar() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Hides the thumb.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Follows the view (as its delegate unless it is a table view, whose owner
    // keeps its own delegate); the track takes the view's height.
    void AttachWithScrollView(eng::ScrollView* scrollView);
    void scrollViewDidScroll(eng::ScrollView* view) override;

    eng::NineSliceSprite* mSprBackLine = nullptr;
    eng::Sprite* mSprBar = nullptr;

protected:
    ScrollBar() = default;
};

class ScrollBarLoader : public kxScreenLoader<ScrollBar, ScrollBarLoader> {};
