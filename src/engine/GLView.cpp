/*
 * Scales a design area into a pixel frame, centres it there and converts scissor rectangles
 * between the two. A new frame size, design size or policy runs recompute, and the other methods
 * read the factors it leaves. Rectangles already stored are not converted again when the factors
 * change.
 */
#include "engine/GLView.h"

#include <algorithm>

namespace eng {

void GLView::setFrameSize(const Size& size) {
    frameSize_ = size;
    recompute();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // Sizes of zero or less are refused because recompute divides by them.
    if (width <= 0.0f || height <= 0.0f) return;
    designSize_ = Size(width, height);
    policy_ = policy;
    recompute();
}

void GLView::recompute() {
    // A frame of 1280x720 and a design of 960x640 give 1.333 and 1.125: NoBorder takes 1.333 for
    // both axes, ShowAll 1.125.
    float sx = frameSize_.width / designSize_.width;
    float sy = frameSize_.height / designSize_.height;
    switch (policy_) {
        case ResolutionPolicy::NoBorder: scaleX_ = scaleY_ = std::max(sx, sy); break;
        case ResolutionPolicy::ShowAll: scaleX_ = scaleY_ = std::min(sx, sy); break;
        case ResolutionPolicy::ExactFit: scaleX_ = sx; scaleY_ = sy; break;
    }
}

Point GLView::frameOffset() const {
    // Negative on an axis that overflows the frame: in that NoBorder case y is (720 - 853.3) / 2,
    // about -66.7.
    return Point((frameSize_.width - designSize_.width * scaleX_) / 2.0f,
                 (frameSize_.height - designSize_.height * scaleY_) / 2.0f);
}

void GLView::setScissorInPoints(float x, float y, float w, float h) {
    Point offset = frameOffset();
    scissor_ = Rect(x, y, w, h);
    scissorPixels_ = Rect(x * scaleX_ + offset.x, y * scaleY_ + offset.y, w * scaleX_, h * scaleY_);
    scissorHistory_.push_back({scissor_, scissorPixels_});
}

void GLView::setScissorInPixels(int x, int y, int w, int h) {
    Point offset = frameOffset();
    scissorPixels_ = Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
    scissor_ = Rect((scissorPixels_.origin.x - offset.x) / scaleX_, (scissorPixels_.origin.y - offset.y) / scaleY_,
                    scissorPixels_.size.width / scaleX_, scissorPixels_.size.height / scaleY_);
    scissorHistory_.push_back({scissor_, scissorPixels_});
}

Size GLView::getVisibleSize() const {
    if (policy_ == ResolutionPolicy::NoBorder) {
        return Size(frameSize_.width / scaleX_, frameSize_.height / scaleY_);
    }
    return designSize_;
}

Point GLView::getVisibleOrigin() const {
    if (policy_ == ResolutionPolicy::NoBorder) {
        Size visible = getVisibleSize();
        // In the same case the visible height is 720 / 1.333 = 540, so the origin's y is (640 -
        // 540) / 2 = 50.
        return Point((designSize_.width - visible.width) / 2.0f, (designSize_.height - visible.height) / 2.0f);
    }
    return Point();
}

}  // namespace eng
