#pragma once
// Touches and keys injected through the director's dispatchers, as the phone
// would deliver them. Locations are in world points.
#include "engine/Point.h"

namespace eng {
class Node;
namespace testing {

void touchBegan(const Point& at, int id = 0);
void touchMoved(const Point& to, int id = 0);
void touchEnded(const Point& at, int id = 0);
void touchCancelled(int id = 0);
// Began then ended at the same place.
void tap(const Point& at, int id = 0);
// The centre of the node's content, in world points.
Point centreOf(const Node* node);
// A tap at the centre of the node's content (in world points); false for a null node.
bool tapCentreOf(const Node* node, int id = 0);
void pressBackKey();
void pressMenuKey();
// Forgets the touches still down (each began without its end); resetEngine calls it.
void releaseLiveTouches();

}  // namespace testing
}  // namespace eng
