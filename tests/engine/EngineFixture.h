#pragma once
// A clean engine for each test: fresh director, 1280x720 design size, 1/45 s frames.
#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/testing/EngineReset.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::testing::resetEngine();
        eng::Director* d = eng::Director::getInstance();
        d->getOpenGLView()->setDesignResolutionSize(1280, 720, eng::ResolutionPolicy::NoBorder);
        d->setAnimationInterval(1.0 / 45.0);
    }
    void TearDown() override { eng::testing::resetEngine(); }
};
