#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Array.h"
#include "engine/AutoreleasePool.h"
#include "engine/Dictionary.h"
#include "engine/Integer.h"
#include "engine/Node.h"
#include "engine/String.h"
#include "engine/testing/Frames.h"

namespace {

// Counts its own destruction.
class Probe : public eng::Ref {
public:
    static Probe* create(int* deaths) {
        Probe* p = new Probe(deaths);
        p->autorelease();
        return p;
    }
    ~Probe() override { ++*deaths_; }

private:
    explicit Probe(int* deaths) : deaths_(deaths) {}
    int* deaths_;
};

class ContainersTest : public EngineTest {};

TEST_F(ContainersTest, AutoreleasedObjectLivesUntilTheEndOfTheFrame) {
    int deaths = 0;
    Probe::create(&deaths);
    EXPECT_EQ(deaths, 0);
    eng::testing::stepFrames(1);
    EXPECT_EQ(deaths, 1);
}

TEST_F(ContainersTest, RetainedAutoreleasedObjectOutlivesTheFrame) {
    int deaths = 0;
    Probe* p = Probe::create(&deaths);
    p->retain();
    eng::testing::stepFrames(2);
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(p->retainCount(), 1u);
    p->release();
    EXPECT_EQ(deaths, 1);
}

TEST_F(ContainersTest, ArrayRetainsAndReleasesItsElements) {
    int deaths = 0;
    eng::Array* a = eng::Array::create();
    a->retain();
    Probe* p = Probe::create(&deaths);
    a->addObject(p);
    a->addObject(p);
    EXPECT_EQ(p->retainCount(), 3u);
    eng::testing::stepFrames(1);  // the pool's reference goes
    EXPECT_EQ(deaths, 0);
    a->removeObject(p);  // first occurrence only
    EXPECT_EQ(a->count(), 1u);
    EXPECT_EQ(deaths, 0);
    a->removeObjectAtIndex(0);
    EXPECT_EQ(deaths, 1);
    a->release();
}

TEST_F(ContainersTest, ArrayKeepsOrderAndAnswersOutOfRangeWithNull) {
    eng::Array* a = eng::Array::createWithCapacity(10);
    eng::Ref* one = eng::Integer::create(1);
    eng::Ref* two = eng::Integer::create(2);
    eng::Ref* three = eng::Integer::create(3);
    a->addObject(one);
    a->addObject(three);
    a->insertObject(two, 1);
    ASSERT_EQ(a->count(), 3u);
    EXPECT_EQ(a->objectAtIndex(1), two);
    EXPECT_EQ(a->indexOfObject(three), 2u);
    EXPECT_EQ(a->objectAtIndex(7), nullptr);
    EXPECT_EQ(a->indexOfObject(eng::Integer::create(4)), eng::Array::kNotFound);
    a->insertObject(eng::Integer::create(9), 99);  // past the end appends
    EXPECT_EQ(static_cast<eng::Integer*>(a->lastObject())->getValue(), 9);
}

// Every change of the contents counts in the revision; reading does not.
TEST_F(ContainersTest, ArrayRevisionCountsEveryChange) {
    eng::Array* a = eng::Array::create();
    eng::Ref* one = eng::Integer::create(1);
    eng::Ref* two = eng::Integer::create(2);
    unsigned long long seen = a->revision();
    const auto changed = [&] {
        const bool moved = a->revision() != seen;
        seen = a->revision();
        return moved;
    };
    a->addObject(one);
    EXPECT_TRUE(changed());
    a->insertObject(two, 0);
    EXPECT_TRUE(changed());
    a->exchangeObjectAtIndex(0, 1);
    EXPECT_TRUE(changed());
    a->replaceObjectAtIndex(0, two);
    EXPECT_TRUE(changed());
    a->removeObject(two);
    EXPECT_TRUE(changed());
    a->addObjectsFromArray(eng::Array::createWithArray(a));
    EXPECT_TRUE(changed());
    a->removeLastObject();
    EXPECT_TRUE(changed());
    a->removeAllObjects();
    EXPECT_TRUE(changed());
    a->objectAtIndex(0);
    a->indexOfObject(one);
    a->addObject(nullptr);  // ignored
    EXPECT_FALSE(changed());
}

TEST_F(ContainersTest, DictionaryRetainsValuesAndReleasesReplacedOnes) {
    int deaths = 0;
    eng::Dictionary* d = eng::Dictionary::create();
    d->retain();
    d->setObject(Probe::create(&deaths), "a");
    d->setObject(Probe::create(&deaths), 7);
    eng::testing::stepFrames(1);
    EXPECT_EQ(deaths, 0);
    d->setObject(Probe::create(&deaths), "a");  // the old value goes
    EXPECT_EQ(deaths, 1);
    d->removeObjectForKey(7);
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(d->objectForKey(7), nullptr);
    EXPECT_EQ(d->objectForKey("missing"), nullptr);
    d->release();
    eng::testing::stepFrames(1);
    EXPECT_EQ(deaths, 3);
}

TEST_F(ContainersTest, DictionaryIteratesInInsertionOrderAndReinsertedKeysGoLast) {
    eng::Dictionary* d = eng::Dictionary::create();
    d->setObject(eng::Integer::create(1), "one");
    d->setObject(eng::Integer::create(2), 2);
    d->setObject(eng::Integer::create(3), "three");
    d->setObject(eng::Integer::create(10), "one");  // a new object moves the key to the end
    EXPECT_EQ(d->stringKeys(), (std::vector<std::string>{"three", "one"}));
    eng::Array* keys = d->allKeys();
    ASSERT_EQ(keys->count(), 3u);
    EXPECT_EQ(static_cast<eng::Integer*>(keys->objectAtIndex(0))->getValue(), 2);
    EXPECT_EQ(static_cast<eng::String*>(keys->objectAtIndex(2))->getString(), "one");
    eng::Ref* same = d->objectForKey("three");
    d->setObject(same, "three");  // the same object keeps its place
    EXPECT_EQ(d->stringKeys(), (std::vector<std::string>{"three", "one"}));
}

TEST_F(ContainersTest, VisitorReceivesTheObject) {
    struct Collect : eng::DataVisitor {
        std::vector<eng::Ref*> seen;
        void visitObject(eng::Ref* o) override { seen.push_back(o); }
    } visitor;
    eng::Ref* i = eng::Integer::create(5);
    i->acceptVisitor(visitor);
    ASSERT_EQ(visitor.seen.size(), 1u);
    EXPECT_EQ(visitor.seen[0], i);
}

}  // namespace
