#pragma once
// Controls: layers that send control events to target selectors. A handler
// takes the sender and the event (ControlSelector). Targets are not retained.
//
// ControlButton events, for a touch that began inside the button while it is
// enabled and visible with all its ancestors: TouchDown when it begins;
// DragInside / DragOutside while it moves, with DragEnter / DragExit when it
// crosses the edge; TouchUpInside or TouchUpOutside when it ends; TouchCancel
// when it is cancelled. The button is highlighted while the touch is inside.
// Controls are touch-enabled, swallowing, at the menu's default priority.
#include <string>
#include <vector>

#include "engine/Layer.h"
#include "engine/RGBAProtocol.h"
#include "engine/Selectors.h"

namespace eng {

class Label;
class NineSliceSprite;

enum ControlEvent : unsigned int {
    kControlEventTouchDown = 1u << 0,
    kControlEventTouchDragInside = 1u << 1,
    kControlEventTouchDragOutside = 1u << 2,
    kControlEventTouchDragEnter = 1u << 3,
    kControlEventTouchDragExit = 1u << 4,
    kControlEventTouchUpInside = 1u << 5,
    kControlEventTouchUpOutside = 1u << 6,
    kControlEventTouchCancel = 1u << 7,
    kControlEventValueChanged = 1u << 8,
};

class Control : public Layer, public RGBAProtocol {
public:
    bool init() override;

    void addTargetWithActionForControlEvents(Ref* target, ControlSelector action, unsigned int events);
    void removeTargetWithActionForControlEvents(Ref* target, ControlSelector action, unsigned int events);
    // Calls, for each event bit, the handlers registered for it, in order.
    void sendActionsForControlEvents(unsigned int events);

    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    virtual void setHighlighted(bool highlighted) { highlighted_ = highlighted; }
    bool isHighlighted() const { return highlighted_; }
    // The touch is inside the control's content rectangle.
    bool isTouchInside(Touch* touch) const;

    void setColor(const Color3B& color) override { color_ = color; }
    const Color3B& getColor() const override { return color_; }
    void setOpacity(uint8_t opacity) override { opacity_ = opacity; }
    uint8_t getOpacity() const override { return opacity_; }

protected:
    Control() = default;

    struct Handler {
        Ref* target;
        ControlSelector action;
        unsigned int events;
    };
    std::vector<Handler> handlers_;
    bool enabled_ = true;
    bool highlighted_ = false;
    Color3B color_ = Color3B::white();
    uint8_t opacity_ = 255;
};

class ControlButton : public Control {
public:
    static ControlButton* create();
    // A button with a title label and, when given, a nine-slice background.
    static ControlButton* create(const std::string& title, const std::string& fontName, float fontSize,
                                 NineSliceSprite* background = nullptr);
    bool init() override;

    void setTitle(const std::string& title);
    const std::string& getTitle() const;
    Label* getTitleLabel() const { return titleLabel_; }
    void setBackgroundSprite(NineSliceSprite* background);
    NineSliceSprite* getBackgroundSprite() const { return background_; }
    // The button's size; the background is stretched to it.
    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return contentSize_; }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

private:
    ControlButton() = default;
    void placeChildren();

    Label* titleLabel_ = nullptr;            // a child
    NineSliceSprite* background_ = nullptr;  // a child
    bool tracking_ = false;
    bool inside_ = false;
};

}  // namespace eng
