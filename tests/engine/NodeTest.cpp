/*
 * Exercises the scene graph node by building small trees and reading them back through tags,
 * parents, child counts, coordinates and reference counts. Ordering, lookup, refusal and geometry
 * are checked on trees without a scene. The two tests about entering first hand a scene to the
 * Director, because a child gets its enter call on joining a parent only if that parent is already
 * running. A refused cycle is read from two sides: the tree stays as it was, and a captured log
 * holds the message.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Layer.h"
#include "engine/LayerColor.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/testing/Frames.h"
#include "engine/testing/LogCapture.h"

namespace {

class NodeTest : public EngineTest {};

// Reads the children in their stored order without sorting, so a comparison with the result tests
// the order the parent itself keeps. The cast is unchecked and relies on the array holding nodes.
std::vector<int> tagsOf(eng::Node* parent) {
    std::vector<int> tags;
    for (eng::Ref* r : *parent->getChildren()) tags.push_back(static_cast<eng::Node*>(r)->getTag());
    return tags;
}

TEST_F(NodeTest, ChildrenSortByZThenArrival) {
    // Tags 1 to 5 get z 5, 0, 5, -1 and 0, so z -1 gives 4, z 0 gives 2 then 5, and z 5 gives 1
    // then 3.
    eng::Node* parent = eng::Node::create();
    parent->addChild(eng::Node::create(), 5, 1);
    parent->addChild(eng::Node::create(), 0, 2);
    parent->addChild(eng::Node::create(), 5, 3);
    parent->addChild(eng::Node::create(), -1, 4);
    parent->addChild(eng::Node::create(), 0, 5);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{4, 2, 5, 1, 3}));
    // A reordered child comes after the others of its new z.
    parent->reorderChild(parent->getChildByTag(2), 0);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{4, 5, 2, 1, 3}));
    // Setting z on the child itself must also move it in the parent's list, here from last to
    // first.
    parent->getChildByTag(3)->setZOrder(-5);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{3, 4, 5, 2, 1}));
}

// Thousands of children added, moved and removed in a seeded order keep the
// order a stable sort by z would give: equal z in arrival order, a moved
// child last of its new z.
TEST_F(NodeTest, ManyChildrenKeepTheOrderOfZThenArrival) {
    struct Entry {
        int z;
        unsigned long long arrival;
        int tag;
    };
    std::vector<Entry> model;
    unsigned long long arrivals = 0;
    eng::Node* parent = eng::Node::create();
    // The standard fixes the sequence of mt19937 but not the results of its distributions, so this
    // seed with a plain % repeats the same operations on every platform.
    std::mt19937 random(38);
    for (int tag = 0; tag < 3000; ++tag) {
        // The cast comes before the subtraction because unsigned arithmetic would wrap. The result
        // lies from -3 to 3, so thousands of children share seven z values and ties are common.
        const int z = static_cast<int>(random() % 7) - 3;
        parent->addChild(eng::Node::create(), z, tag);
        model.push_back({z, ++arrivals, tag});
        if (tag % 5 == 4) {  // move an earlier child to another z
            // The remainder picks a tag from 0 to tag - 1, never the child just added. The first
            // tag to get here is 4, so the divisor is not zero.
            const int moved = static_cast<int>(random() % static_cast<unsigned>(tag));
            const int toZ = static_cast<int>(random() % 7) - 3;
            eng::Node* child = parent->getChildByTag(moved);
            // The child may have been removed earlier, and then the model has no entry for it
            // either. For a tag such as 34, which meets both conditions, this also skips the
            // removal below, for parent and model alike.
            if (!child) continue;
            parent->reorderChild(child, toZ);
            for (Entry& e : model) {
                // A fresh arrival number puts the child behind its equals, even when toZ is the z
                // it already had.
                if (e.tag == moved) e = {toZ, ++arrivals, moved};
            }
        }
        if (tag % 7 == 6) {  // remove an earlier one
            const int removed = static_cast<int>(random() % static_cast<unsigned>(tag));
            parent->removeChildByTag(removed);
            model.erase(std::remove_if(model.begin(), model.end(), [&](const Entry& e) { return e.tag == removed; }),
                        model.end());
        }
    }
    // Arrival numbers are unique, so the comparison leaves no ties and the expected order is fully
    // determined.
    std::stable_sort(model.begin(), model.end(), [](const Entry& a, const Entry& b) {
        return a.z < b.z || (a.z == b.z && a.arrival < b.arrival);
    });
    std::vector<int> expected;
    for (const Entry& e : model) expected.push_back(e.tag);
    EXPECT_EQ(tagsOf(parent), expected);
}

TEST_F(NodeTest, ChildLookupAndRemoval) {
    eng::Node* parent = eng::Node::create();
    eng::Node* a = eng::Node::create();
    parent->addChild(a, 0, 7);
    EXPECT_EQ(parent->getChildByTag(7), a);
    EXPECT_EQ(a->getParent(), parent);
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    // The node is still readable here because its creation reference lasts until the autorelease
    // pool is drained.
    EXPECT_EQ(a->getParent(), nullptr);
}

TEST_F(NodeTest, AddingAChildThatHasAParentIsRefused) {
    eng::Node* p1 = eng::Node::create();
    eng::Node* p2 = eng::Node::create();
    eng::Node* c = eng::Node::create();
    p1->addChild(c);
    p2->addChild(c);
    EXPECT_EQ(c->getParent(), p1);
    EXPECT_EQ(p2->getChildrenCount(), 0u);
}

TEST_F(NodeTest, AddingANodeUnderItselfOrUnderOneOfItsDescendantsIsRefused) {
    eng::testing::LogCapture log;
    eng::Node* root = eng::Node::create();
    eng::Node* middle = eng::Node::create();
    eng::Node* leaf = eng::Node::create();
    root->addChild(middle);
    middle->addChild(leaf);
    root->addChild(root);
    EXPECT_EQ(root->getChildrenCount(), 1u);
    EXPECT_EQ(log.count("a node cannot be its own child"), 1u);
    // The root of the tree under its grandchild, or under its child: a cycle.
    leaf->addChild(root);
    // The root has no parent, so the rule against a second parent cannot be what stops these two
    // calls. The ancestors of the new parent must be followed upwards: from leaf that passes
    // middle before it meets root.
    middle->addChild(root);
    EXPECT_EQ(root->getParent(), nullptr);
    EXPECT_EQ(leaf->getChildrenCount(), 0u);
    EXPECT_EQ(middle->getChildrenCount(), 1u);
    EXPECT_EQ(log.count("a node cannot be a child of its own descendant"), 2u);
    // A node beside the tree may still go anywhere in it.
    eng::Node* other = eng::Node::create();
    leaf->addChild(other);
    EXPECT_EQ(other->getParent(), leaf);
}

TEST_F(NodeTest, EnterAndExitFollowTheRunningScene) {
    // Where each override writes its line decides the expected order. onEnter writes after the
    // base call, which enters the children, so the child comes first; onExit and cleanup write
    // before it, so the parent comes first.
    struct Tracked : eng::Node {
        std::vector<std::string>* log;
        std::string name;
        void onEnter() override { eng::Node::onEnter(); log->push_back("enter " + name); }
        void onExit() override { log->push_back("exit " + name); eng::Node::onExit(); }
        void cleanup() override { log->push_back("cleanup " + name); eng::Node::cleanup(); }
    };
    std::vector<std::string> log;
    auto make = [&](const char* n) {
        Tracked* t = new Tracked;
        t->log = &log;
        t->name = n;
        t->autorelease();
        return t;
    };
    Tracked* parent = make("parent");
    parent->addChild(make("child"));
    EXPECT_TRUE(log.empty());
    eng::Scene* scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    scene->addChild(parent);
    EXPECT_EQ(log, (std::vector<std::string>{"enter child", "enter parent"}));
    EXPECT_TRUE(parent->isRunning());
    log.clear();
    // The whole subtree leaves the stage before its cleanup begins, so both exits come before the
    // first cleanup.
    parent->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string>{"exit parent", "exit child", "cleanup parent", "cleanup child"}));
}

TEST_F(NodeTest, TransformsAndConversions) {
    eng::Node* parent = eng::Node::create();
    parent->setPosition(100, 50);
    eng::Node* child = eng::Node::create();
    child->setContentSize(eng::Size(40, 20));
    child->setAnchorPoint(eng::Point(0.5f, 0.5f));
    child->setPosition(10, 10);
    child->setScale(2.0f);
    parent->addChild(child);

    // The size 40 x 20 doubles to 80 x 40, and half of that lies before the anchor: 10 - 40 = -30
    // and 10 - 20 = -10, in the parent's coordinates.
    eng::Rect box = child->boundingBox();
    EXPECT_FLOAT_EQ(box.origin.x, -30.0f);
    EXPECT_FLOAT_EQ(box.origin.y, -10.0f);
    EXPECT_FLOAT_EQ(box.size.width, 80.0f);
    EXPECT_FLOAT_EQ(box.size.height, 40.0f);

    eng::Point world = child->convertToWorldSpace(eng::Point(0, 0));
    EXPECT_FLOAT_EQ(world.x, 70.0f);
    EXPECT_FLOAT_EQ(world.y, 40.0f);
    eng::Point back = child->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 0.0f, 1e-4);
    EXPECT_NEAR(back.y, 0.0f, 1e-4);
    // The anchor lies at the parent's position plus the child's, (100 + 10, 50 + 10), so this
    // world point becomes the zero of anchor-relative space.
    eng::Point ar = child->convertToNodeSpaceAR(eng::Point(110, 60));
    EXPECT_NEAR(ar.x, 0.0f, 1e-4);
    EXPECT_NEAR(ar.y, 0.0f, 1e-4);
}

TEST_F(NodeTest, RotationIsClockwiseInDegrees) {
    eng::Node* n = eng::Node::create();
    n->setRotation(90.0f);
    // With y pointing up, a clockwise quarter turn takes (1, 0) to (0, -1). The comparison has a
    // tolerance because the cosine of 90 degrees is not exactly zero in floating point.
    eng::Point p = n->convertToWorldSpace(eng::Point(1, 0));
    EXPECT_NEAR(p.x, 0.0f, 1e-5);
    EXPECT_NEAR(p.y, -1.0f, 1e-5);
}

TEST_F(NodeTest, LayersAreWindowSizedAndPlacedByTheirCorner) {
    eng::Layer* layer = eng::Layer::create();
    EXPECT_EQ(layer->getContentSize(), eng::Size(1280, 720));
    layer->setPosition(10, 20);
    // The position places the lower left corner. If a centred anchor counted, x would be 10 - 640
    // = -630.
    eng::Point p = layer->convertToWorldSpace(eng::Point(0, 0));
    EXPECT_FLOAT_EQ(p.x, 10.0f);
    EXPECT_FLOAT_EQ(p.y, 20.0f);
    eng::LayerColor* mask = eng::LayerColor::create(eng::Color4B(100, 100, 100, 100));
    EXPECT_EQ(mask->getContentSize(), eng::Size(1280, 720));
    EXPECT_EQ(mask->getColor(), eng::Color3B(100, 100, 100));
    EXPECT_EQ(mask->getOpacity(), 100);
    eng::LayerColor* bar = eng::LayerColor::create(eng::Color4B(0, 0, 0, 255), 30, 1);
    EXPECT_EQ(bar->getContentSize(), eng::Size(30, 1));
}

TEST_F(NodeTest, UserObjectIsRetained) {
    eng::Node* n = eng::Node::create();
    eng::Node* o = eng::Node::create();
    n->setUserObject(o);
    EXPECT_EQ(o->retainCount(), 2u);
    n->setUserObject(nullptr);
    EXPECT_EQ(o->retainCount(), 1u);
}

TEST_F(NodeTest, RemovingAChildDuringItsParentsEnterIsSafe) {
    struct Remover : eng::Node {
        void onEnter() override {
            eng::Node::onEnter();
            if (getParent()) getParent()->removeAllChildren();
        }
    };
    eng::Scene* scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    eng::Node* parent = eng::Node::create();
    Remover* r = new Remover;
    parent->addChild(r);
    // This gives up the reference from new and leaves the node to its parent. When onEnter empties
    // the parent, the node's own call is still running and the parent is still entering its
    // children, so that walk must survive the list changing under it.
    r->release();
    parent->addChild(eng::Node::create());
    scene->addChild(parent);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

}  // namespace
