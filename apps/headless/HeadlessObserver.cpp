/*
 * Reports changes in the running game by comparing each frame with the one before. AfterFrame
 * reads the stage, the class names of the open screens and the addresses of the toasts, prints the
 * differences from the stored state and then stores the new one. LoginScreenOpen asks for the
 * stage live but looks the screen up in the stored names, so that half of its answer is as old as
 * the last AfterFrame.
 */
#include "HeadlessObserver.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "engine/Array.h"
#include "engine/Label.h"
#include "flow/GameWorld.h"
#include "ui/kxCcbControl.h"
#include "ui/kxFlowTipsView.h"
#include "ui/kxUILayer.h"

namespace {

// __cxa_demangle returns a malloc'ed buffer, so the name is copied into a string before the free.
// When it fails the raw name is used, and freeing null does nothing.
std::string typeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

// The toasts on screen.
std::vector<kxFlowTipsView*> toasts() {
    std::vector<kxFlowTipsView*> found;
    for (eng::Ref* child : *kxUILayer::GetInst()->getChildren()) {
        if (auto* toast = dynamic_cast<kxFlowTipsView*>(child)) found.push_back(toast);
    }
    return found;
}

std::vector<std::string> openScreens() {
    std::vector<std::string> names;
    for (eng::Ref* child : *kxUILayer::GetInst()->getChildren()) {
        // typeid of the dereferenced child gives its runtime class, so the list holds names such
        // as "cvLoginLayer" and not the name of a base class.
        if (dynamic_cast<kxCcbControl*>(child)) names.push_back(typeName(typeid(*child)));
    }
    return names;
}

}  // namespace

const char* HeadlessObserver::StageName(int stage) {
    static const char* kNames[] = {"none",       "login",     "register",     "logout",     "network error",
                                   "server list", "server simple", "role list", "role create", "loading",
                                   "main scene", "main battle", "update res", "new guide"};
    // The table has 14 names, for stages 0 to 13: 10 gives "main scene", while -1 or 14 gives "?".
    return stage >= 0 && stage <= 13 ? kNames[stage] : "?";
}

void HeadlessObserver::AfterFrame(unsigned long frame) {
    int stage = GameWorld::GetInst()->GetCurrentStage();
    // mStage starts at 0, so a game still in stage 0 on the first call prints nothing.
    if (stage != mStage) {
        std::printf("frame %lu: stage %d -> %d (%s)\n", frame, mStage, stage, StageName(stage));
        mStage = stage;
    }
    std::vector<std::string> now = openScreens();
    std::vector<std::string> before = mScreens;
    // Screens are matched by class name: one counts as closed when no open screen has its name any
    // more.
    for (const auto& name : before) {
        auto it = std::find(now.begin(), now.end(), name);
        if (it == now.end()) {
            std::printf("frame %lu: screen closed %s\n", frame, name.c_str());
        }
    }
    for (const auto& name : now) {
        if (std::find(before.begin(), before.end(), name) == before.end()) {
            std::printf("frame %lu: screen opened %s\n", frame, name.c_str());
        }
    }
    mScreens = now;
    // Built afresh each frame, so a toast that has left the screen also leaves mToasts.
    std::vector<const void*> shown;
    for (kxFlowTipsView* toast : toasts()) {
        shown.push_back(toast);
        if (std::find(mToasts.begin(), mToasts.end(), toast) != mToasts.end()) continue;
        const std::string text = toast->getLabel() ? toast->getLabel()->getString() : std::string();
        std::printf("frame %lu: toast \"%s\"\n", frame, text.c_str());
    }
    mToasts = shown;
    std::fflush(stdout);
}

bool HeadlessObserver::LoginScreenOpen() const {
    return GameWorld::GetInst()->GetCurrentStage() == GAME_STAGE_LOGIN &&
           std::find(mScreens.begin(), mScreens.end(), "cvLoginLayer") != mScreens.end();
}
