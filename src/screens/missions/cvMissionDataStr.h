#pragma once
// One row of the mission list: done and submitted flags, five numbers, the
// name, a second text and the content.
#include <string>

#include "engine/Ref.h"

class cvMissionDataStr : public eng::Ref {
public:
    // A new autoreleased row: flags false, numbers 0, texts empty.
    static cvMissionDataStr* create();

    bool mDone = false;
    int mNumbers[5] = {};
    std::string mName;
    std::string mSecondText;
    std::string mContent;
    bool mSubmitted = false;

protected:
    cvMissionDataStr() = default;
};
