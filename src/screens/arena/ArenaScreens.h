#pragma once
// Helpers the arena's screens share: a role id carried
// as a node's user data, the role portraits and the cooldown clock's text.
#include <string>

namespace eng {
class LabelAtlas;
class Node;
class Sprite;
}  // namespace eng

namespace arena_screens {

// A role id kept as a node's user data.
void SetId(eng::Node* node, int id);
int IdOf(const eng::Node* node);

// Shows the portrait number's frame on the sprite when the frame is in the
// shared cache; answers whether it did.
bool ShowPortrait(eng::Sprite* sprite, int portrait);

// "mm:ss" of a number of seconds (0 or more).
std::string MinutesSeconds(int seconds);

}  // namespace arena_screens
