#pragma once
// Lines a vertical list up on whole rows: an offset that has left less than
// half a row showing above the top (the integer remainder of the offset by
// the row height is negative and smaller than half a row) is raised by that
// remainder and 2 points more, so that the row shows whole; then the offset
// is held within the view's bounds. The lists call it from their
// scroll-view delegate, and the offset it sets calls them again. Main thread.
namespace eng {
class ScrollView;
struct Point;
}  // namespace eng

class RowSnap {
public:
    enum class Bounds {
        // Nothing happens while the list is dragged; afterwards the offset is
        // held at or above the lowest (the bags, the first-generation store).
        LowestAfterDrag,
        // The snap waits for the end of the drag, but the offset is held
        // between the lowest and the highest always (the mission list).
        BothAlways,
    };

    struct Rule {
        // Whole points; no snap at 0 or below.
        int rowHeight = 0;
        // Added to the offset before the remainder is taken: a list whose
        // height is not a whole number of rows snaps on its own row edges.
        int rowShift = 0;
        Bounds bounds = Bounds::LowestAfterDrag;
    };

    // The offset the rule moves the view to (its own offset when it stays).
    static eng::Point Corrected(const eng::ScrollView& view, const Rule& rule);
    // Moves the view there, without animation, when that differs from its offset.
    static void Apply(eng::ScrollView* view, const Rule& rule);
};
