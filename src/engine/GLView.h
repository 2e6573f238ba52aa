#pragma once
// The drawing surface: its frame size in pixels and the design resolution.
//
// With the no-border policy the design area is scaled by one factor, the
// larger of frame width / design width and frame height / design height, so
// it fills the frame and the overflow on one axis is cut off; the visible
// size is the frame size divided by that factor and the visible origin is
// centred in the design area. Show-all uses the smaller factor; exact-fit
// scales each axis on its own.
#include <vector>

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

    // Scissor state. Nothing is clipped headless; the state and every
    // rectangle set are recorded for tests. A rectangle in points maps to
    // frame-buffer pixels by the scale factors and the offset of the design
    // area in the frame (points = (pixels - offset) / scale and back).
    struct ScissorRecord {
        Rect points;
        Rect pixels;
    };
    bool isScissorEnabled() const { return scissorEnabled_; }
    void setScissorEnabled(bool enabled) { scissorEnabled_ = enabled; }
    void setScissorInPoints(float x, float y, float w, float h);
    // A rectangle straight in frame-buffer pixels.
    void setScissorInPixels(int x, int y, int w, int h);
    // The current rectangle, in points and in pixels.
    Rect getScissorRect() const { return scissor_; }
    Rect getScissorRectInPixels() const { return scissorPixels_; }
    // Every rectangle set since the last clear, in order.
    const std::vector<ScissorRecord>& getScissorHistory() const { return scissorHistory_; }
    void clearScissorHistory() { scissorHistory_.clear(); }

private:
    void recompute();

    Size frameSize_;
    Size designSize_;
    ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    Point frameOffset() const;

    bool scissorEnabled_ = false;
    Rect scissor_;
    Rect scissorPixels_;
    std::vector<ScissorRecord> scissorHistory_;
};

}  // namespace eng
