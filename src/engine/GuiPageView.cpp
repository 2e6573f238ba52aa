/*
 * Keeps pages in a row and shifts the row so that the current one sits at x = 0. Every change of
 * page, size or page list ends in placePages, which recomputes all positions from the current
 * index.
 */
#include "engine/GuiPageView.h"

namespace eng {
namespace gui {

PageView::PageView() {
    clipping_ = true;
    touchEnabled_ = true;
}

PageView* PageView::create() {
    PageView* view = new PageView;
    view->autorelease();
    return view;
}

PageView::~PageView() {
    for (Layout* page : pages_) page->release();
}

void PageView::addPage(Layout* page) {
    if (!page) return;
    page->retain();
    pages_.push_back(page);
    addChild(page);
    placePages();
}

Layout* PageView::getPage(int index) const {
    return index >= 0 && index < getPageCount() ? pages_[static_cast<size_t>(index)] : nullptr;
}

void PageView::scrollToPage(int index) {
    if (index < 0 || index >= getPageCount()) return;
    current_ = index;
    placePages();
    // Called last, so the listener sees the new page in place. It is also told when the index was
    // already current.
    if (eventTarget_ && eventSelector_) (eventTarget_->*eventSelector_)(this, PAGEVIEW_EVENT_TURNING);
}

void PageView::setContentSize(const Size& size) {
    Layout::setContentSize(size);
    placePages();
}

void PageView::placePages() {
    for (size_t i = 0; i < pages_.size(); ++i) {
        pages_[i]->setContentSize(contentSize_);
        // With a width of 400 and page 1 current, pages 0, 1 and 2 stand at -400, 0 and 400.
        pages_[i]->setPosition(Point((static_cast<float>(i) - static_cast<float>(current_)) * contentSize_.width, 0.0f));
    }
}

void PageView::removePageAtIndex(int index) {
    if (index < 0 || index >= getPageCount()) return;
    Layout* page = pages_[static_cast<size_t>(index)];
    pages_.erase(pages_.begin() + index);
    page->removeFromParent();
    // The view's own reference keeps the page valid until here, even after its parent drops it.
    page->release();
    // Removing the last of three pages while it is shown moves the index from 2 to 1.
    if (current_ >= getPageCount()) current_ = getPageCount() > 0 ? getPageCount() - 1 : 0;
    placePages();
}

void PageView::onTouchEnded(const Point& point) {
    const float moved = point.x - getTouchStartPos().x;
    Layout::onTouchEnded(point);
    // For a width of 400 the limit is 100, and a move of exactly 100 does not turn.
    const float limit = contentSize_.width / 4.0f;
    if (moved < -limit && current_ + 1 < getPageCount()) {
        scrollToPage(current_ + 1);
    } else if (moved > limit && current_ > 0) {
        scrollToPage(current_ - 1);
    }
}

}  // namespace gui
}  // namespace eng
