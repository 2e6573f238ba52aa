#pragma once
// A marquee: a node that clips its children to a band and lets each added
// text label run across it once, right to left (or bottom to top), then
// removes it. Labels added in quick succession run at the same time.
//
// The band's size is kept in points; its scissor rectangle is kept in
// frame-buffer pixels (its lower-left corner in world space times the GL
// view's scale factors) and is worked out again whenever the node moves,
// changes its anchor or size, or enters the scene.
#include <string>

#include "engine/Node.h"

enum MoveDir { MOVE_DIR_RIGHT_TO_LEFT = 0, MOVE_DIR_BOTTOM_TO_TOP = 1 };

class TrottingHorseLampLabel : public eng::Node {
public:
    static constexpr float kDefaultRunTime = 10.0f;

    static TrottingHorseLampLabel* create();
    ~TrottingHorseLampLabel() override;
    bool init() override { return true; }
    void update(float dt) override;

    void setPosition(const eng::Point& position) override;
    using eng::Node::setPosition;
    void setAnchorPoint(const eng::Point& anchor) override;
    void setContentSize(const eng::Size& size) override;
    void onEnter() override;
    void onExit() override;
    void draw() override {}
    // Draws the labels with the scissor test on the band.
    void visit() override;

    // One running label of the text (direction 0 right to left, 1 bottom to
    // top; any other does nothing).
    void AddInformation(const std::string& text, const std::string& font, float size, float width, float height,
                        int direction);
    // Joins the running scene at that z-order, once.
    void ShowInCurrentScene(int zOrder);
    // Leaves its parent without clean-up.
    void HideFromParent();
    void ResetScissorRect();

    void SetClipSize(int width, int height) {
        mClipWidth = width;
        mClipHeight = height;
        ResetScissorRect();
    }
    int GetClipWidth() const { return mClipWidth; }
    int GetClipHeight() const { return mClipHeight; }
    void SetRunTime(float seconds) { mRunTime = seconds; }
    float GetRunTime() const { return mRunTime; }
    bool IsShown() const { return mShown; }
    int GetScissorX() const { return mScissorX; }
    int GetScissorY() const { return mScissorY; }
    int GetScissorWidth() const { return mScissorWidth; }
    int GetScissorHeight() const { return mScissorHeight; }

protected:
    TrottingHorseLampLabel();

    int mClipWidth;
    int mClipHeight;
    MoveDir mDirection = MOVE_DIR_RIGHT_TO_LEFT;
    int mScissorX = 0;
    int mScissorY = 0;
    int mScissorWidth = 0;
    int mScissorHeight = 0;
    bool mShown = false;
    float mRunTime = kDefaultRunTime;
};
