#pragma once
// The animation frame of the actors' animations; no frame carries more than
// the engine's frame yet.
#include <string>

#include "engine/Animation.h"

class kxAnimationFrame : public eng::AnimationFrame {
public:
    // The frame information of a frame description: there is none, so null.
    static kxAnimationFrame* createAnimationFrameInfo(const std::string& description);

protected:
    kxAnimationFrame() = default;
};
