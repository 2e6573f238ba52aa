/*
 * Checks how a scroll view's vertical offset snaps to whole rows, using a table of cases. Each
 * case gets a new view at its starting offset, and the computed correction and the offset left
 * after applying the rule must both match the expected value.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ScrollView.h"
#include "ui/RowSnap.h"

namespace {

using Bounds = RowSnap::Bounds;

struct SnapCase {
    const char* name;
    int rowHeight;
    // Added to the offset before measuring how far it is past a row edge: -170 + 50 = -120 is 20
    // past, so the offset rises by 20 + 2 to -148.
    int rowShift;
    Bounds bounds;
    float from;
    float expected;
};

// A 200x250 view over 1000 points of rows: offsets run from -750 to 0.
const SnapCase kCases[] = {
    {"less than half a row past an edge: onto it and 2 more", 100, 0, Bounds::LowestAfterDrag, -130.0f, -98.0f},
    {"more than half a row past: kept", 100, 0, Bounds::LowestAfterDrag, -180.0f, -180.0f},
    {"on a row edge: kept", 100, 0, Bounds::LowestAfterDrag, -200.0f, -200.0f},
    {"past the lowest offset: held there", 100, 0, Bounds::LowestAfterDrag, -800.0f, -750.0f},
    {"past the highest offset: kept with the lowest bound only", 100, 0, Bounds::LowestAfterDrag, 40.0f, 40.0f},
    {"past the highest offset: held there with both bounds", 100, 0, Bounds::BothAlways, 40.0f, 0.0f},
    {"both bounds snap as the lowest does", 100, 0, Bounds::BothAlways, -130.0f, -98.0f},
    {"a row shift moves the edges: -130 + 50 is 80 past", 100, 50, Bounds::LowestAfterDrag, -130.0f, -130.0f},
    {"a row shift moves the edges: -170 + 50 is 20 past", 100, 50, Bounds::LowestAfterDrag, -170.0f, -148.0f},
    {"no row height: nothing with the lowest bound only", 0, 0, Bounds::LowestAfterDrag, -800.0f, -800.0f},
    {"no row height: still held with both bounds", 0, 0, Bounds::BothAlways, -800.0f, -750.0f},
};

class RowSnapTest : public UiTest {};

TEST_F(RowSnapTest, OffsetsSnapOntoWholeRowsWithinTheirBounds) {
    for (const SnapCase& c : kCases) {
        eng::ScrollView* view = eng::ScrollView::create(eng::Size(200, 250));
        view->getContainer()->setContentSize(eng::Size(200, 1000));
        // Starts such as -800 and 40 lie outside the range and must reach the rule unclamped, or
        // the bound cases would prove nothing.
        view->setContentOffset(eng::Point(0.0f, c.from), false);
        const RowSnap::Rule rule{c.rowHeight, c.rowShift, c.bounds};
        // Computed before Apply moves the view, so both checks work from the same starting offset.
        EXPECT_FLOAT_EQ(RowSnap::Corrected(*view, rule).y, c.expected) << c.name;
        RowSnap::Apply(view, rule);
        EXPECT_FLOAT_EQ(view->getContentOffset().y, c.expected) << c.name;
        EXPECT_FLOAT_EQ(view->getContentOffset().x, 0.0f) << c.name;
    }
    // Passes simply by returning, as there is no offset to compare.
    RowSnap::Apply(nullptr, RowSnap::Rule{100, 0, Bounds::BothAlways});  // no view: nothing
}

}  // namespace
