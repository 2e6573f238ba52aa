// The bundled battle map and armature files read cleanly.
#include <gtest/gtest.h>

#include <dirent.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Array.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "engine/GuiWidgetReader.h"
#include "engine/String.h"
#include "engine/TMXLayer.h"
#include "engine/TMXObjectGroup.h"
#include "engine/TMXTiledMap.h"
#include "engine/testing/LogCapture.h"

namespace {

// Sets the resource root after the base fixture's set-up, so that paths relative to the assets,
// such as those collect gives, can be read through the engine.
class BundledAssetsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::FileUtils::getInstance()->setResourceRoot(GAME_ASSETS_DIR);
    }
};

// The key must be present and hold a String: the cast is unchecked and the result is used at once.
int number(eng::Dictionary* object, const char* key) {
    return static_cast<eng::String*>(object->objectForKey(key))->intValue();
}

// Every file under `folder` (relative to the assets) whose name ends with `suffix`.
void collect(const std::string& folder, const std::string& suffix, std::vector<std::string>& out) {
    DIR* dir = opendir((std::string(GAME_ASSETS_DIR) + "/" + folder).c_str());
    // A folder that can't be opened adds nothing, so the callers check for a minimum number of
    // files.
    if (!dir) return;
    while (dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        // Following these two entries would recurse without end.
        if (name == "." || name == "..") continue;
        const std::string path = folder + "/" + name;
        if (entry->d_type == DT_DIR) {
            collect(path, suffix, out);
        } else if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            out.push_back(path);
        }
    }
    closedir(dir);
}

TEST_F(BundledAssetsTest, TheBattleMapHasTheFightPointsOfBothSidesForThreeRounds) {
    // The capture must exist before the map is read, so that lines logged while reading are seen.
    eng::testing::LogCapture log;
    eng::TMXTiledMap* map = eng::TMXTiledMap::create("data/tmx/10111.tmx");
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_GE(map->getMapSize().width * map->getTileSize().width, 3 * 1280.0f);
    EXPECT_GE(map->getMapSize().height * map->getTileSize().height, 720.0f);
    EXPECT_NE(map->layerNamed("ground"), nullptr);
    eng::TMXObjectGroup* spawn = map->objectGroupNamed("spawn");
    ASSERT_NE(spawn, nullptr);
    std::map<int, eng::Point> points;
    for (eng::Ref* item : *spawn->getObjects()) {
        auto* object = static_cast<eng::Dictionary*>(item);
        const int n = number(object, "name");
        // emplace refuses a number already held, so a duplicate point fails here instead of
        // replacing the first.
        EXPECT_TRUE(points.emplace(n, eng::Point(number(object, "x"), number(object, "y"))).second) << n;
    }
    std::vector<int> expected;
    for (int n = 1; n <= 9; ++n) expected.push_back(n);
    for (int r = 0; r < 3; ++r) {
        // Round 0 gives 21 to 29, round 1 gives 31 to 39 and round 2 gives 41 to 49. With the own
        // side's 1 to 9 that makes 36 points.
        for (int n = 10 * r + 21; n <= 10 * r + 29; ++n) expected.push_back(n);
    }
    std::vector<int> numbers;
    // The map iterates by ascending number, so the order of the objects in the file doesn't
    // matter.
    for (const auto& p : points) numbers.push_back(p.first);
    EXPECT_EQ(numbers, expected);
    // Rows 1, 4, 7 above, 3, 6, 9 below; columns 1-3 nearest the enemy; each
    // round's enemies in the next window to the right, facing the own side.
    for (int location = 1; location <= 9; ++location) {
        SCOPED_TRACE(location);
        const eng::Point own = points[location];
        EXPECT_GT(own.y, 0.0f);
        // Location 3 ends a column, and 4 starts the next one at the top, so multiples of 3 have
        // no point below to compare with.
        if (location % 3 != 0) {
            EXPECT_GT(own.y, points[location + 1].y);
        }
        // Adding 3 gives the same row one column further from the enemy; 7 to 9 are the last
        // column.
        if (location <= 6) {
            EXPECT_GT(own.x, points[location + 3].x);
        }
        for (int r = 0; r < 3; ++r) {
            // Location 5 in round 1 faces point 35, which must be at the same height with x
            // between 1920 and 2560, the right half of the second window.
            const eng::Point enemy = points[10 * r + 20 + location];
            EXPECT_EQ(enemy.y, own.y);
            EXPECT_GT(enemy.x, 1280.0f * r + 640.0f);
            EXPECT_LT(enemy.x, 1280.0f * (r + 1));
            // The enemy side is mirrored, so its columns run to the right: point 35 must be left
            // of point 38.
            if (location <= 6) {
                EXPECT_LT(enemy.x, points[10 * r + 23 + location].x);
            }
        }
        EXPECT_LT(own.x, 640.0f);
    }
}

// The ".ExportJson" files whose text starts with the widget format's root
// key are widget files; the others are armature files.
void splitWidgetFiles(std::vector<std::string>& files, std::vector<std::string>& widgets) {
    // The widget files are appended to widgets, while files is replaced by what remains. Both keep
    // the order in which they were collected.
    std::vector<std::string> armatures;
    for (const std::string& file : files) {
        std::string text;
        eng::FileUtils::getInstance()->readFile(file, text);
        (text.rfind("{\"widget\"", 0) == 0 ? widgets : armatures).push_back(file);
    }
    files = armatures;
}

TEST_F(BundledAssetsTest, EveryArmatureFileReadsWithoutALine) {
    std::vector<std::string> files;
    std::vector<std::string> widgets;
    collect("img", ".ExportJson", files);
    splitWidgetFiles(files, widgets);
    // Without a minimum, an empty list would pass the loops below with nothing read.
    EXPECT_GE(files.size(), 30u);
    eng::testing::LogCapture log;
    eng::ArmatureDataManager* data = eng::ArmatureDataManager::getInstance();
    for (const std::string& file : files) EXPECT_TRUE(data->addArmatureFileInfo(file)) << file;
    EXPECT_TRUE(log.lines().empty());
    // Each file gives the armature its file is named after.
    for (const std::string& file : files) {
        const std::string base = file.substr(file.rfind('/') + 1);
        // The suffix ".ExportJson" has 11 characters, so "img/a/hero.ExportJson" must have given
        // an armature named "hero".
        EXPECT_NE(data->getArmatureData(base.substr(0, base.size() - 11)), nullptr) << file;
    }
}

TEST_F(BundledAssetsTest, EveryWidgetFileReadsWithoutALine) {
    std::vector<std::string> files;
    std::vector<std::string> widgets;
    collect("img", ".ExportJson", files);
    splitWidgetFiles(files, widgets);
    EXPECT_GE(widgets.size(), 1u);
    // Starts after the files are sorted into kinds, so only lines logged while building the
    // widgets count.
    eng::testing::LogCapture log;
    for (const std::string& file : widgets) EXPECT_NE(eng::gui::WidgetReader::widgetFromFile(file), nullptr) << file;
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
