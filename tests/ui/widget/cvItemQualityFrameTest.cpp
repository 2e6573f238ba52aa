/*
 * Checks the helpers that put a quality frame on an icon and those that turn attribute ids into
 * text keys and names. The scale of a grid frame depends on a globally registered port that tells
 * whether the zone map is open, so the fixture registers its own port and puts the previous one
 * back. Frame pictures come from the sprite frame cache and names from the text table, which is
 * why those tests need the fixture.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "engine/Sprite.h"
#include "ui/widget/cvItemQualityFrame.h"
#include "ui/widget/cvPetAttrLabel.h"
#include "ui/widget/kxZoneMapOpenPort.h"

namespace {

// Answers with whatever the test last put in `open`; closed is the default.
class ZoneMapAnswer : public kxZoneMapOpenPort {
public:
    bool IsZoneMapOpen() override { return open; }
    bool open = false;
};

class cvItemQualityFrameTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        loadSheet("img/frames.plist", {{"40191252.png", eng::Rect(0, 0, 80, 80)},
                                       {"40191251.png", eng::Rect(80, 0, 80, 80)},
                                       {"40191254.png", eng::Rect(160, 0, 80, 80)},
                                       {"40191257.png", eng::Rect(240, 0, 80, 80)},
                                       {"40191256.png", eng::Rect(320, 0, 80, 80)},
                                       {"40191255.png", eng::Rect(400, 0, 80, 80)}});
        icon = eng::Sprite::create();
        // Width and height differ, so that a centre of (25, 20) would show the two being mixed up.
        icon->setContentSize(eng::Size(50, 40));
        // The icon has no parent to hold it, so the fixture keeps a reference until TearDown.
        icon->retain();
        previous = kxZoneMapOpenPort::Get();
        kxZoneMapOpenPort::Register(&zoneMap);
    }
    void TearDown() override {
        // The port is a member of this fixture and the registration outlives the test, so leaving
        // it registered would give later tests a dangling pointer.
        kxZoneMapOpenPort::Register(previous);
        eng::releaseAndClear(icon);
        WidgetTest::TearDown();
    }
    eng::Sprite* icon = nullptr;
    ZoneMapAnswer zoneMap;
    kxZoneMapOpenPort* previous = nullptr;
};

TEST_F(cvItemQualityFrameTest, EachQualityFromOneToSixHasItsFrameCentredOnTheIcon) {
    const char* frames[] = {"40191252.png", "40191251.png", "40191254.png",
                            "40191257.png", "40191256.png", "40191255.png"};
    for (int quality = 1; quality <= 6; ++quality) {
        // All six go on the same icon, whose child count at the end shows that they pile up. A
        // caller that reuses an icon has to take the old frame off itself.
        eng::Sprite* frame = cvItemQualityFrame::AddGridFrame(icon, quality);
        ASSERT_NE(frame, nullptr) << quality;
        EXPECT_STREQ(cvItemQualityFrame::FrameName(quality), frames[quality - 1]);
        EXPECT_EQ(frame->displayFrame(), eng::SpriteFrameCache::getInstance()->spriteFrameByName(frames[quality - 1]));
        EXPECT_EQ(frame->getParent(), icon);
        EXPECT_EQ(frame->getTag(), 888);
        EXPECT_EQ(frame->getZOrder(), 0);
        EXPECT_EQ(frame->getPosition(), eng::Point(25, 20));
        EXPECT_FLOAT_EQ(frame->getScale(), 1.0f);
    }
    EXPECT_EQ(icon->getChildrenCount(), 6u);  // an earlier frame is not removed
}

TEST_F(cvItemQualityFrameTest, OtherQualitiesAddNothing) {
    // 0 and 7 are the neighbours of the valid range 1 to 6. Neither function adds a child for
    // them, and a null icon is accepted as well.
    for (int quality : {0, -1, 7}) {
        EXPECT_EQ(cvItemQualityFrame::AddGridFrame(icon, quality), nullptr);
        EXPECT_EQ(cvItemQualityFrame::AddFrame(icon, quality, cvItemQualityFrame::kPopupScale), nullptr);
        EXPECT_EQ(cvItemQualityFrame::FrameName(quality), nullptr);
    }
    EXPECT_EQ(icon->getChildByTag(888), nullptr);
    EXPECT_EQ(cvItemQualityFrame::AddGridFrame(nullptr, 1), nullptr);
}

TEST_F(cvItemQualityFrameTest, GridFramesAreLargerOnlyWhileTheZoneMapIsOpenPopupFramesNever) {
    zoneMap.open = true;
    EXPECT_FLOAT_EQ(cvItemQualityFrame::AddGridFrame(icon, 2)->getScale(), 1.3f);
    // The popup scale is used as given, whatever the port answers.
    EXPECT_FLOAT_EQ(cvItemQualityFrame::AddFrame(icon, 2, cvItemQualityFrame::kPopupScale)->getScale(), 2.6f);
    zoneMap.open = false;
    // The port is asked at each call, so closing the map changes the next grid frame's scale from
    // 1.3 to 1.0.
    EXPECT_FLOAT_EQ(cvItemQualityFrame::AddGridFrame(icon, 2)->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(cvItemQualityFrame::AddFrame(icon, 2, cvItemQualityFrame::kPopupScale)->getScale(), 2.6f);
    // With no port registered the zone map counts as closed.
    kxZoneMapOpenPort::Register(nullptr);
    EXPECT_FALSE(kxZoneMapOpenPort::ZoneMapOpen());
}

// Keys are looked up without any UI, hence the plain TEST. Valid ids run from 1 to 22, and the ids
// on either side give null.
TEST(cvPetAttrLabelTest, TheTwentyTwoIdsNameTheirKeysAndOthersFallBack) {
    EXPECT_STREQ(cvPetAttrLabel::Key(1), "PET_ATTR_PROPERTY_HP");
    EXPECT_STREQ(cvPetAttrLabel::Key(14), "PET_ATTR_PROPERTY_LV");
    EXPECT_STREQ(cvPetAttrLabel::Key(21), "PET_ATTR_PROPERTY_ANIMA");
    EXPECT_STREQ(cvPetAttrLabel::Key(22), "PET_ATTR_PROPERTY_XXLV");
    EXPECT_EQ(cvPetAttrLabel::Key(0), nullptr);
    EXPECT_EQ(cvPetAttrLabel::Key(23), nullptr);
}

TEST_F(cvItemQualityFrameTest, AttributeNamesComeFromTheTextTable) {
    EXPECT_EQ(cvPetAttrLabel::Text(21), "Anima");
    EXPECT_EQ(cvPetAttrLabel::Text(1), "Health");
    EXPECT_EQ(cvPetAttrLabel::Text(22), "Cultivation level");
    // An id without a key gives an empty string here, not null as Key does.
    EXPECT_EQ(cvPetAttrLabel::Text(0), "");
    EXPECT_EQ(cvPetAttrLabel::Text(23), "");
    // The fallback is returned as passed in, and just for ids without a name; 21 still gives its
    // own.
    EXPECT_EQ(cvPetAttrLabel::TextOr(23, cvPetAttrLabel::kUnknownEquipmentAttr), "智力加成");
    EXPECT_EQ(cvPetAttrLabel::TextOr(0, cvPetAttrLabel::kUnknownEquipmentAttr), "智力加成");
    EXPECT_EQ(cvPetAttrLabel::TextOr(21, cvPetAttrLabel::kUnknownEquipmentAttr), "Anima");
}

}  // namespace
