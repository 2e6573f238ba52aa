#pragma once
// The screen tours: the game logged in by quick start against the loopback
// test server and standing in its main scene, screens opened on it, every
// visible, enabled button of a screen tapped by injected touches with frames
// after each (real time passing while a request waits behind the loading
// mask), what a tap opened closed again, the back key pressed, the screen
// closed and a touch made after it. A tap that takes the game out of its
// main scene (a battle, the login stage, the end of the program) is followed
// by the way back: the battle left for the main scene, or the game launched
// again and logged in.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "RoadFixture.h"

namespace eng {
class Node;
class Ref;
}  // namespace eng

// The buttons of a screen a player can tap now: menu items, control buttons
// and touch-enabled widgets, visible with all their ancestors, enabled, their
// centre inside the window; depth first, in child order.
std::vector<eng::Node*> TappableButtons(eng::Node* root);
// A button's place in its screen: the child indices from the screen down to
// it. The same button of the same screen opened again has the same place.
using ButtonKey = std::vector<unsigned int>;
ButtonKey KeyOf(const eng::Node* button, const eng::Node* screen);
// The node at that place, or null.
eng::Node* NodeAt(eng::Node* screen, const ButtonKey& key);
// Whether the node is one of the screen's tappable buttons now.
bool IsTappable(eng::Node* button, eng::Node* screen);
// A short name of a button for the tour's journal: its kind, its tag and its place.
std::string ButtonName(const eng::Node* button, const ButtonKey& key);
// The class name of a screen node (what its type is called).
std::string ScreenClass(const eng::Node* screen);

class ScreenTourTest : public RoadTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Frames with real time, at least `frames`, then on while the loading
    // mask is up (a bounded number; a mask that outstays them is taken off
    // and noted). False when the program ended.
    bool settle(int frames);
    // The UI layer's children now.
    static std::set<const eng::Ref*> openNow();
    // Closes every child of the UI layer that is not in `kept`, newest first,
    // screens by their own close operation; again for what closing opened.
    static void closeAllBut(const std::set<const eng::Ref*>& kept);
    // Whether `screen` is still open on the UI layer.
    static bool isOpen(const eng::Node* screen);
    // Back in the main scene with nothing open but its home screen:
    // a battle is left for the main scene; the login stage, a lost
    // connection or the end of the program relaunch the game and log in
    // again. False when the main scene cannot be reached.
    bool backToMainScene(const std::string& why);
    // The main scene's home screen left alone on the UI layer, and kept
    // open as what the main scene keeps open; false when there is none.
    bool keepTheHomeScreen();
    // What a screen's tour calls: `reopen` lets go of a screen a tap closed
    // (or took out of the main scene) and answers it opened again, retained,
    // or null; `afterTap` runs after each tap, with the stage before it and
    // what was open before it (the screen itself among them).
    using Reopen = std::function<eng::Node*(eng::Node* old)>;
    using AfterTap = std::function<void(eng::Node* screen, const ButtonKey& key, int stageBefore,
                                        const std::set<const eng::Ref*>& before)>;
    // Taps every button of the screen (retained by the caller; the one it
    // ends with is answered, retained, or null): the visible ones, again for
    // those a tap showed, then those that swipes of the screen's first
    // scroll view bring in, swipe by swipe, towards its start and then
    // towards its far end; each tap followed by `afterTap` and by the
    // closing of what it opened while the game stays where it was.
    eng::Node* tapEveryButton(eng::Node* screen, const std::string& where, const Reopen& reopen,
                              const AfterTap& afterTap);
    // Drags the screen's first scroll view by half its size towards its far
    // end (the content moving left or up) or its start, and lets it come to
    // rest; false when it has none.
    static constexpr int kTowardsTheEnd = 1;
    static constexpr int kTowardsTheStart = -1;
    bool swipe(eng::Node* screen, int towards);
    // The button at that place once it can be tapped, swiping the screen's
    // scroll view both ways as far as a tour would; or null.
    eng::Node* bringIn(eng::Node* screen, const ButtonKey& key);
    // Taps the button and settles; notes it in the journal.
    bool tapButton(eng::Node* button, const ButtonKey& key, const std::string& where);
    // A touch after a screen has closed: a tap at the window's centre and a
    // short drag, each followed by a frame, then what they opened closed.
    bool touchAfterClose();
    // Every node registered for touches is in the running scene.
    static void expectNothingOutOfTheSceneHearsTouches(const std::string& where);
    // Whether the game is running in its main scene, connected, with what the
    // main scene keeps open still open.
    bool inMainScene() const;
    // Whether the game is running in its main scene stage, connected.
    static bool stageIsMainScene();

    void note(const std::string& line);

    std::set<const eng::Ref*> mainSceneScreens;  // what the main scene keeps open
    bool loggedIn = false;
    int relaunches = 0;
    int masksTakenOff = 0;
    int taps = 0;
};
