// The action manager's bookkeeping: actions step in the order they were run,
// whatever their node; a node's own operations see only its actions; pausing
// is per node; actions run or stopped by a step take effect as the frame
// goes on, and thousands of actions come and go without losing one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/testing/Frames.h"

namespace {

// Writes its name into a shared list at every step; ends after `steps`
// steps (never with 0), and may run a hook at each step.
class Mark : public eng::Action {
public:
    static Mark* create(std::vector<std::string>& out, const std::string& name, int steps = 0) {
        Mark* mark = new Mark(out, name, steps);
        mark->autorelease();
        return mark;
    }
    void step(float) override {
        out_.push_back(name_);
        ++taken_;
        if (hook) hook();
    }
    bool isDone() const override { return steps_ > 0 && taken_ >= steps_; }

    std::function<void()> hook;

private:
    Mark(std::vector<std::string>& out, std::string name, int steps) : out_(out), name_(std::move(name)), steps_(steps) {}
    std::vector<std::string>& out_;
    std::string name_;
    int steps_;
    int taken_ = 0;
};

class ActionManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        for (eng::Node*& node : nodes) {
            node = eng::Node::create();
            scene->addChild(node);
        }
    }
    std::vector<std::string> frame() {
        steps.clear();
        eng::testing::stepFrames(1, 1.0f / 45.0f);
        return steps;
    }
    eng::ActionManager* manager() { return eng::Director::getInstance()->getActionManager(); }

    eng::Scene* scene = nullptr;
    eng::Node* nodes[3] = {};
    std::vector<std::string> steps;
};

TEST_F(ActionManagerTest, ActionsStepInTheOrderTheyWereRunWhateverTheirNode) {
    nodes[1]->runAction(Mark::create(steps, "b1"));
    nodes[0]->runAction(Mark::create(steps, "a1"));
    nodes[1]->runAction(Mark::create(steps, "b2", 1));
    nodes[2]->runAction(Mark::create(steps, "c1"));
    nodes[0]->runAction(Mark::create(steps, "a2"));
    EXPECT_EQ(frame(), (std::vector<std::string>{"b1", "a1", "b2", "c1", "a2"}));
    // b2 ended; the others keep their order.
    EXPECT_EQ(frame(), (std::vector<std::string>{"b1", "a1", "c1", "a2"}));
    EXPECT_EQ(nodes[0]->numberOfRunningActions(), 2u);
    EXPECT_EQ(nodes[1]->numberOfRunningActions(), 1u);
}

TEST_F(ActionManagerTest, ANodesOwnOperationsSeeItsActionsOldestFirst) {
    Mark* a = Mark::create(steps, "a");
    Mark* b = Mark::create(steps, "b");
    Mark* c = Mark::create(steps, "c");
    a->retain();  // kept for a second run
    a->setTag(7);
    b->setTag(7);
    c->setTag(7);
    nodes[0]->runAction(a);
    nodes[1]->runAction(c);
    nodes[0]->runAction(b);
    EXPECT_EQ(nodes[0]->getActionByTag(7), a);
    EXPECT_EQ(nodes[1]->getActionByTag(7), c);
    nodes[0]->runAction(a);  // already running: nothing changes
    EXPECT_EQ(nodes[0]->numberOfRunningActions(), 2u);
    nodes[0]->stopActionByTag(7);  // the oldest
    EXPECT_EQ(nodes[0]->getActionByTag(7), b);
    EXPECT_EQ(frame(), (std::vector<std::string>{"c", "b"}));
    nodes[0]->stopAllActions();
    EXPECT_EQ(nodes[0]->numberOfRunningActions(), 0u);
    EXPECT_EQ(nodes[1]->numberOfRunningActions(), 1u);
    EXPECT_EQ(frame(), (std::vector<std::string>{"c"}));
    // A stopped action may be run again; it goes to the end of the order.
    nodes[0]->runAction(a);
    nodes[2]->runAction(Mark::create(steps, "x"));
    EXPECT_EQ(frame(), (std::vector<std::string>{"c", "a", "x"}));
    a->release();
}

TEST_F(ActionManagerTest, PausingIsPerNode) {
    nodes[0]->runAction(Mark::create(steps, "a"));
    nodes[1]->runAction(Mark::create(steps, "b"));
    manager()->pauseTarget(nodes[0]);
    EXPECT_EQ(frame(), (std::vector<std::string>{"b"}));
    manager()->resumeTarget(nodes[0]);
    EXPECT_EQ(frame(), (std::vector<std::string>{"a", "b"}));
    // A node out of the scene waits; back in, it steps in its old place.
    nodes[0]->retain();
    nodes[0]->removeFromParentAndCleanup(false);
    EXPECT_EQ(frame(), (std::vector<std::string>{"b"}));
    scene->addChild(nodes[0]);
    nodes[0]->release();
    EXPECT_EQ(frame(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(ActionManagerTest, WhatAStepRunsOrStopsTakesEffectAsTheFrameGoesOn) {
    Mark* first = Mark::create(steps, "first");
    Mark* later = Mark::create(steps, "later");
    Mark* gone = Mark::create(steps, "gone");
    nodes[0]->runAction(first);
    nodes[1]->runAction(gone);
    nodes[2]->runAction(later);
    first->hook = [&] {
        nodes[1]->stopAllActions();                           // not stepped this frame
        nodes[0]->runAction(Mark::create(steps, "new", 1));  // stepped from the next frame on
        first->hook = nullptr;
    };
    EXPECT_EQ(frame(), (std::vector<std::string>{"first", "later"}));
    EXPECT_EQ(frame(), (std::vector<std::string>{"first", "later", "new"}));
    EXPECT_EQ(frame(), (std::vector<std::string>{"first", "later"}));
    // Everything stopped from inside a step.
    later->hook = [&] { manager()->removeAllActions(); };
    EXPECT_EQ(frame(), (std::vector<std::string>{"first", "later"}));
    EXPECT_EQ(frame(), std::vector<std::string>{});
}

TEST_F(ActionManagerTest, ThousandsOfActionsComeAndGoWithoutLosingOne) {
    constexpr int kNodes = 2000;
    std::vector<eng::Node*> many;
    for (int i = 0; i < kNodes; ++i) {
        eng::Node* node = eng::Node::create();
        scene->addChild(node);
        // Every node runs one lasting action and one that ends after i % 3 + 1 steps.
        node->runAction(Mark::create(steps, "stay"));
        node->runAction(Mark::create(steps, "end", i % 3 + 1));
        many.push_back(node);
    }
    for (int f = 0; f < 4; ++f) {
        size_t expected = kNodes;  // the lasting ones, and the others not ended yet
        for (int i = 0; i < kNodes; ++i) expected += i % 3 + 1 > f ? 1 : 0;
        EXPECT_EQ(frame().size(), expected) << "frame " << f;
    }
    for (int i = 0; i < kNodes; i += 2) many[static_cast<size_t>(i)]->stopAllActions();
    EXPECT_EQ(frame().size(), static_cast<size_t>(kNodes / 2));
    unsigned int running = 0;
    for (eng::Node* node : many) running += node->numberOfRunningActions();
    EXPECT_EQ(running, static_cast<unsigned int>(kNodes / 2));
}

}  // namespace
