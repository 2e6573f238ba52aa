// The layout tour: every layout the game bundles opened on the started game,
// logged in and in its main scene (through the screen layout registry when
// the layout is the one registered for its class); every visible, enabled
// button of it tapped, frames after each and what the tap opened closed; the
// back key; the screen closed; a touch after it; then the next layout. A
// screen that cannot be opened or a button that does nothing is fine; a
// crash, a hang or a sanitizer report is not. The layouts are toured in a
// few shards by their place in the sorted list, one test each.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "BundledLayouts.h"
#include "ScreenTour.h"
#include "engine/Node.h"
#include "engine/testing/TouchInjector.h"
#include "ui/cvCcbMgr.h"
#include "ui/kxUIMgr.h"

namespace fs = std::filesystem;

namespace {

constexpr int kShards = 4;

// The class of a layout's document root, or an empty text.
std::string rootClass(const std::string& path) {
    std::ifstream in(fs::path(GAME_ASSETS_DIR) / path);
    std::stringstream text;
    text << in.rdbuf();
    std::smatch match;
    const std::string content = text.str();
    static const std::regex firstNode("<node[^>]*\\bclass=\"([^\"]+)\"");
    return std::regex_search(content, match, firstNode) ? match[1].str() : std::string();
}

class LayoutTourTest : public ScreenTourTest, public ::testing::WithParamInterface<int> {
protected:
    // Opens the layout, taps its buttons (opening it again when a tap closed
    // it, for the buttons after that one), presses back, closes it and
    // touches after it. Answers whether the layout opened.
    bool tour(const std::string& path) {
        if (!inMainScene() && !backToMainScene("before " + path)) {
            ADD_FAILURE() << "the main scene cannot be reached again before " << path;
            return false;
        }
        const std::set<const eng::Ref*>& kept = mainSceneScreens;
        const std::string cls = rootClass(path);
        const char* registered = cvCcbMgr::PathOf(cls.c_str());
        const bool byRegistry = registered && path == registered;
        eng::Node* screen = open(byRegistry ? registered : path);
        if (!screen) {
            note(path + ": cannot be opened");
            closeAllBut(kept);
            return false;
        }
        note(path + " (" + cls + (byRegistry ? ", by the registry" : "") + "): " +
             std::to_string(TappableButtons(screen).size()) + " buttons");
        screen = tapEveryButton(
            screen, path, [&](eng::Node* old) { return reopen(path, old); },
            [](eng::Node*, const ButtonKey&, int, const std::set<const eng::Ref*>&) {});
        if (screen && inMainScene() && isOpen(screen)) {
            note(path + ": the back key");
            eng::testing::pressBackKey();
            settle(2);
            std::set<const eng::Ref*> keep = kept;
            keep.insert(screen);
            closeAllBut(keep);
        }
        if (inMainScene()) {
            if (screen && isOpen(screen)) screen->removeFromParent();
            closeAllBut(kept);
            settle(2);
            touchAfterClose();
            expectNothingOutOfTheSceneHearsTouches(path);
        }
        if (screen) screen->release();
        if (!inMainScene()) backToMainScene("after " + path);
        return true;
    }
    // The layout opened again after a tap closed it (or left the main
    // scene): the old one let go, what the tap opened closed; null when it
    // cannot be.
    eng::Node* reopen(const std::string& path, eng::Node* old) {
        old->release();
        if (!inMainScene() && !backToMainScene("after a tap on " + path)) return nullptr;
        closeAllBut(mainSceneScreens);
        note(path + ": opened again for its other buttons");
        return open(path);
    }
    // The layout opened as the game opens it, settled, retained; or null.
    eng::Node* open(const std::string& path) {
        eng::Node* screen = kxUIMgr::CreateUI(path.c_str(), kxUIMgr::LAYOUT_CENTER);
        if (!screen) return nullptr;
        screen->retain();
        settle(2);
        return screen;
    }
};

TEST_P(LayoutTourTest, EveryButtonOfEveryLayoutIsTappedAndTheScreenClosesWithoutHarm) {
    const std::vector<std::string> layouts = BundledLayouts();
    ASSERT_GE(layouts.size(), 170u);
    const size_t shard = static_cast<size_t>(GetParam());
    const size_t begin = layouts.size() * shard / kShards;
    const size_t end = layouts.size() * (shard + 1) / kShards;
    int opened = 0;
    for (size_t i = begin; i < end; ++i) opened += tour(layouts[i]) ? 1 : 0;
    note(std::to_string(opened) + " of " + std::to_string(end - begin) + " layouts opened");
    EXPECT_GT(opened, 0);
}

INSTANTIATE_TEST_SUITE_P(Shards, LayoutTourTest, ::testing::Range(0, kShards));

}  // namespace
