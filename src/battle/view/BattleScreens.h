#pragma once
// Helpers the battle screens share: opening a screen by its class name and
// going back to the main scene with the screen a battle was started from.
#include <string>

namespace eng {
class LabelAtlas;
class Node;
class Sprite;
}  // namespace eng

namespace battle_screens {

// Opens the screen registered under the class name, centred; null when the
// name has no layout or the layout cannot be read.
eng::Node* OpenByName(const char* className);
// A node read from the layout registered under the class name (not opened
// as a screen); null when there is none.
eng::Node* ReadByName(const char* className);
// A sprite of the named frame, or an empty sprite when the frame is not
// loaded (the screens go on without the picture).
eng::Sprite* FrameSprite(const std::string& frameName);
// A digit label of a character map starting at '0'; without the picture
// (one log line) a label of that cell size all the same, so the number is kept.
eng::LabelAtlas* DigitLabel(const std::string& text, const std::string& charMap, int width, int height);
// The world id of the entered chapter (its chapter record's `instance_id`),
// 0 without a record.
int EnteredWorldId();
// The main scene stage, opening the screen `layer` (GAME_LAYER_...) there;
// the zone map gets the entered chapter's world.
void ReturnToMainScene(int layer);
// The main scene opening the zone map of `worldId`.
void ReturnToZoneMap(int worldId);

}  // namespace battle_screens
