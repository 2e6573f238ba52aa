#include "engine/TouchDispatcher.h"

#include <algorithm>

#include "engine/Ref.h"
#include "engine/Touch.h"
#include "engine/TouchDelegate.h"

namespace eng {

TouchDispatcher::Handler::~Handler() {
    if (object) object->release();
}

TouchDispatcher::~TouchDispatcher() { removeAllDelegates(); }

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches) {
    if (!delegate) return;
    Ref* object = dynamic_cast<Ref*>(delegate);
    if (object) object->retain();  // before removing an old registration that may hold the last reference
    removeDelegate(delegate);
    auto handler = std::make_shared<Handler>();
    handler->delegate = delegate;
    handler->object = object;
    handler->priority = priority;
    handler->swallows = swallowsTouches;
    handler->order = nextOrder_++;
    auto pos = std::upper_bound(handlers_.begin(), handlers_.end(), priority,
                                [](int p, const std::shared_ptr<Handler>& h) { return p < h->priority; });
    handlers_.insert(pos, handler);
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
        if ((*it)->delegate == delegate) {
            (*it)->removed = true;
            handlers_.erase(it);  // a dispatch in progress keeps its own reference to the handler
            return;
        }
    }
}

void TouchDispatcher::removeDelegatesOf(const Ref* object) {
    if (!object) return;
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
        if ((*it)->object == object) {
            (*it)->removed = true;
            handlers_.erase(it);  // a delegate is registered once at most
            return;
        }
    }
}

void TouchDispatcher::removeAllDelegates() {
    for (auto& h : handlers_) h->removed = true;
    handlers_.clear();
}

bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const {
    for (const auto& h : handlers_) {
        if (h->delegate == delegate) return true;
    }
    return false;
}

int TouchDispatcher::getPriority(const TouchDelegate* delegate) const {
    for (const auto& h : handlers_) {
        if (h->delegate == delegate) return h->priority;
    }
    return 0;
}

bool TouchDispatcher::swallowsTouches(const TouchDelegate* delegate) const {
    for (const auto& h : handlers_) {
        if (h->delegate == delegate) return h->swallows;
    }
    return false;
}

bool TouchDispatcher::setSwallowsTouches(const TouchDelegate* delegate, bool swallows) {
    for (auto& h : handlers_) {
        if (h->delegate == delegate) {
            h->swallows = swallows;
            return true;
        }
    }
    return false;
}

std::vector<TouchDelegate*> TouchDispatcher::delegatesInOrder() const {
    std::vector<TouchDelegate*> out;
    for (const auto& h : handlers_) out.push_back(h->delegate);
    return out;
}

void TouchDispatcher::touchBegan(Touch* touch) {
    if (!enabled_ || !touch) return;
    touch->retain();
    std::vector<std::shared_ptr<Handler>> snapshot = handlers_;
    for (const auto& h : snapshot) {
        if (h->removed) continue;
        if (h->delegate->onTouchBegan(touch)) {
            // A claimer that removed itself while claiming gets no more events,
            // but its claim still hides the touch from the handlers after it.
            if (!h->removed) h->claimed.insert(touch);
            if (h->swallows) break;
        }
    }
    touch->release();
}

void TouchDispatcher::dispatchClaimed(Touch* touch, Phase phase) {
    if (!enabled_ || !touch) return;
    touch->retain();
    std::vector<std::shared_ptr<Handler>> snapshot = handlers_;
    for (const auto& h : snapshot) {
        if (h->removed || h->claimed.count(touch) == 0) continue;
        bool swallows = h->swallows;
        if (phase != Phase::Moved) h->claimed.erase(touch);
        switch (phase) {
            case Phase::Moved: h->delegate->onTouchMoved(touch); break;
            case Phase::Ended: h->delegate->onTouchEnded(touch); break;
            case Phase::Cancelled: h->delegate->onTouchCancelled(touch); break;
        }
        if (swallows) break;
    }
    touch->release();
}

void TouchDispatcher::touchMoved(Touch* touch) { dispatchClaimed(touch, Phase::Moved); }
void TouchDispatcher::touchEnded(Touch* touch) { dispatchClaimed(touch, Phase::Ended); }
void TouchDispatcher::touchCancelled(Touch* touch) { dispatchClaimed(touch, Phase::Cancelled); }

}  // namespace eng
