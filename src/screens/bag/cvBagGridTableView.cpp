/*
 * Builds a table that is filled at creation and replaces the end-of-touch handling, so that the
 * delegate can read the touch from the row while it is being called. The scroll view's own
 * handling runs afterwards.
 */
#include "screens/bag/cvBagGridTableView.h"

#include <algorithm>

#include "engine/Touch.h"

cvBagGridTableView* cvBagGridTableView::create(eng::TableViewDataSource* source, const eng::Size& size) {
    cvBagGridTableView* view = new cvBagGridTableView;
    if (!view->initWithViewSize(size, nullptr)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    // The source must be set before the reload, which asks it for the rows.
    view->setDataSource(source);
    view->reloadData();
    return view;
}

bool cvBagGridTableView::InViewBox(const eng::Point& world) const {
    eng::Rect box = boundingBox();
    eng::Point a = box.origin;
    eng::Point b(box.origin.x + box.size.width, box.origin.y + box.size.height);
    if (eng::Node* parent = getParent()) {
        a = parent->convertToWorldSpace(a);
        b = parent->convertToWorldSpace(b);
    }
    // Taking the smaller and larger corner keeps the test right when a parent mirrors the view.
    return world.x >= std::min(a.x, b.x) && world.x <= std::max(a.x, b.x) && world.y >= std::min(a.y, b.y) &&
           world.y <= std::max(a.y, b.y);
}

void cvBagGridTableView::onTouchEnded(eng::Touch* touch) {
    if (touch != touch_) return;
    // Held until the end, as the delegate may drop the last reference to this view.
    retain();
    eng::TableViewCell* row = touchedCell_;
    eng::TableViewDelegate* delegate = getTableViewDelegate();
    if (isVisible() && row && delegate && InViewBox(touch->getLocation())) {
        row->retain();
        delegate->tableCellUnhighlight(this, row);
        recordItemOffset(touch);
        row->setUserData(touch);
        delegate->tableCellTouched(this, row);
        // The touch is only lent for the call: no row keeps a pointer to it.
        row->setUserData(nullptr);
        row->release();
    }
    touchedCell_ = nullptr;
    eng::ScrollView::onTouchEnded(touch);
    release();
}
