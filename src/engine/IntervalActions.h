#pragma once
// The timed actions that change one property of their node: moves, rotation,
// scale, fades, and the delay that changes nothing.
//
// Each takes the node's value when it starts, so actions run one after the
// other continue from where the previous one left the node. Fades act on nodes
// with a colour and an opacity (RGBAProtocol) and do nothing on others.
#include <cstdint>

#include "engine/ActionInterval.h"
#include "engine/Point.h"

namespace eng {

class RGBAProtocol;

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float seconds);
    void update(float) override {}
};

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float seconds, const Point& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    MoveBy() = default;
    Point delta_;
    Point start_;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float seconds, const Point& position);
    void startWithTarget(Node* target) override;

private:
    Point end_;
};

class RotateBy : public ActionInterval {
public:
    // Degrees, clockwise like the node's rotation.
    static RotateBy* create(float seconds, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float angle_ = 0.0f;
    float start_ = 0.0f;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float seconds, float scale);
    static ScaleTo* create(float seconds, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float endX_ = 1.0f, endY_ = 1.0f;
    float startX_ = 1.0f, startY_ = 1.0f;
};

// Multiplies the node's scale by the factors over the time.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float seconds, float factor);
    static ScaleBy* create(float seconds, float factorX, float factorY);
    void startWithTarget(Node* target) override;

private:
    float factorX_ = 1.0f, factorY_ = 1.0f;
};

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float seconds, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    FadeTo() = default;
    uint8_t to_ = 255;
    uint8_t from_ = 255;
    RGBAProtocol* rgba_ = nullptr;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float seconds);
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float seconds);
};

}  // namespace eng
