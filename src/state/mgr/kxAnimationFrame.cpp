#include "state/mgr/kxAnimationFrame.h"

kxAnimationFrame* kxAnimationFrame::createAnimationFrameInfo(const std::string& description) {
    (void)description;
    return nullptr;
}
