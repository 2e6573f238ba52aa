#pragma once
// Plays the player's part at the account screens, as a person would: taps on
// their buttons (touches injected through the engine's touch dispatcher) and
// text typed on the engine's keyboard. At the login screen it taps the login
// button; at the account form it taps the quick start, or types the given
// account and password into their boxes and taps the login button; at the
// name screen it takes the name the dice proposed and taps enter (and throws
// the dice again when the server refused the name); at the first-pet screen it
// taps the first pet and enter. A story dialog open over a screen comes
// first: it taps the dialog's next button, line by line, until the dialog
// ends. Each action is printed (never the password).
#include <functional>
#include <string>

namespace eng {
class EditBox;
class Node;
}  // namespace eng
class cvDialogCreater;
class kxCcbControl;

class HeadlessPlayer {
public:
    using Output = std::function<void(const std::string& line)>;

    enum class Road {
        QuickStart,  // a generated account, or the one the last quick start made
        Account,     // the given account and password
    };

    // Lines go to `output`, or to standard output when it is empty.
    HeadlessPlayer(Road road, std::string account = std::string(), std::string password = std::string(),
                   Output output = Output());

    // After each frame: acts on what the frame left open.
    void AfterFrame(unsigned long frame);
    // Whether the main scene has been entered.
    bool ReachedMainScene() const { return mReachedMainScene; }

    // Makes a server at these addresses the chosen one, as an entry of the
    // server list of its own: the login screen copies it into the
    // configuration whenever it opens. After the game has started.
    static void PointAt(const std::string& loginHost, int loginPort, const std::string& gameHost, int gamePort);

    // --- what a finger does (false when the target is not there)
    // Taps the screen's menu item bound to the selector.
    static bool Press(kxCcbControl* screen, const char* selector);
    // Taps the edit box, types the text and presses the return key.
    static bool Type(eng::EditBox* box, const std::string& text);
    // Taps the story dialog's next button.
    static bool PressNext(cvDialogCreater* dialog);
    // Puts a finger on the node's centre, moves it `distance` points up in
    // two moves and lifts it there: a drag, as the battle HUD's ultimate
    // buttons want (a tap does nothing on them).
    static bool DragUp(const eng::Node* node, float distance);

    // The starting pet the player takes (button 1) and its code.
    static constexpr int kFirstPetButton = 1;
    static constexpr int kFirstPetCode = 100;
    // Names the name screen may propose before the player gives up.
    static constexpr int kNameTries = 3;

private:
    void Say(unsigned long frame, const std::string& what);
    // Whether `screen` has been open since an earlier frame (its touches are
    // in the dispatcher's order by then); remembers it as seen.
    bool Settled(const void* screen, const void*& seen);

    Road mRoad;
    std::string mAccount;
    std::string mPassword;
    Output mOutput;
    bool mReachedMainScene = false;
    const void* mDialogSeen = nullptr;
    const void* mLoginSeen = nullptr;
    const void* mFormSeen = nullptr;
    const void* mNameSeen = nullptr;
    const void* mPetSeen = nullptr;
    bool mLoginPressed = false;
    bool mFormDone = false;
    const void* mNameActedOn = nullptr;
    int mNameTries = 0;
    size_t mToastsAtName = 0;
    bool mPetDone = false;
};
