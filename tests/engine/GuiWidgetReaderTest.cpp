// Widget files: the tree of panels, pictures and number atlases they
// describe, found by name, and files that do not fit, refused whole.
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "engine/GuiImageView.h"
#include "engine/GuiLabelAtlas.h"
#include "engine/GuiWidget.h"
#include "engine/GuiWidgetReader.h"
#include "engine/LabelAtlas.h"
#include "engine/testing/ImageFiles.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolders.h"

namespace {

// Both pictures exist before each test, under the paths that the widget files below use for them.
// The expectations are worked out from their sizes: glow.png is 64 by 32, and digits.png is 300 by
// 40, which gives ten cells of 30 by 40.
class WidgetReaderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::testing::writePng(folders, "img/glow.png", 64, 32);
        eng::testing::writePng(folders, "img/digits.png", 300, 40);
    }
    eng::testing::TempFolders folders;
};

TEST_F(WidgetReaderTest, AFileGivesItsTreeWithPicturesAndNumberAtlasesFoundByName) {
    // The tree is three levels deep, root, then box, then count, so that getChildByName, which
    // looks at direct children, and findWidgetByName, which goes down the tree, give different
    // answers for count.
    folders.writeResource("ui/panel.ExportJson", R"({"widget": {"class": "Panel", "name": "root", "size": [400, 200],
        "children": [
          {"class": "ImageView", "name": "Image_1", "file": "img/glow.png", "position": [565, 467]},
          {"class": "Widget", "name": "box", "size": [50, 50], "anchor": [0, 1], "visible": false, "children": [
            {"class": "LabelAtlas", "name": "count", "charMap": "img/digits.png", "itemSize": [30, 40],
             "startChar": "0", "text": "42", "position": [10, 20]}]}]}})");
    // Capturing starts after the file is written and before it is read, so the empty log speaks
    // for the reading alone.
    eng::testing::LogCapture log;
    eng::gui::Widget* root = eng::gui::WidgetReader::widgetFromFile("ui/panel.ExportJson");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_NE(dynamic_cast<eng::gui::Layout*>(root), nullptr);
    EXPECT_EQ(root->getName(), "root");
    EXPECT_EQ(root->getContentSize(), eng::Size(400, 200));

    auto* image = dynamic_cast<eng::gui::ImageView*>(root->findWidgetByName("Image_1"));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getContentSize(), eng::Size(64, 32)) << "a picture's widget takes its size";
    EXPECT_EQ(image->getPosition(), eng::Point(565, 467));
    EXPECT_EQ(image->getTextureFile(), "img/glow.png");

    eng::gui::Widget* box = root->getChildByName("box");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(box->getAnchorPoint(), eng::Point(0, 1));
    EXPECT_EQ(root->getChildByName("count"), nullptr) << "not a child of the root";
    auto* count = dynamic_cast<eng::gui::LabelAtlas*>(root->findWidgetByName("count"));
    ASSERT_NE(count, nullptr) << "found in the tree";
    EXPECT_EQ(count->getStringValue(), "42");
    // Two characters in cells 30 wide and 40 high give 2 * 30 = 60 by 40. The four characters set
    // below widen it to 4 * 30 = 120, so the size follows the text.
    EXPECT_EQ(count->getContentSize(), eng::Size(60, 40));
    EXPECT_EQ(count->getPosition(), eng::Point(10, 20));
    count->setStringValue("1234");
    EXPECT_EQ(count->getRenderer()->getString(), "1234");
    // A cell's index is the character's distance from startChar: counted from "0", the character
    // "1" is cell 1 and "4" is cell 4.
    EXPECT_EQ(count->getRenderer()->cellIndexes(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(count->getContentSize(), eng::Size(120, 40));
    EXPECT_EQ(root->findWidgetByName("nothing"), nullptr);
}

// A case pairs a whole file with a part of the line expected for it. Refusal reaches up the tree:
// a picture that cannot be loaded in a child makes the whole file answer null, with no half-built
// panel returned.
TEST_F(WidgetReaderTest, AFileThatDoesNotFitIsRefusedWholeWithOneLine) {
    struct Case {
        const char* content;
        const char* reason;
    } cases[] = {
        {"{", "not JSON"},
        {R"({"widgets": {}})", "unknown key \"widgets\""},
        {R"({})", "no \"widget\""},
        {R"({"widget": {"class": "Button"}})", "unknown class \"Button\""},
        {R"({"widget": {"name": "x"}})", "no \"class\""},
        {R"({"widget": {"class": "Panel", "size": [-1, 3]}})", "negative"},
        {R"({"widget": {"class": "Panel", "children": [{"class": "ImageView", "file": "img/none.png"}]}})",
         "the picture \"img/none.png\" cannot be loaded"},
        {R"({"widget": {"class": "LabelAtlas", "charMap": "img/digits.png", "itemSize": [30, 40], "startChar": "01"}})",
         "not one character"},
        {R"({"widget": {"class": "LabelAtlas", "charMap": "img/digits.png", "startChar": "0"}})", "no \"itemSize\""},
        {R"({"widget": {"class": "ImageView", "file": "img/glow.png", "size": [1, 1]}})", "unknown key \"size\""},
        {R"({"widget": {"class": "Panel", "visible": 1}})", "\"visible\" is not true or false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        // The cases are written over one path, so each answer has to come from the content just
        // written and not from an earlier reading.
        folders.writeResource("ui/bad.ExportJson", c.content);
        eng::testing::LogCapture log;
        EXPECT_EQ(eng::gui::WidgetReader::widgetFromFile("ui/bad.ExportJson"), nullptr);
        // One line of the reader (a missing picture also gets the texture cache's own).
        ASSERT_EQ(log.count("ui/bad.ExportJson"), 1u);
        // The assertion above has already stopped the test if nothing was logged, so back() has a
        // line to show.
        EXPECT_EQ(log.count(c.reason), 1u) << log.lines().back();
    }
    eng::testing::LogCapture log;
    EXPECT_EQ(eng::gui::WidgetReader::widgetFromFile("ui/missing.ExportJson"), nullptr);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(WidgetReaderTest, TreesDeeperThanThirtyTwoAreRefused) {
    // One widget to begin with and 32 wrappings, i from 1 to 32, make 33 levels, the smallest
    // depth over the limit of 32.
    std::string deep = R"({"class": "Widget"})";
    for (int i = 1; i < 33; ++i) deep = R"({"class": "Widget", "children": [)" + deep + "]}";
    folders.writeResource("ui/deep.ExportJson", "{\"widget\": " + deep + "}");
    eng::testing::LogCapture log;
    EXPECT_EQ(eng::gui::WidgetReader::widgetFromFile("ui/deep.ExportJson"), nullptr);
    EXPECT_TRUE(log.contains("deeper than 32"));
}

}  // namespace
