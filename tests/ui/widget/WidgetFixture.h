#pragma once
// The UI fixture with helpers for the shared widgets: sprite sheets written
// into the temporary resource root, and frames stepped at a chosen time.
#include <string>
#include <utility>
#include <vector>

#include "engine/SpriteFrameCache.h"
#include "engine/testing/ImageFiles.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/SheetBuilder.h"
#include "ui/UiFixture.h"
#include "ui/cvCcbMgr.h"

class WidgetTest : public UiTest {
protected:
    // A sheet at `plist` over a 512 x 512 picture beside it, with the frames
    // (name, rectangle); not loaded.
    void writeSheet(const std::string& plist, const std::vector<std::pair<std::string, eng::Rect>>& frames) {
        std::string png = plist.substr(0, plist.size() - 6) + ".png";
        eng::testing::writePng(folders, png, 512, 512);
        eng::testing::SheetBuilder sheet;
        for (const auto& f : frames) sheet.frame(f.first, f.second);
        folders.writeResource(plist, sheet.plist());
    }
    // Writes and loads the sheet.
    void loadSheet(const std::string& plist, const std::vector<std::pair<std::string, eng::Rect>>& frames) {
        writeSheet(plist, frames);
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist);
    }
    // The registered layout of a screen class.
    static const char* layoutOf(const char* className) {
        return cvCcbMgr::mCcbMgr ? cvCcbMgr::mCcbMgr->GetPath(className) : nullptr;
    }
    // No error, failed assertion or layout warning among the captured lines.
    static void expectNoProblemsLogged(const eng::testing::LogCapture& log) {
        for (const std::string& line : log.lines()) {
            EXPECT_EQ(line.find("[ERROR]"), std::string::npos) << line;
            EXPECT_EQ(line.find("[ASSERT]"), std::string::npos) << line;
            EXPECT_EQ(line.find("[WARN] layout"), std::string::npos) << line;
        }
    }
    static bool hasFrame(const std::string& name) {
        return eng::SpriteFrameCache::getInstance()->spriteFrameByName(name) != nullptr;
    }
};
