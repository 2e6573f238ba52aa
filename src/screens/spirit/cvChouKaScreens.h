#pragma once
// What the single- and multi-draw result screens share: the card armatures
// and their overlay, the drawn pet's portrait in the card, the light ring and
// the pet-name label that replaces its placeholder.
namespace eng {
class Armature;
class LabelBMFont;
class Node;
class Sprite;
enum class MovementEventType;
}  // namespace eng
class kxCcbControl;
struct PetTable_s;

class cvChouKaScreens {
public:
    static constexpr const char* kCardFile = "img/s_ui/kapaidong/kapaidong.ExportJson";
    static constexpr const char* kFiveCardFile = "img/s_ui/kapaidong5/kapaidong5.ExportJson";
    static constexpr const char* kRingFile = "img/s_ui/guangquan/guangquan.ExportJson";
    static constexpr const char* kNameFont = "fonts/petnamefont.fnt";
    static constexpr const char* kPortraitBone = "main_pet";
    static constexpr int kOverlayTag = 11100;
    static constexpr int kOverlayZ = 10;
    static constexpr int kOverlayPriorityAhead = 128;
    static constexpr float kRingScale = 1.6666666f;

    // A bitmap-font label in the pet-name font put where the sprite is (its
    // position and scales, anchor 0.5, 0.5); the sprite leaves its parent.
    // Null (the sprite stays) when there is no sprite or no font.
    static eng::LabelBMFont* ReplaceWithNameLabel(eng::Sprite* placeholder);
    // A touch group ahead of the screen (its priority minus 128) holding a
    // 3840 x 2160 panel that takes no touch, added to `parent` as child
    // kOverlayTag; the armature goes on the panel at (640, 360).
    static void AddOverlay(kxCcbControl* screen, eng::Node* parent, eng::Armature* armature);
    // The pet's half portrait (the full-card sheets loaded) as display 0 of
    // the armature's portrait bone, shown.
    static void ShowPortrait(eng::Armature* armature, const PetTable_s* record);
    // A new light ring playing its loop, scaled kRingScale, added to the parent.
    static void AddLightRing(eng::Node* parent);
    // Plays a movement with the animation data's own durations and loop.
    static void Play(eng::Armature* armature, const char* movement);
    // The movement ran to its end (complete or loop complete).
    static bool IsEnd(eng::MovementEventType type);
};
