// The touch layer hands its touches to its target only while it is in the
// running scene: a screen that holds one and leaves takes it along, and a
// touch after the screen is gone reaches nothing of it.
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/Layer.h"
#include "engine/testing/TouchInjector.h"
#include "ui/TouchEventLayer.h"

namespace {

// A screen whose touch layer reports to it.
class Owner : public eng::Layer {
public:
    static Owner* create() { return eng::initAndAutorelease(new Owner); }
    bool onTouch(eng::Touch*, TouchEventLayer::EventType type) {
        events.push_back(type);
        return true;
    }
    std::vector<int> events;
};

class TouchEventLayerTest : public UiTest {};

TEST_F(TouchEventLayerTest, ItsRegistrationLastsWhileItIsInTheSceneAndEndsWithItsScreen) {
    Owner* owner = Owner::create();
    owner->retain();
    TouchEventLayer* layer = TouchEventLayer::create();
    layer->setTouchPriority(-500);
    // Registered while its screen is being built, before the screen is shown.
    layer->RegisterTouchEvent(owner, static_cast<TouchEventLayer::TouchCallback>(&Owner::onTouch));
    owner->addChild(layer);
    EXPECT_FALSE(dispatcher()->isRegistered(layer));
    kxUIMgr::GetUILayer()->addChild(owner);
    EXPECT_TRUE(dispatcher()->isRegistered(layer));
    EXPECT_EQ(dispatcher()->getPriority(layer), -500);
    eng::testing::tap(eng::Point(100, 100));
    EXPECT_EQ(owner->events, (std::vector<int>{TouchEventLayer::TOUCH_EVENT_BEGAN, TouchEventLayer::TOUCH_EVENT_ENDED}));

    // Closed as the screen manager closes screens: nothing of it hears the next touch.
    owner->events.clear();
    owner->removeFromParent();
    EXPECT_FALSE(dispatcher()->isRegistered(layer));
    eng::testing::tap(eng::Point(100, 100));
    EXPECT_TRUE(owner->events.empty());

    // Shown again, it takes its touches again; once unregistered, never again.
    kxUIMgr::GetUILayer()->addChild(owner);
    EXPECT_TRUE(dispatcher()->isRegistered(layer));
    layer->UnregisterTouchEvent(owner, static_cast<TouchEventLayer::TouchCallback>(&Owner::onTouch));
    owner->removeFromParent();
    kxUIMgr::GetUILayer()->addChild(owner);
    EXPECT_FALSE(dispatcher()->isRegistered(layer));
    owner->removeFromParent();
    owner->release();
}

}  // namespace
