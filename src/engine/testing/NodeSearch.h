#pragma once
// Finding the nodes of a built screen for tests.
#include "engine/Selectors.h"

namespace eng {

class MenuItem;
class Node;

namespace testing {

// The first menu item under `root` (depth first, in child order) that calls
// `selector`; null when there is none or for a null root or selector.
MenuItem* findMenuItem(Node* root, MenuSelector selector);
// Taps the centre of the first menu item under `root` that calls the
// selector; false when there is none.
bool tapMenuItem(Node* root, MenuSelector selector);

}  // namespace testing
}  // namespace eng
