/*
 * Keeps a list of targets and selectors with event masks, and calls the matching ones when a
 * control reports events. The button turns a touch into such events: an accepted begin sets the
 * tracking flag, a move compares the new position with the last one to find edge crossings, and an
 * end or cancel clears the flag before it sends the closing event. Moves, ends and cancels are
 * ignored unless a begin was accepted first. Changes of title, background or preferred size finish
 * in one shared layout step.
 */
#include "engine/Control.h"

#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/NineSliceSprite.h"
#include "engine/Touch.h"

namespace eng {

bool Control::init() {
    if (!Layer::init()) return false;
    ignoreAnchorPointForPosition_ = false;
    anchorPoint_ = Point(0.5f, 0.5f);
    // The default size also means "not sized yet": the button takes its size from a title or
    // background set while this value still stands.
    setContentSize(Size());
    touchPriority_ = Menu::kDefaultTouchPriority;
    swallowsTouches_ = true;
    touchEnabled_ = true;
    return true;
}

void Control::addTargetWithActionForControlEvents(Ref* target, ControlSelector action, unsigned int events) {
    if (!action || events == 0) return;
    // Entries are not merged, so a pair registered twice for an event is called twice.
    handlers_.push_back(Handler{target, action, events});
}

void Control::removeTargetWithActionForControlEvents(Ref* target, ControlSelector action, unsigned int events) {
    for (auto it = handlers_.begin(); it != handlers_.end();) {
        // A null action matches all the target's handlers, whatever their selector.
        if (it->target == target && (!action || it->action == action)) {
            // Only the given bits go: a mask of 33 (TouchDown and TouchUpInside) less 32 leaves 1
            // and the entry stays; it is erased once no bit is left.
            it->events &= ~events;
            if (it->events == 0) {
                it = handlers_.erase(it);
                continue;
            }
        }
        ++it;
    }
}

void Control::sendActionsForControlEvents(unsigned int events) {
    // A handler may drop the last outside reference to this control, so it holds itself until the
    // loop is done.
    retain();
    // Bits go out one at a time from the lowest: 10 (DragInside and DragEnter) calls handlers for
    // 2, then for 8. The test for 0 ends the loop when the shift runs off the top bit.
    for (unsigned int bit = 1; bit != 0 && bit <= events; bit <<= 1) {
        if ((events & bit) == 0) continue;
        // Handlers may add or remove registrations while they run. The copy keeps this iteration
        // valid, and such changes count from the next bit on.
        std::vector<Handler> snapshot = handlers_;
        for (const Handler& h : snapshot) {
            if ((h.events & bit) && h.target) (h.target->*h.action)(this, bit);
        }
    }
    release();
}

bool Control::isTouchInside(Touch* touch) const {
    if (!touch) return false;
    Point local = convertToNodeSpace(touch->getLocation());
    return Rect(0, 0, contentSize_.width, contentSize_.height).containsPoint(local);
}

ControlButton* ControlButton::create() {
    ControlButton* b = new ControlButton;
    if (!b->init()) {
        delete b;
        return nullptr;
    }
    b->autorelease();
    return b;
}

ControlButton* ControlButton::create(const std::string& title, const std::string& fontName, float fontSize,
                                     NineSliceSprite* background) {
    ControlButton* b = create();
    if (!b) return nullptr;
    // The font comes before the title because setTitle may size the button from the label.
    b->titleLabel_->setFontName(fontName);
    b->titleLabel_->setFontSize(fontSize);
    b->setTitle(title);
    if (background) b->setBackgroundSprite(background);
    return b;
}

bool ControlButton::init() {
    if (!Control::init()) return false;
    titleLabel_ = Label::create();
    addChild(titleLabel_, 1);
    return true;
}

void ControlButton::setTitle(const std::string& title) {
    titleLabel_->setString(title);
    // Only an unsized button without a background takes the label's size; a later, longer title
    // does not widen it.
    if (!background_ && contentSize_ == Size()) setContentSize(titleLabel_->getContentSize());
    placeChildren();
}

const std::string& ControlButton::getTitle() const { return titleLabel_->getString(); }

void ControlButton::setBackgroundSprite(NineSliceSprite* background) {
    if (background_) removeChild(background_, true);
    background_ = background;
    if (background_) {
        addChild(background_, 0);
        if (contentSize_ == Size()) setContentSize(background_->getOriginalSize());
    }
    placeChildren();
}

void ControlButton::setPreferredSize(const Size& size) {
    setContentSize(size);
    placeChildren();
}

void ControlButton::placeChildren() {
    Point centre(contentSize_.width / 2.0f, contentSize_.height / 2.0f);
    titleLabel_->setPosition(centre);
    if (background_) {
        background_->setPreferredSize(contentSize_);
        background_->setPosition(centre);
    }
}

bool ControlButton::onTouchBegan(Touch* touch) {
    // While one touch is tracked a second is refused, so the two flags describe a single touch.
    if (tracking_ || !enabled_ || !isVisibleInTree() || !isTouchInside(touch)) return false;
    tracking_ = true;
    inside_ = true;
    setHighlighted(true);
    sendActionsForControlEvents(kControlEventTouchDown);
    return true;
}

void ControlButton::onTouchMoved(Touch* touch) {
    if (!tracking_) return;
    bool inside = isTouchInside(touch);
    unsigned int events = inside ? kControlEventTouchDragInside : kControlEventTouchDragOutside;
    if (inside && !inside_) events |= kControlEventTouchDragEnter;
    if (!inside && inside_) events |= kControlEventTouchDragExit;
    inside_ = inside;
    setHighlighted(inside);
    sendActionsForControlEvents(events);
}

void ControlButton::onTouchEnded(Touch* touch) {
    if (!tracking_) return;
    // State is reset before the handlers run, and no member is used after the send, since a
    // handler may let go of the button.
    tracking_ = false;
    setHighlighted(false);
    sendActionsForControlEvents(isTouchInside(touch) ? kControlEventTouchUpInside : kControlEventTouchUpOutside);
}

void ControlButton::onTouchCancelled(Touch*) {
    if (!tracking_) return;
    tracking_ = false;
    setHighlighted(false);
    sendActionsForControlEvents(kControlEventTouchCancel);
}

}  // namespace eng
