#pragma once
// Sprite sheets (the plist subset of SpriteFrameCache.h) for tests.
#include <string>
#include <vector>

#include "engine/Rect.h"

namespace eng {
namespace testing {

class SheetBuilder {
public:
    // `textureFile` goes into the metadata; empty leaves the metadata out.
    explicit SheetBuilder(std::string textureFile = std::string()) : texture_(std::move(textureFile)) {}
    SheetBuilder& frame(const std::string& name, const Rect& rect, bool rotated = false);
    std::string plist() const;

private:
    struct Frame {
        std::string name;
        Rect rect;
        bool rotated;
    };
    std::string texture_;
    std::vector<Frame> frames_;
};

}  // namespace testing
}  // namespace eng
