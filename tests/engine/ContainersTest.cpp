#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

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

// An element with an int key, and the key function of the keyed operations.
class Keyed : public eng::Ref {
public:
    static Keyed* create(int key) {
        Keyed* k = new Keyed(key);
        k->autorelease();
        return k;
    }
    int key() const { return key_; }
    void setKey(int key) { key_ = key; }

private:
    explicit Keyed(int key) : key_(key) {}
    int key_;
};

constexpr eng::Array::KeyOf kKey = eng::keyOf<Keyed, &Keyed::key>;

std::vector<eng::Ref*> contents(const eng::Array* a) { return std::vector<eng::Ref*>(a->begin(), a->end()); }

// The keyed operations answer what a scan in array order answers, whatever
// the array went through before: a long run of every kind of change, each
// checked against a plain vector (the first element of a key is the one a
// scan meets first).
TEST_F(ContainersTest, KeyedOperationsAnswerWhatAScanInOrderAnswers) {
    eng::Array* a = eng::Array::create();
    a->retain();
    std::vector<eng::Ref*> model;
    std::mt19937 random(51);
    const auto pick = [&](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };
    const auto firstOf = [&](int key) {
        return std::find_if(model.begin(), model.end(),
                            [key](eng::Ref* r) { return static_cast<Keyed*>(r)->key() == key; });
    };
    for (int step = 0; step < 8000; ++step) {
        const int key = pick(24);
        const std::string at = "step " + std::to_string(step);
        // Every other thousand steps the array only takes changes its index
        // follows (appends and keyed changes), read in between.
        const bool followedOnly = (step / 1000) % 2 == 1;
        switch (pick(followedOnly ? 8 : 12)) {
            case 0:
            case 1: {  // appended, often a key already held
                Keyed* k = Keyed::create(key);
                a->addObject(k);
                model.push_back(k);
                break;
            }
            case 2:
            case 3: {  // removed by key
                auto first = firstOf(key);
                ASSERT_EQ(a->removeByKey(kKey, key), first != model.end()) << at;
                if (first != model.end()) model.erase(first);
                break;
            }
            case 4: {  // replaced by key, by an element of the same key or of another
                Keyed* k = Keyed::create(pick(2) == 0 ? key : pick(24));
                auto first = firstOf(key);
                ASSERT_EQ(a->replaceByKey(kKey, key, k), first != model.end()) << at;
                if (first != model.end()) *first = k;
                break;
            }
            case 5:
            case 6: {  // found by key
                auto first = firstOf(key);
                ASSERT_EQ(a->findByKey(kKey, key), first == model.end() ? nullptr : *first) << at;
                break;
            }
            case 7:
                if (!model.empty()) {  // read by place
                    const unsigned int index = static_cast<unsigned int>(pick(static_cast<int>(model.size())));
                    ASSERT_EQ(a->objectAtIndex(index), model[index]) << at;
                    ASSERT_EQ(a->lastObject(), model.back()) << at;
                }
                break;
            case 8: {  // inserted anywhere
                Keyed* k = Keyed::create(key);
                const unsigned int index = static_cast<unsigned int>(pick(static_cast<int>(model.size()) + 1));
                a->insertObject(k, index);
                model.insert(model.begin() + index, k);
                break;
            }
            case 9:
                if (!model.empty()) {  // taken out by place
                    const unsigned int index = static_cast<unsigned int>(pick(static_cast<int>(model.size())));
                    a->removeObjectAtIndex(index);
                    model.erase(model.begin() + index);
                }
                break;
            case 10:
                if (model.size() > 1) {  // two places exchanged
                    const unsigned int i = static_cast<unsigned int>(pick(static_cast<int>(model.size())));
                    const unsigned int j = static_cast<unsigned int>(pick(static_cast<int>(model.size())));
                    a->exchangeObjectAtIndex(i, j);
                    std::swap(model[i], model[j]);
                }
                break;
            default:
                if (pick(40) == 0) {  // now and then emptied
                    a->removeAllObjects();
                    model.clear();
                }
                break;
        }
        ASSERT_EQ(a->count(), model.size()) << at;
        if (step % 97 == 0) {
            ASSERT_EQ(contents(a), model) << at;
        }
    }
    EXPECT_EQ(contents(a), model);
    a->release();
}

// A keyed removal costs the same however many elements the array holds:
// it leaves a hole that no reader sees. The order, the count, the places,
// the revision and the element's release are as after removeObject.
TEST_F(ContainersTest, AKeyedRemovalLeavesNoTraceAReaderCanSee) {
    eng::Array* a = eng::Array::create();
    a->retain();
    std::vector<Keyed*> held;
    for (int key = 0; key < 100; ++key) {
        held.push_back(Keyed::create(key));
        a->addObject(held.back());
    }
    eng::Array* copy = eng::Array::createWithArray(a);
    copy->retain();
    eng::testing::stepFrames(1);  // the pool's references go

    unsigned long long seen = a->revision();
    for (int key = 0; key < 100; key += 3) {
        EXPECT_TRUE(a->removeByKey(kKey, key));
        EXPECT_NE(a->revision(), seen);
        seen = a->revision();
    }
    EXPECT_FALSE(a->removeByKey(kKey, 0));
    EXPECT_EQ(a->count(), 66u);
    std::vector<eng::Ref*> expected;
    for (int key = 0; key < 100; ++key) {
        if (key % 3 != 0) expected.push_back(held[static_cast<size_t>(key)]);
    }
    EXPECT_EQ(contents(a), expected);
    EXPECT_EQ(a->data(), expected);
    EXPECT_EQ(a->objectAtIndex(0), held[1]);
    EXPECT_EQ(a->indexOfObject(held[5]), 3u);
    EXPECT_EQ(a->lastObject(), held[98]);
    EXPECT_EQ(a->revision(), seen);  // closing the holes is no change
    EXPECT_EQ(a->findByKey(kKey, 97), held[97]);
    EXPECT_EQ(a->findByKey(kKey, 99), nullptr);

    // The removed elements were released by this array only.
    EXPECT_EQ(held[3]->retainCount(), 1u);
    EXPECT_EQ(held[4]->retainCount(), 2u);
    copy->release();

    // An element whose key changed is found under its new key once a lookup
    // has met it under its old one.
    held[4]->setKey(300);
    EXPECT_EQ(a->findByKey(kKey, 4), nullptr);
    EXPECT_EQ(a->findByKey(kKey, 300), held[4]);
    // Another key function indexes the array anew.
    constexpr eng::Array::KeyOf kHalf = [](const eng::Ref* r) { return static_cast<const Keyed*>(r)->key() / 2; };
    EXPECT_EQ(a->findByKey(kHalf, 5), held[10]);
    EXPECT_TRUE(a->removeByKey(kHalf, 5));
    EXPECT_EQ(a->findByKey(kHalf, 5), held[11]);
    EXPECT_EQ(a->findByKey(kKey, 10), nullptr);
    a->release();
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
