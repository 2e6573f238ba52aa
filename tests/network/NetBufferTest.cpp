// The frame buffer: inline storage, growth and copies.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "network/NetBuffer.h"

TEST(NetBuffer, StartsEmptyWithInlineStorage) {
    NetBuffer buffer;
    EXPECT_EQ(buffer.GetCapacity(), 2048);
    EXPECT_EQ(buffer.GetLength(), 0);
    EXPECT_FALSE(buffer.IsHeap());
    // The limit is inclusive: content that fills the inline storage to its last byte still needs
    // no heap.
    buffer.Assign(std::string(2048, 'a').data(), 2048);
    EXPECT_FALSE(buffer.IsHeap());
    EXPECT_EQ(buffer.GetLength(), 2048);
}

TEST(NetBuffer, GrowsExactlyFromInlineThenDoublesAndKeepsItsBytes) {
    NetBuffer buffer;
    buffer.Assign("0123456789", 10);
    // Each capacity follows from the one before. 100 fits the inline 2048; 3016 does not, so the
    // first heap block has exactly that size, and asking again changes nothing. From the heap,
    // 4016 gives twice the request, 8032, not twice the old 3016; 8033 gives 16066 the same way.
    const struct {
        int request;
        int capacity;
    } steps[] = {{100, 2048}, {3016, 3016}, {3016, 3016}, {4016, 8032}, {116, 8032}, {8033, 16066}};
    for (const auto& step : steps) {
        buffer.Grow(step.request);
        EXPECT_EQ(buffer.GetCapacity(), step.capacity) << "after asking for " << step.request;
        EXPECT_EQ(buffer.GetLength(), 10);
        EXPECT_EQ(std::memcmp(buffer.GetData(), "0123456789", 10), 0);
    }
    EXPECT_TRUE(buffer.IsHeap());
}

TEST(NetBuffer, AssignCopiesAndGrowsForLargeContent) {
    const std::string big(5000, 'z');
    NetBuffer buffer;
    buffer.Assign(big.data(), static_cast<int>(big.size()));
    EXPECT_EQ(buffer.GetCapacity(), 5000);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.GetData()), 5000), big);
    // Shorter content replaces the length and the bytes, but the larger storage stays.
    buffer.Assign("ab", 2);
    EXPECT_EQ(buffer.GetLength(), 2);
    EXPECT_EQ(buffer.GetCapacity(), 5000);
    EXPECT_EQ(std::memcmp(buffer.GetData(), "ab", 2), 0);
}
