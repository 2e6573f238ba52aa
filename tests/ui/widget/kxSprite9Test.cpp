#include <gtest/gtest.h>

#include <vector>

#include "WidgetFixture.h"
#include "engine/testing/LogCapture.h"
#include "ui/widget/kxSprite9.h"

namespace {

// A grid whose texture coordinates run over the whole texture in thirds.
void wholeTextureGrid(kxSprite9Vertex (&grid)[4][4], float third = 1.0f / 3.0f) {
    float coords[4] = {0.0f, third, 1.0f - third, 1.0f};
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            grid[c][r].u = coords[c];
            grid[c][r].v = coords[r];
            grid[c][r].colour = eng::Color4B(255, 255, 255, 255);
        }
    }
}

struct SliceCase {
    const char* name;
    eng::Size content;
    eng::Size texture;
    float third;              // the grid's coordinate one third in
    std::vector<float> xs;    // the column lines, left to right
    std::vector<float> ys;    // the row lines, top to bottom
};

class kxSprite9Slices : public ::testing::TestWithParam<SliceCase> {};

TEST_P(kxSprite9Slices, TheNineSlicesFollowTheContentAndTheTexture) {
    const SliceCase& c = GetParam();
    kxSprite9Vertex grid[4][4];
    wholeTextureGrid(grid, c.third);
    kxSprite9Quad quad;
    quad.right = c.content.width;
    quad.top = c.content.height;
    std::vector<kxSprite9Vertex> v = kxSprite9::ComputeNineSlice(grid, quad, c.content, c.texture, 2.0f);
    ASSERT_EQ(v.size(), 54u);
    // Slice (row r, column k) is vertices 18r + 6k .. +5: top-left, bottom-left,
    // top-right, top-right, bottom-left, bottom-right.
    for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < 3; ++k) {
            const kxSprite9Vertex* s = &v[static_cast<size_t>(18 * r + 6 * k)];
            EXPECT_FLOAT_EQ(s[0].x, c.xs[k]) << c.name << " slice " << r << "," << k;
            EXPECT_FLOAT_EQ(s[0].y, c.ys[r]) << c.name;
            EXPECT_FLOAT_EQ(s[1].y, c.ys[r + 1]) << c.name;
            EXPECT_FLOAT_EQ(s[2].x, c.xs[k + 1]) << c.name;
            EXPECT_FLOAT_EQ(s[5].x, c.xs[k + 1]) << c.name;
            EXPECT_FLOAT_EQ(s[5].y, c.ys[r + 1]) << c.name;
            EXPECT_FLOAT_EQ(s[5].u, grid[k + 1][r + 1].u) << c.name;
            EXPECT_FLOAT_EQ(s[0].v, grid[k][r].v) << c.name;
            EXPECT_EQ(s[3].z, 2.0f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, kxSprite9Slices,
    ::testing::Values(
        // Larger than the texture: the corners are a third of the texture, the middle stretches.
        SliceCase{"stretched", {300, 150}, {90, 90}, 1.0f / 3.0f, {0, 30, 270, 300}, {150, 120, 30, 0}},
        // Smaller than the texture: the corners are a third of the content.
        SliceCase{"shrunk", {60, 30}, {90, 90}, 1.0f / 3.0f, {0, 20, 40, 60}, {30, 20, 10, 0}},
        // Corners wider than half the content: the inner lines meet at their mean.
        SliceCase{"crossed", {100, 100}, {100, 100}, 0.7f, {0, 50, 50, 100}, {100, 50, 50, 0}}));

class kxSprite9Test : public WidgetTest {};

TEST_F(kxSprite9Test, AFrameSetsTheGridsTextureCoordinatesAndTheSize) {
    loadSheet("img/ui/bars.plist", {{"bar.png", eng::Rect(0, 0, 512, 512)}, {"small.png", eng::Rect(128, 256, 96, 48)}});
    kxSprite9* sprite = kxSprite9::Create();
    EXPECT_EQ(sprite->GetGridVertex(3, 3).colour, eng::Color4B(255, 255, 255, 255));
    ASSERT_TRUE(sprite->SetPropertyFrame(SPRITE9_PRO_IMAGE, "small.png"));
    EXPECT_EQ(sprite->getContentSize(), eng::Size(96, 48));
    EXPECT_FLOAT_EQ(sprite->GetGridVertex(0, 0).u, 128.0f / 512.0f);
    EXPECT_FLOAT_EQ(sprite->GetGridVertex(1, 0).u, 160.0f / 512.0f);
    EXPECT_FLOAT_EQ(sprite->GetGridVertex(3, 2).u, 224.0f / 512.0f);
    EXPECT_FLOAT_EQ(sprite->GetGridVertex(2, 1).v, 272.0f / 512.0f);
    EXPECT_FLOAT_EQ(sprite->GetGridVertex(0, 3).v, 304.0f / 512.0f);
    // The grid's positions sit at the thirds of the quad, rows from the top.
    EXPECT_FLOAT_EQ(sprite->GetGridVertex(1, 1).x, 32.0f);
    EXPECT_FLOAT_EQ(sprite->GetGridVertex(1, 1).y, 32.0f);

    sprite->SetSize(eng::Size(300, 40));  // fixed: a new frame keeps the size
    ASSERT_TRUE(sprite->SetPropertyFrame(SPRITE9_PRO_IMAGE, "bar.png"));
    EXPECT_EQ(sprite->getContentSize(), eng::Size(300, 40));
    EXPECT_EQ(sprite->GetQuad().right, 300.0f);
    sprite->draw();
    ASSERT_EQ(sprite->GetDrawnVertices().size(), 54u);
    EXPECT_FLOAT_EQ(sprite->GetDrawnVertices()[2].x, 100.0f);  // a third of the 300-wide content
    sprite->release();
}

TEST_F(kxSprite9Test, AMissingFrameIsReportedAndChangesNothing) {
    eng::testing::LogCapture log;
    kxSprite9* sprite = kxSprite9::Create();
    sprite->setContentSize(eng::Size(10, 10));
    EXPECT_FALSE(sprite->SetPropertyFrame(SPRITE9_PRO_IMAGE, "nothing.png"));
    EXPECT_TRUE(log.contains("Can not find sprite frame"));
    EXPECT_TRUE(log.contains("nothing.png"));
    EXPECT_EQ(sprite->getContentSize(), eng::Size(10, 10));
    sprite->draw();  // without a texture nothing is computed
    EXPECT_TRUE(sprite->GetDrawnVertices().empty());
    EXPECT_STREQ(kxSprite9::GetClassName(), "kxSprite9");
    EXPECT_STREQ(kxSprite9::GetImageKeyDesc(SPRITE9_PRO_IMAGE), "Image of sprite9");
    sprite->release();
}

}  // namespace
