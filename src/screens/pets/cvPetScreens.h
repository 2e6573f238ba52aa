#pragma once
// What the pet workshop, the pickers, the fusion screen and the furnace share
// beyond the screen kit: the logged-in player's bag and pets, the toasts of UI text keys, the numbers
// they show, and the formats they take from their layouts' label texts.
#include <functional>
#include <string>

#include "engine/Point.h"
#include "engine/Ref.h"
#include "ui/ScreenKit.h"

namespace eng {
class Node;
class Touch;
}
class kxCcbControl;
class cvBag;
class cvGoodsItem;
class cvPet;

class cvPetScreens : public ScreenKit {
public:
    // Releases and clears every slot (the bound members of a screen).
    template <class... T>
    static void ReleaseAll(T*&... slots) {
        (eng::releaseAndClear(slots), ...);
    }

    // The layout path registered for a class name, or null.
    static const char* LayoutOf(const char* className);
    // Opens the screen registered for a class name, centred; it, or null.
    static eng::Node* OpenScreen(const char* className);
    // Reads the layout registered for a class name as a node (not a screen); it, or null.
    static eng::Node* ReadNode(const char* className);

    // The player's bag, or null.
    static cvBag* Bag();
    // The player's pet of that instance id, or null.
    static cvPet* Pet(int petThisId);
    // The table star of a pet (0 without a record).
    static int PetStar(const cvPet* pet);

    // 0 to count - 1 when `name` is `prefix` followed by 1 to count, else -1
    // (members numbered in their names, such as "mSpr_job_box_3").
    static int NumberedMember(const char* name, const char* prefix, int count);

    // A toast of the UI text of a key.
    static void Toast(const char* key);
    // "%.1f" of a growth stored x 1000.
    static std::string Growth(int valueTimes1000);

    // A layout text used as a format with one number: its first conversion
    // (%d or %i for FormatInt; %f, %.Nf, %g or %e for FormatFloat, N up to 9)
    // becomes the value and "%%" a single "%"; anything else stays as it is,
    // so that a data text can never read arguments that are not there.
    static std::string FormatInt(const std::string& format, int value);
    static std::string FormatFloat(const std::string& format, double value);

    // Places a node by its centre, also a layer (which otherwise stands on its
    // bottom-left corner whatever its anchor).
    static void CentreAt(eng::Node* node, const eng::Point& at);
    // The node's position in world space (through its parent), or the origin without a node.
    static eng::Point WorldPosition(const eng::Node* node);
    // Closes a screen (the base close) and takes it out of the tutorial's
    // registrations under its class name.
    static void CloseAndLeaveGuide(kxCcbControl* screen, const char* className);
    // Runs a tutorial step after the guide's 0.01 s wait, as an action on the node.
    static void AfterGuideWait(eng::Node* node, std::function<void()> step);
    // Closes a popup when the touch ends outside its root node's box.
    static void CloseWhenOutsideRoot(kxCcbControl* popup, const eng::Touch* touch);
};
