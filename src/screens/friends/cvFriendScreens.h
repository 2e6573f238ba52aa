#pragma once
// What the friend screens share beyond the screen kit: the logged-in player's
// cached player summaries, opening a screen by its class name, the texts of
// labels and numbers, the role portraits, and the one-line input boxes of the
// finder and the private chat.
#include <string>

#include "ui/ScreenKit.h"

namespace eng {
class EditBox;
class EditBoxDelegate;
class Sprite;
}  // namespace eng
class cvRoleCache;

class cvFriendScreens : public ScreenKit {
public:
    // Role ids are shown to players with this added.
    static constexpr int kShownIdOffset = 10000;
    // The input boxes of the finder and the private chat take this many characters.
    static constexpr int kInputMaxLength = 7;

    // The player's cached summary of a role, or null (also without a player).
    static cvRoleCache* RoleCache(int roleId);

    // Opens the screen of a class centred, as every screen is opened; null when
    // the class has no layout, it cannot be read or it is not a T.
    template <class T>
    static T* Open(const char* className) {
        return dynamic_cast<T*>(OpenNode(className));
    }
    static eng::Node* OpenNode(const char* className);

    // The label's text, or "" without a label.
    static std::string TextOf(const eng::Label* label);
    // "%d" of the value.
    static std::string Number(int value);
    // The role id as players see it: the id + 10000.
    static std::string ShownId(int roleId);

    // Sets the sprite's frame to the portrait's; false, leaving the sprite as
    // it is, for a portrait outside 0 to 4, a frame the cache lacks or no sprite.
    static bool SetPortrait(eng::Sprite* sprite, int portrait);
    // The portrait of a row that cells reuse: hidden and untinted first, then
    // shown with the summary's portrait when there is one to show, so that it
    // never keeps the picture of the record shown before.
    static void ShowRowPortrait(eng::Sprite* sprite, const cvRoleCache* cache);

    // An edit box over the node: empty text and placeholder, at most 7
    // characters, black text, any input mode, the delegate given.
    static eng::EditBox* AddInputBox(eng::Node* node, eng::EditBoxDelegate* delegate);
};
