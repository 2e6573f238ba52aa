#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BoundedRecord.h"

namespace {

using Record = eng::BoundedRecord<int>;

// The entries of `record`, oldest first, read one by one; the copy of them
// must agree.
std::vector<int> read(const Record& record) {
    std::vector<int> byIndex;
    for (size_t i = 0; i < record.size(); ++i) byIndex.push_back(record[i]);
    EXPECT_EQ(byIndex, record.entries());
    return byIndex;
}

TEST(BoundedRecordTest, KeepsTheLastEntriesOldestFirst) {
    const struct {
        size_t bound;
        int pushed;
        std::vector<int> kept;
    } cases[] = {
        {3, 0, {}},
        {3, 2, {1, 2}},
        {3, 3, {1, 2, 3}},           // full, not yet wrapped
        {3, 4, {2, 3, 4}},           // the oldest went
        {3, 5, {3, 4, 5}},
        {3, 6, {4, 5, 6}},           // wrapped all the way round
        {3, 7, {5, 6, 7}},
        {3, 11, {9, 10, 11}},
        {1, 1, {1}},
        {1, 2, {2}},
        {1, 9, {9}},
        {0, 4, {}},                  // keeps nothing
        {5, 23, {19, 20, 21, 22, 23}},
    };
    for (const auto& c : cases) {
        Record record(c.bound);
        for (int i = 1; i <= c.pushed; ++i) record.push(i);
        EXPECT_EQ(read(record), c.kept) << "bound " << c.bound << ", " << c.pushed << " pushed";
        EXPECT_EQ(record.size(), c.kept.size()) << "bound " << c.bound << ", " << c.pushed << " pushed";
        EXPECT_EQ(record.empty(), c.kept.empty());
        EXPECT_EQ(record.bound(), c.bound);
    }
}

TEST(BoundedRecordTest, ClearingStartsAgainFromEmpty) {
    // Cleared full and not yet wrapped, and full half way round the ring.
    for (int pushed : {2, 4, 5}) {
        Record record(4);
        for (int i = 1; i <= pushed; ++i) record.push(i);
        record.clear();
        EXPECT_TRUE(record.empty()) << pushed;
        EXPECT_TRUE(record.entries().empty()) << pushed;
        for (int i = 10; i <= 15; ++i) record.push(i);
        EXPECT_EQ(read(record), (std::vector<int>{12, 13, 14, 15})) << pushed;
    }
}

// Counts the moves and copies of its values.
struct Counted {
    static int moves;
    static int copies;
    explicit Counted(std::string v) : value(std::move(v)) {}
    Counted(const Counted& other) : value(other.value) { ++copies; }
    Counted(Counted&& other) noexcept : value(std::move(other.value)) { ++moves; }
    Counted& operator=(const Counted& other) {
        value = other.value;
        ++copies;
        return *this;
    }
    Counted& operator=(Counted&& other) noexcept {
        value = std::move(other.value);
        ++moves;
        return *this;
    }
    std::string value;
};
int Counted::moves = 0;
int Counted::copies = 0;

TEST(BoundedRecordTest, AnEntryToAFullRecordMovesNoOtherEntry) {
    constexpr size_t kBound = 1000;
    eng::BoundedRecord<Counted> record(kBound);
    for (size_t i = 0; i < kBound; ++i) record.push(Counted(std::to_string(i)));
    Counted::moves = 0;
    Counted::copies = 0;
    constexpr int kPushed = 25;
    for (int i = 0; i < kPushed; ++i) record.push(Counted("new " + std::to_string(i)));
    // Each entry is made in the call's argument and moved once, into the
    // oldest one's place.
    EXPECT_EQ(Counted::moves, kPushed);
    EXPECT_EQ(Counted::copies, 0);
    ASSERT_EQ(record.size(), kBound);
    EXPECT_EQ(record[0].value, std::to_string(kPushed));
    EXPECT_EQ(record[kBound - 1].value, "new " + std::to_string(kPushed - 1));
}

}  // namespace
