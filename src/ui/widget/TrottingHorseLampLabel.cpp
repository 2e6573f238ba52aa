/*
 * Moves text labels across a clipped band and draws them under a scissor rectangle. The setters
 * and onEnter feed ResetScissorRect, which caches the rectangle in pixels, and visit applies that
 * cache around the drawing of the children. AddInformation gives a label its own move-and-remove
 * action, so no list of running labels is kept here. ShowInCurrentScene and HideFromParent attach
 * and detach the node, with mShown guarding against a second attach.
 */
#include "ui/widget/TrottingHorseLampLabel.h"

#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Scene.h"

TrottingHorseLampLabel::TrottingHorseLampLabel() {
    eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    // Until SetClipSize is called, the band is as large as the visible area.
    mClipWidth = static_cast<int>(visible.width);
    mClipHeight = static_cast<int>(visible.height);
}

TrottingHorseLampLabel* TrottingHorseLampLabel::create() {
    TrottingHorseLampLabel* label = new TrottingHorseLampLabel;
    if (!label->init()) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

TrottingHorseLampLabel::~TrottingHorseLampLabel() = default;

void TrottingHorseLampLabel::update(float dt) { eng::Node::update(dt); }

void TrottingHorseLampLabel::setPosition(const eng::Point& position) {
    eng::Node::setPosition(position);
    ResetScissorRect();
}

void TrottingHorseLampLabel::setAnchorPoint(const eng::Point& anchor) {
    eng::Node::setAnchorPoint(anchor);
    ResetScissorRect();
}

void TrottingHorseLampLabel::setContentSize(const eng::Size& size) {
    eng::Node::setContentSize(size);
    ResetScissorRect();
}

void TrottingHorseLampLabel::onEnter() {
    eng::Node::onEnter();
    // Runs again on entry because the parent, and with it the world position, may have changed
    // since the last setter call.
    ResetScissorRect();
    scheduleUpdate();
}

void TrottingHorseLampLabel::onExit() {
    // Cleared however the node leaves the scene, so that ShowInCurrentScene can add it again.
    mShown = false;
    eng::Node::onExit();
}

void TrottingHorseLampLabel::ResetScissorRect() {
    eng::GLView* glView = eng::Director::getInstance()->getOpenGLView();
    if (!glView) return;
    // The content size only helps to find the corner; the band's extent comes from the clip size.
    // Position (100, 50), anchor 0.5 and size 40 x 20 give corner (80, 40); under an unshifted
    // parent and a scale of 2 that is pixel (160, 80), and a clip width of 200 becomes 400.
    eng::Point corner(position_.x - anchorPoint_.x * contentSize_.width,
                      position_.y - anchorPoint_.y * contentSize_.height);
    if (parent_) corner = parent_->convertToWorldSpace(corner);
    float sx = glView->getScaleX();
    float sy = glView->getScaleY();
    mScissorX = static_cast<int>(corner.x * sx);
    mScissorY = static_cast<int>(corner.y * sy);
    mScissorWidth = static_cast<int>(static_cast<float>(mClipWidth) * sx);
    mScissorHeight = static_cast<int>(static_cast<float>(mClipHeight) * sy);
}

void TrottingHorseLampLabel::visit() {
    eng::GLView* glView = eng::Director::getInstance()->getOpenGLView();
    glView->setScissorEnabled(true);
    glView->setScissorInPixels(mScissorX, mScissorY, mScissorWidth, mScissorHeight);
    eng::Node::visit();
    // Switched off after the children are drawn, or nodes drawn later would be clipped to this
    // band too.
    glView->setScissorEnabled(false);
}

void TrottingHorseLampLabel::AddInformation(const std::string& text, const std::string& font, float size, float width,
                                            float height, int direction) {
    float clipWidth = static_cast<float>(mClipWidth);
    float clipHeight = static_cast<float>(mClipHeight);
    eng::Label* label = nullptr;
    eng::Point end;
    if (direction == MOVE_DIR_RIGHT_TO_LEFT) {
        label = eng::Label::create(text, font, size, eng::Size(width, height), eng::TextHAlignment::Left,
                                   eng::TextVAlignment::Center);
        label->setPosition(clipWidth, clipHeight / 2.0f);
        // The run time is fixed, so speed follows distance: a clip width of 400 and a label width
        // of 200 make 600 points, or 60 per second over 10 s. A wider label moves faster.
        end = eng::Point(-width, clipHeight / 2.0f);
    } else if (direction == MOVE_DIR_BOTTOM_TO_TOP) {
        label = eng::Label::create(text, font, size, eng::Size(width, height), eng::TextHAlignment::Left,
                                   eng::TextVAlignment::Top);
        label->setColor(eng::Color3B(255, 0, 0));
        label->setPosition(0.0f, 0.0f);
        end = eng::Point(0.0f, 2.0f * clipHeight);
    } else {
        return;
    }
    mDirection = static_cast<MoveDir>(direction);
    addChild(label);
    // mRunTime is read here, so a later SetRunTime leaves labels already running as they are.
    label->runAction(eng::Sequence::create({eng::MoveTo::create(mRunTime, end), eng::RemoveSelf::create()}));
}

void TrottingHorseLampLabel::ShowInCurrentScene(int zOrder) {
    if (mShown) return;
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene) return;
    scene->addChild(this, zOrder);
    mShown = true;
}

void TrottingHorseLampLabel::HideFromParent() {
    // Without clean-up the actions are kept, so labels can resume when the node is shown again.
    // The parent's reference is given up, so a caller who wants to reuse the node needs one of its
    // own.
    if (parent_) removeFromParentAndCleanup(false);
}
