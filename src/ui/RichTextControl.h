#pragma once
// The rich-text label. For now only a node of the size it was made with,
// anchored at its bottom-left corner; it shows no text yet.
#include "engine/Node.h"

class RichTextControl : public eng::Node {
public:
    // A new label of that size (autoreleased).
    static RichTextControl* create(const eng::Size& size);
    bool init() override { return true; }

protected:
    RichTextControl() = default;
};
