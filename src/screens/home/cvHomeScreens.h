#pragma once
// Helpers the home screen, its town and its popups share: opening a screen
// by class name, the "coming soon" note and the red tip mark.
namespace eng {
class Armature;
class Node;
}  // namespace eng

class cvHomeScreens {
public:
    static constexpr const char* kTipArmatureFile = "img/s_ui/tip/tip.ExportJson";
    static constexpr const char* kTipArmature = "tip";
    static constexpr const char* kTipAnimation = "Animation1";

    // Opens the screen of a class through the layout registry, centred; its
    // node, or null when the class has no layout or it cannot be read.
    static eng::Node* Open(const char* className);
    // The note box with the text of "UI_CommonInfo_ToBeContinue".
    static void ShowToBeContinue();
    // A note box with the text of a key.
    static void ShowNote(const char* key);
    // Loads the tip mark's armature file and makes a "tip" armature playing
    // "Animation1" (not added anywhere).
    static eng::Armature* CreateTip();
};
