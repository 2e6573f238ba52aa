#pragma once
// The "+N" a reward row shows in its last place for the rewards it does not
// draw. Counting one more costs nothing: the number is written into the text
// when the label is next drawn, so that a reward of thousands of items lays
// its text out once a frame, not once an item. Main thread.
#include <string>

#include "engine/Label.h"

class NotDrawnCount : public eng::Label {
public:
    // Showing `count`, at `fontSize`.
    static NotDrawnCount* create(int count, float fontSize);

    void Add() { ++mCount; }
    void SetCount(int count) { mCount = count; }
    int Count() const { return mCount; }
    // "+N".
    static std::string TextOf(int count);

    // Brings the text up to the count, then draws.
    void visit() override;

protected:
    NotDrawnCount() = default;

    int mCount = 0;
    int mWritten = 0;  // the count the text shows
};
