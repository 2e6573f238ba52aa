#pragma once
// The bag screen's grid view: a table view whose row cells hold several
// items. When a touch that began on a row ends inside the view, the view
// unhighlights the row, records the item offset, hands the touch to the row
// (as the row cell's user data, for the duration of the call) and reports the
// row touched, so the delegate can tell which slot the touch hit.
#include "engine/TableView.h"

class cvBagGridTableView : public eng::TableView {
public:
    // A vertical table of that view size over the data source, with no
    // container of its own, laid out at once.
    static cvBagGridTableView* create(eng::TableViewDataSource* source, const eng::Size& size);

    void onTouchEnded(eng::Touch* touch) override;

protected:
    cvBagGridTableView() = default;

    // Whether the world point lies inside the view's bounding box in world space.
    bool InViewBox(const eng::Point& world) const;
};
