/*
 * Searches a node tree for the menu item that calls a given selector, and taps it.
 */
#include "engine/testing/NodeSearch.h"

#include "engine/testing/TouchInjector.h"

#include "engine/MenuItem.h"
#include "engine/Node.h"

namespace eng {
namespace testing {

MenuItem* findMenuItem(Node* root, MenuSelector selector) {
    if (!root || !selector) return nullptr;
    // The root is tested before its children, so an item passed as the root can be found itself.
    // An item that does not match still has its children searched.
    auto* item = dynamic_cast<MenuItem*>(root);
    if (item && item->getSelector() == selector) return item;
    if (!root->getChildren()) return nullptr;
    for (Ref* child : *root->getChildren()) {
        if (MenuItem* found = findMenuItem(static_cast<Node*>(child), selector)) return found;
    }
    return nullptr;
}

bool tapMenuItem(Node* root, MenuSelector selector) { return tapCentreOf(findMenuItem(root, selector)); }

}  // namespace testing
}  // namespace eng
