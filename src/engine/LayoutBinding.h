#pragma once
// What the layout reader asks of a document root (the node that a layout
// file's root element, or a nested custom class, creates). A document root
// implements the interfaces it needs; the reader finds them by dynamic type.
//
// - Members: for each node with `member="name"` the reader calls
//   `assignLayoutMember(root, name, node)` on the enclosing document root; it
//   answers whether it knows the name.
// - Selectors: `menuSelector="name"` on a menu item and `controlSelector="name"`
//   on a control are resolved through the enclosing document root, which then
//   becomes the handler's target; timeline callbacks through the file's root.
// - Loaded: once every member of a document root is bound, the reader calls
//   its `onLayoutLoaded(node, loader)`.
#include "engine/Selectors.h"

namespace eng {

class Node;
class NodeLoader;

class LayoutMemberAssigner {
public:
    virtual ~LayoutMemberAssigner() = default;
    virtual bool assignLayoutMember(Ref* target, const char* memberName, Node* node) = 0;
};

class LayoutSelectorResolver {
public:
    virtual ~LayoutSelectorResolver() = default;
    virtual MenuSelector resolveMenuSelector(Ref* target, const char* selectorName) = 0;
    virtual ControlSelector resolveControlSelector(Ref* target, const char* selectorName) = 0;
    // Timeline callbacks; none by default.
    virtual CallFuncNSelector resolveCallFuncSelector([[maybe_unused]] Ref* target,
                                                      [[maybe_unused]] const char* selectorName) {
        return nullptr;
    }
};

class LayoutLoadListener {
public:
    virtual ~LayoutLoadListener() = default;
    virtual void onLayoutLoaded(Node* node, NodeLoader* loader) = 0;
};

}  // namespace eng
