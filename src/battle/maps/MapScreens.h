#pragma once
// Helpers the world map, zone map and formation screens share.

// A world is open when the world table has it and some chapter of it has a
// progress record.
bool IsWorldMapOpen(int worldId);

namespace eng {
class Node;
struct Point;
}  // namespace eng

namespace map_screens {

// Whether the world point lies in the node's content box, widened by
// `margin` on every side (strictly inside).
bool ContainsWorldPoint(const eng::Node* node, const eng::Point& point, float margin = 0.0f);
// The world point at the centre of the node's content.
eng::Point WorldCentre(const eng::Node* node);

// Whether the chapter has a progress record (it is unlocked).
bool HasProgress(int chapterId);
// Whether some chapter of the world has a progress record.
bool WorldHasProgress(int worldId);
// Removes the map screen, then opens the zone map of the world.
void ReplaceWithZoneMap(eng::Node* screen, int worldId);

}  // namespace map_screens
