/*
 * Notes where a touch ended inside its cell, then passes the touch on to the engine's table view.
 */
#include "screens/tasks/cvChengjiuTableView.h"

#include "engine/Touch.h"

void cvChengjiuTableView::onTouchEnded(eng::Touch* touch) {
    eng::TableViewCell* cell = getTouchedCell();
    if (cell && touch) {
        const eng::Point inCell = cell->convertTouchToNodeSpace(touch);
        const eng::Size& size = cell->getContentSize();
        // Points on the edges count as inside; a touch that ends elsewhere keeps the previous
        // point.
        if (inCell.x >= 0 && inCell.y >= 0 && inCell.x <= size.width && inCell.y <= size.height) {
            mCellTouchPoint = inCell;
        }
    }
    eng::TableView::onTouchEnded(touch);
}
