#pragma once
// One cell of a table view: a node that knows the index it shows. A cell that
// scrolls out of view, or is dropped by a reload, waits in its table's reuse
// queue with no index until the data source takes it again (dequeueCell).
#include "engine/Node.h"

namespace eng {

class TableViewCell : public Node {
public:
    static constexpr unsigned int kInvalidIndex = 0xffffffffu;

    static TableViewCell* create() {
        TableViewCell* c = new TableViewCell;
        c->autorelease();
        return c;
    }

    unsigned int getIdx() const { return idx_; }
    void setIdx(unsigned int idx) { idx_ = idx; }
    // Forgets the index (the cell waits for reuse).
    void reset() { idx_ = kInvalidIndex; }

protected:
    TableViewCell() = default;

    unsigned int idx_ = kInvalidIndex;
};

}  // namespace eng
