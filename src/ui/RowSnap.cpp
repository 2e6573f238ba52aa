/*
 * Computes a snapped and bounded scroll offset, then writes it to the view only if it differs.
 */
#include "ui/RowSnap.h"

#include "engine/Point.h"
#include "engine/ScrollView.h"

eng::Point RowSnap::Corrected(const eng::ScrollView& view, const Rule& rule) {
    eng::Point offset = view.getContentOffset();
    const bool both = rule.bounds == Bounds::BothAlways;
    if (view.isDragging() || rule.rowHeight <= 0) {
        if (!both) return offset;
    } else {
        // With rows of 100 and no shift, -130 leaves -30 and is raised by 32 to -98. There the
        // remainder is -98, beyond half a row, so a repeated call stays put.
        const int remainder = (static_cast<int>(offset.y) + rule.rowShift) % rule.rowHeight;
        if (remainder < 0 && -remainder < rule.rowHeight / 2) offset.y += static_cast<float>(-remainder + 2);
    }
    const float lowest = view.minContainerOffset().y;
    if (offset.y < lowest) offset.y = lowest;
    if (both) {
        const float highest = view.maxContainerOffset().y;
        if (offset.y > highest) offset.y = highest;
    }
    return offset;
}

void RowSnap::Apply(eng::ScrollView* view, const Rule& rule) {
    if (!view) return;
    const eng::Point offset = Corrected(*view, rule);
    // Setting the offset calls back here, so this test ends the recursion.
    if (offset != view->getContentOffset()) view->setContentOffset(offset, false);
}
