#pragma once
// One laid-out line of a rich-text label: its top-left corner in the label's
// space (x 0, y the line's top edge), its height (the tallest node on it), the
// width its nodes use, the nodes in placement order and the link nodes with
// their link values. The nodes are the label's children; the line does not
// own them.
#include <string>
#include <utility>
#include <vector>

#include "engine/Point.h"

namespace eng {
class Node;
}

struct RichTextControlLineInfo {
    eng::Point origin;
    float height = 0.0f;
    float width = 0.0f;
    std::vector<eng::Node*> nodes;
    std::vector<std::pair<eng::Node*, std::string>> links;
};
