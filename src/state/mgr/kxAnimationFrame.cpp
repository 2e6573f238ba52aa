/*
 * Answers null for every description, so callers must accept null.
 */
#include "state/mgr/kxAnimationFrame.h"

kxAnimationFrame* kxAnimationFrame::createAnimationFrameInfo(const std::string&) {
    return nullptr;
}
