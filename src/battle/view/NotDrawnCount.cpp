/*
 * Compares the live count with the one last written and sets the text only when they differ, so 40
 * additions between two draws cost one setString.
 */
#include "battle/view/NotDrawnCount.h"

NotDrawnCount* NotDrawnCount::create(int count, float fontSize) {
    auto* label = new NotDrawnCount;
    label->mCount = count;
    // Both counts start equal, so the first draw does not set the text again.
    label->mWritten = count;
    label->setFontSize(fontSize);
    label->setString(TextOf(count));
    label->autorelease();
    return label;
}

std::string NotDrawnCount::TextOf(int count) { return "+" + std::to_string(count); }

void NotDrawnCount::visit() {
    if (mWritten != mCount) {
        mWritten = mCount;
        setString(TextOf(mCount));
    }
    eng::Label::visit();
}
