#pragma once
// The GUI page view: a clipping layout that shows one of its pages at a time.
//
// Pages are layouts of the view's size, laid side by side from the left; the
// page shown is the one at the current index. `scrollToPage` shows a page at
// once (nothing is drawn, so there is no slide to wait for) and reports a
// page turn to the listener. A touch on the view (the view is touch-enabled)
// turns the page when it is released more than a quarter of the view's width
// to the side of where it began: leftwards to the next page, rightwards to the
// previous one; at the first or last page nothing turns.
#include <vector>

#include "engine/GuiWidget.h"

namespace eng {
namespace gui {

enum PageViewEventType { PAGEVIEW_EVENT_TURNING = 0 };

using PageViewEventSelector = void (Ref::*)(Ref* sender, PageViewEventType type);
template <class T>
PageViewEventSelector pageViewEventSelector(void (T::*f)(Ref*, PageViewEventType)) {
    return static_cast<PageViewEventSelector>(f);
}

class PageView : public Layout {
public:
    static PageView* create();
    ~PageView() override;

    // Appends a page; it takes the view's size and its place in the row.
    void addPage(Layout* page);
    Layout* getPage(int index) const;
    int getPageCount() const { return static_cast<int>(pages_.size()); }
    // Shows the page of that index (nothing for an index out of range) and
    // reports the turn.
    void scrollToPage(int index);
    int getCurPageIndex() const { return current_; }
    // The listener's target is not retained.
    void addEventListenerPageView(Ref* target, PageViewEventSelector selector) {
        eventTarget_ = target;
        eventSelector_ = selector;
    }

    // Pages follow the view's size.
    void setContentSize(const Size& size) override;
    // Takes the page of that index out (nothing for an index out of range);
    // the current index stays on a page while there is one.
    void removePageAtIndex(int index);
    void onTouchEnded(const Point& point) override;

protected:
    PageView();
    void placePages();

    std::vector<Layout*> pages_;  // retained; also children
    int current_ = 0;
    Ref* eventTarget_ = nullptr;
    PageViewEventSelector eventSelector_ = nullptr;
};

}  // namespace gui
}  // namespace eng
