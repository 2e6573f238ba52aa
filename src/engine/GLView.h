#pragma once
// The drawing surface: its frame size in pixels and the design resolution.
//
// With the no-border policy the design area is scaled by one factor, the
// larger of frame width / design width and frame height / design height, so
// it fills the frame and the overflow on one axis is cut off; the visible
// size is the frame size divided by that factor and the visible origin is
// centred in the design area. Show-all uses the smaller factor; exact-fit
// scales each axis on its own.
#include "engine/Point.h"
#include "engine/Rect.h"
#include "engine/Size.h"

namespace eng {

enum class ResolutionPolicy { ExactFit, NoBorder, ShowAll };

class GLView {
public:
    explicit GLView(const Size& frameSize = Size(1280, 720)) : frameSize_(frameSize), designSize_(frameSize) {}

    const Size& getFrameSize() const { return frameSize_; }
    void setFrameSize(const Size& size);
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    Size getVisibleSize() const;
    Point getVisibleOrigin() const;

    // Scissor state, recorded for tests (rectangles in points).
    bool isScissorEnabled() const { return scissorEnabled_; }
    void setScissorEnabled(bool enabled) { scissorEnabled_ = enabled; }
    void setScissorInPoints(float x, float y, float w, float h) { scissor_ = Rect(x, y, w, h); }
    Rect getScissorRect() const { return scissor_; }

private:
    void recompute();

    Size frameSize_;
    Size designSize_;
    ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    bool scissorEnabled_ = false;
    Rect scissor_;
};

}  // namespace eng
