/*
 * Plays the account screens from AfterFrame, which acts on at most one screen a call and looks in
 * a fixed order: story dialog, login, account form, role name, first pet. A screen is acted on
 * once Settled has seen it in an earlier call and no loading mask is up; flags and the name
 * counters then keep a finished action from being repeated. The static helpers turn an action into
 * injected touches and typing. PointAt stands apart from the frame loop and edits the server list.
 */
#include "HeadlessPlayer.h"

#include <cstdio>
#include <utility>

#include "core/ServerInfo.h"
#include "core/cvLoginSys.h"
#include "engine/Array.h"
#include "engine/Control.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/testing/Keyboard.h"
#include "engine/testing/NodeSearch.h"
#include "engine/testing/TouchInjector.h"
#include "flow/GameStage.h"
#include "flow/GameWorld.h"
#include "screens/account/cvCreateActorLayer.h"
#include "screens/account/cvInputNameLayer.h"
#include "screens/account/cvLoginLayer.h"
#include "screens/account/cvRegistLayer.h"
#include "ui/cvDialogCreater.h"
#include "ui/kxFlowTipsView.h"
#include "ui/kxLoadingControl.h"
#include "ui/kxUILayer.h"
#include "ui/kxUIMgr.h"

namespace {

// The server list's id of the entry given on the command line (the table's ids start at 1).
constexpr int kCommandLineServer = 0;

// AfterFrame compares two of these counts to notice that a toast has appeared since it tapped
// enter.
size_t toastCount() {
    size_t count = 0;
    for (eng::Ref* child : *kxUILayer::GetInst()->getChildren()) count += dynamic_cast<kxFlowTipsView*>(child) ? 1 : 0;
    return count;
}

// The first control button under `root`, depth first; null when there is none.
eng::ControlButton* firstControlButton(eng::Node* root) {
    // `root` itself is tested before its children, so a control button passed in is returned as it
    // is. The cast below relies on the children being nodes.
    if (!root) return nullptr;
    if (auto* button = dynamic_cast<eng::ControlButton*>(root)) return button;
    if (!root->getChildren()) return nullptr;
    for (eng::Ref* child : *root->getChildren()) {
        if (eng::ControlButton* found = firstControlButton(static_cast<eng::Node*>(child))) return found;
    }
    return nullptr;
}

}  // namespace

HeadlessPlayer::HeadlessPlayer(Road road, std::string account, std::string password, Output output)
    : mRoad(road), mAccount(std::move(account)), mPassword(std::move(password)), mOutput(std::move(output)) {
    // Calling an empty std::function throws, so the fallback has to be in place before the first
    // Say.
    if (!mOutput) {
        mOutput = [](const std::string& line) {
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);
        };
    }
}

void HeadlessPlayer::Say(unsigned long frame, const std::string& what) {
    mOutput("frame " + std::to_string(frame) + ": player: " + what);
}

bool HeadlessPlayer::Press(kxCcbControl* screen, const char* selector) {
    // The selector's name is resolved by the screen itself, and the menu item bound to the result
    // is tapped. A null screen ends the expression before it is used.
    return screen && eng::testing::tapMenuItem(screen, screen->resolveMenuSelector(screen, selector));
}

bool HeadlessPlayer::Type(eng::EditBox* box, const std::string& text) { return eng::testing::fillBox(box, text); }

bool HeadlessPlayer::PressNext(cvDialogCreater* dialog) {
    // The dialog's one control button is its next button.
    return dialog && eng::testing::tapCentreOf(firstControlButton(dialog));
}

// With a distance of 80 the finger goes down at (x, y), moves to (x, y + 40) and lifts at (x, y +
// 80).
bool HeadlessPlayer::DragUp(const eng::Node* node, float distance) {
    if (!node) return false;
    const eng::Point start = eng::testing::centreOf(node);
    eng::testing::touchBegan(start);
    eng::testing::touchMoved(eng::Point(start.x, start.y + distance / 2));
    eng::testing::touchEnded(eng::Point(start.x, start.y + distance));
    return true;
}

// `seen` is the caller's field for this kind of screen. A new pointer is stored and answers false,
// and the same pointer on the next call answers true. Null clears the field, so a screen that
// closes and opens again waits once more, even at the same address.
bool HeadlessPlayer::Settled(const void* screen, const void*& seen) {
    if (!screen) {
        seen = nullptr;
        return false;
    }
    if (seen == screen) return true;
    seen = screen;
    return false;
}

void HeadlessPlayer::AfterFrame(unsigned long frame) {
    // Set once and kept, so leaving the main scene later does not undo it.
    if (GameWorld::IsBeInStage(GAME_STAGE_MAIN_SCENE)) mReachedMainScene = true;
    const bool masked = kxUIMgr::FindUI<kxLoadingControl>() != nullptr;

    // A story dialog swallows the touches of the screens under it: while one
    // is open, it is all the player acts on.
    cvDialogCreater* dialog = kxUIMgr::FindUI<cvDialogCreater>();
    // A dialog that has ended may still be found; treating it as none lets the screens under it be
    // played.
    if (dialog && dialog->IsEnded()) dialog = nullptr;
    // Called even without a dialog, since the null is what clears mDialogSeen.
    const bool dialogSettled = Settled(dialog, mDialogSeen);
    if (dialog) {
        if (dialogSettled && !masked) {
            Say(frame, "reads the story dialog's line " + std::to_string(dialog->GetCurrentDialogId()) +
                           " and taps its next button");
            PressNext(dialog);
        }
        return;
    }

    cvLoginLayer* login = GameWorld::IsBeInStage(GAME_STAGE_LOGIN) ? kxUIMgr::FindUI<cvLoginLayer>() : nullptr;
    cvRegistLayer* form = kxUIMgr::FindUI<cvRegistLayer>();
    // Settled stands first because && stops at the first false: behind the other tests it would
    // not note the screen while the form or the mask is up.
    if (Settled(login, mLoginSeen) && !form && !mLoginPressed && !masked) {
        mLoginPressed = true;
        Say(frame, "taps the login screen's login button");
        Press(login, "OnClickLoginIn");
        return;
    }
    // Set before either road is taken, so the form is sent once whatever comes of it.
    if (Settled(form, mFormSeen) && !mFormDone && !masked) {
        mFormDone = true;
        if (mRoad == Road::QuickStart) {
            Say(frame, "taps the account form's quick-start button");
            Press(form, "OnBtnQuitStart");
        } else {
            Say(frame, "types the account " + mAccount + " and its password, and taps the login button");
            Type(form->GetAccountBox(), mAccount);
            Type(form->GetPasswordBox(), mPassword);
            Press(form, "OnClickLoginIn");
        }
        return;
    }

    cvInputNameLayer* name = kxUIMgr::FindUI<cvInputNameLayer>();
    if (Settled(name, mNameSeen) && !masked) {
        // A refused name leaves the screen open with a toast: another throw of the dice.
        const bool refused = mNameActedOn == name && toastCount() > mToastsAtName;
        // With kNameTries at 3 the player enters the name first proposed and throws the dice at
        // most twice. The tries are counted over the whole run, not per screen.
        if ((mNameActedOn != name || refused) && mNameTries < kNameTries) {
            if (refused) Press(name, "OnClickDice");
            mNameActedOn = name;
            ++mNameTries;
            // Counted again at each try, before the tap, so a toast left from the last refusal
            // does not pass for a new one.
            mToastsAtName = toastCount();
            Say(frame, "takes the role name " + name->mLabelName->getString() + " and taps enter");
            Press(name, "OnClickEnterGame");
            return;
        }
    }

    cvCreateActorLayer* pet = kxUIMgr::FindUI<cvCreateActorLayer>();
    if (Settled(pet, mPetSeen) && !mPetDone && !masked) {
        mPetDone = true;
        Say(frame, "taps the first pet (" + std::to_string(kFirstPetCode) + ") and enter");
        // Builds the selector "OnClick1Actor" from button 1. The pet is picked before enter is
        // tapped.
        Press(pet, ("OnClick" + std::to_string(kFirstPetButton) + "Actor").c_str());
        Press(pet, "OnClickEnterGame");
    }
}

void HeadlessPlayer::PointAt(const std::string& loginHost, int loginPort, const std::string& gameHost, int gamePort) {
    // An entry left by an earlier call is found by its id and overwritten, so calling again
    // changes the addresses without adding a second entry.
    ServerInfo* server = cvLoginSys::GetServerInfoById(kCommandLineServer);
    if (!server) {
        server = ServerInfo::create();
        // Without a server list nothing is changed, the selected server included.
        if (!cvLoginSys::mSeverList) return;
        cvLoginSys::mSeverList->addObject(server);
    }
    server->setServerName(loginHost + ":" + std::to_string(loginPort));
    server->setServerId(kCommandLineServer);
    server->setLoginIp(loginHost);
    server->setLoginPort(loginPort);
    server->setServerIp(gameHost);
    server->setServerPort(gamePort);
    server->setXml_Id(kCommandLineServer);
    cvLoginSys::mCurrentSelectedSever = kCommandLineServer;
}
