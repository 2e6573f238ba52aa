/*
 * Checks small helpers with worked values: digit counts, float tolerances, colours from hex text,
 * chance, rectangles, sorting of points and the error log line. The later tests need images, so
 * their fixture supplies temporary folders and resets the engine around each test, while
 * NodeRectInParentSpace, which has no fixture, does its own resets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/utils/MiscUtil.h"
#include "engine/Node.h"
#include "engine/testing/EngineReset.h"
#include "engine/testing/LogCapture.h"

namespace {

TEST(MiscUtilTest, DigitCapacity) {
    EXPECT_EQ(MiscUtil::GetDigitCapacity(0), 1);
    EXPECT_EQ(MiscUtil::GetDigitCapacity(9), 1);
    EXPECT_EQ(MiscUtil::GetDigitCapacity(10), 2);
    EXPECT_EQ(MiscUtil::GetDigitCapacity(99), 2);
    // 4000000000 does not fit a signed 32-bit int, so the count has to be made on an unsigned or
    // wider value.
    EXPECT_EQ(MiscUtil::GetDigitCapacity(4000000000u), 10);
}

TEST(MiscUtilTest, FloatAndDoubleComparisons) {
    // The literal's type picks the tolerance: 1e-9 as a double is not zero, while the larger 1e-8f
    // as a float is.
    EXPECT_TRUE(MiscUtil::IsEqualZero(1e-17));
    EXPECT_FALSE(MiscUtil::IsEqualZero(1e-9));
    EXPECT_FALSE(MiscUtil::IsEqualZero(0.5));
    EXPECT_TRUE(MiscUtil::IsEqualZero(1e-8f));
    EXPECT_FALSE(MiscUtil::IsEqualZero(1e-6f));
    EXPECT_TRUE(MiscUtil::FloatIsEqual(0.1f, 0.1f));
    EXPECT_FALSE(MiscUtil::FloatIsEqual(0.1f, 0.1001f));
    EXPECT_TRUE(MiscUtil::DoubleIsEqual(0.3, 0.1 + 0.2));
}

TEST(MiscUtilTest, ColourFromHexText) {
    // Short text fills from the right, so "ff" is 0000ff, blue. Of longer text the first six
    // digits count, so 00ff00aa is green. Empty text and zz0000 give black.
    struct Case {
        const char* text;
        eng::Color3B colour;
    } cases[] = {
        {"ff", {0, 0, 255}},
        {"FF8000", {255, 128, 0}},
        {"00ff00aa", {0, 255, 0}},
        {"", {0, 0, 0}},
        {"zz0000", {0, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(MiscUtil::GetColor3BFromHexString(c.text), c.colour) << c.text;
}

TEST(MiscUtilTest, RandomGetZeroByProbabilityEdges) {
    // The first argument is the chance in percent of the answer false: at 100 or more it is false,
    // at 0 true. The second is the seed.
    EXPECT_FALSE(MiscUtil::RandomGetZeroByProbability(100, 1));
    EXPECT_FALSE(MiscUtil::RandomGetZeroByProbability(250, 1));
    EXPECT_TRUE(MiscUtil::RandomGetZeroByProbability(0, 1));
    // Same seed, same answer.
    bool first = MiscUtil::RandomGetZeroByProbability(50, 1234);
    EXPECT_EQ(MiscUtil::RandomGetZeroByProbability(50, 1234), first);
}

TEST(MiscUtilTest, IntersectRect) {
    eng::Rect out;
    EXPECT_FALSE(MiscUtil::GetIntersectRect(eng::Rect(0, 0, 10, 10), eng::Rect(20, 20, 5, 5), &out));
    EXPECT_TRUE(MiscUtil::GetIntersectRect(eng::Rect(0, 0, 10, 10), eng::Rect(5, 6, 10, 10), &out));
    // The overlap runs from x 5 to 10 and from y 6 to 10, so it is 5 wide and 4 high.
    EXPECT_EQ(out, eng::Rect(5, 6, 5, 4));
    // A null output is allowed when only the yes or no is wanted.
    EXPECT_TRUE(MiscUtil::GetIntersectRect(eng::Rect(0, 0, 10, 10), eng::Rect(2, 2, 2, 2), nullptr));
}

TEST(MiscUtilTest, NodeRectInParentSpace) {
    eng::testing::resetEngine();
    eng::Node* n = eng::Node::create();
    n->setPosition(100, 50);
    n->setContentSize(eng::Size(40, 20));
    n->setAnchorPoint(eng::Point(0.5f, 0.25f));
    n->setScaleX(2.0f);
    eng::Rect r;
    MiscUtil::GetNodeRectInParentNodeSpace(n, r);
    // The scaled width is 40 * 2 = 80, so left is 100 - 0.5 * 80 = 60; bottom is 50 - 0.25 * 20 =
    // 45, with the height unscaled.
    EXPECT_EQ(r, eng::Rect(60, 45, 80, 20));
    eng::testing::resetEngine();
}

TEST(MiscUtilTest, PointSort) {
    // The points lie on x + y = 4, so rising x and falling y are the same order and (1, 3) leads
    // in both sorts.
    std::vector<eng::Point> pts = {{3, 1}, {1, 3}, {2, 2}};
    std::sort(pts.begin(), pts.end(), MiscUtil::PointSort(true, false));
    EXPECT_EQ(pts[0], eng::Point(1, 3));
    std::sort(pts.begin(), pts.end(), MiscUtil::PointSort(false, true));
    EXPECT_EQ(pts[0], eng::Point(1, 3));
    EXPECT_EQ(pts[2], eng::Point(3, 1));
}

TEST(MiscUtilTest, DetailedErrorReportGoesToTheLogAtErrorLevel) {
    eng::testing::LogCapture capture;
    MiscUtil::DetailErrorMessageBox("data/xml/pet.xml", "can not open file", "CXmlReader.cpp", 12);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0], "[ERROR] can not open file: data/xml/pet.xml (CXmlReader.cpp:12)");
}

}  // namespace

#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/testing/ImageFiles.h"
#include "engine/testing/TempFolders.h"

namespace {

class MiscUtilPictureTest : public ::testing::Test {
protected:
    void SetUp() override { eng::testing::resetEngine(); }
    void TearDown() override { eng::testing::resetEngine(); }
    eng::testing::TempFolders folders;
};

TEST_F(MiscUtilPictureTest, SpriteFrameForAnImageFileCoversTheWholePicture) {
    eng::testing::writePng(folders, "img/ui/head.png", 65, 75);
    eng::SpriteFrame* frame = MiscUtil::CreateSpriteFrameForImageFile("img/ui/head.png", "head.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getRect(), eng::Rect(0, 0, 65, 75));
    EXPECT_EQ(eng::SpriteFrameCache::getInstance()->spriteFrameByName("head.png"), frame);
}

TEST_F(MiscUtilPictureTest, UnreadableImageIsReportedAndAnswersNull) {
    folders.writeResource("img/bad.png", "not a picture");
    eng::testing::writePng(folders, "img/ok.png", 4, 4);
    folders.writeResource("img/photo.jpg", eng::testing::jpegHeaderBytes(8, 8));
    eng::testing::LogCapture capture;
    EXPECT_EQ(MiscUtil::CreateSpriteFrameForImageFile("img/bad.png", "bad"), nullptr);
    EXPECT_EQ(MiscUtil::CreateSpriteFrameForImageFile("img/missing.png", "missing"), nullptr);
    EXPECT_EQ(MiscUtil::CreateSpriteFrameForImageFile("img/photo.jpg", "photo"), nullptr);
    EXPECT_EQ(capture.count("can not create image file"), 3u);
    // A failed load must not leave a frame in the cache under the requested name.
    EXPECT_EQ(eng::SpriteFrameCache::getInstance()->spriteFrameByName("bad"), nullptr);
}

TEST_F(MiscUtilPictureTest, ColoredRectIsTheVisiblePictureInTheParentsSpace) {
    eng::testing::writePng(folders, "img/sheet.png", 100, 100);
    eng::Sprite* sprite = eng::Sprite::create("img/sheet.png", eng::Rect(0, 0, 40, 20));
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(100, 100);  // anchor at the centre
    sprite->setScale(2.0f);
    eng::Rect r;
    MiscUtil::GetColoredRect(sprite, r);
    // The sprite shows 40x20 of the sheet, 80x40 after scaling, centred on (100, 100): left 60,
    // bottom 80.
    EXPECT_EQ(r, eng::Rect(60, 80, 80, 40));

    // A trimmed frame: 20x10 of picture centred in a 40x20 content, 4 points right.
    eng::SpriteFrame* frame = eng::SpriteFrame::createWithTexture(sprite->getTexture(), eng::Rect(0, 0, 20, 10), false,
                                                                  eng::Point(4, 0), eng::Size(40, 20));
    eng::Sprite* trimmed = eng::Sprite::createWithSpriteFrame(frame);
    trimmed->setPosition(20, 10);
    MiscUtil::GetColoredRect(trimmed, r);
    // The content spans 0 to 40 by 0 to 20; the centred picture would start at (10, 5), and the
    // offset moves it to x 14.
    EXPECT_EQ(r, eng::Rect(14, 5, 20, 10));
}

}  // namespace
