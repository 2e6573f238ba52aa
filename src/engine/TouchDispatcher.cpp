/*
 * Delivers touches to registered delegates by priority and remembers in each handler which touches
 * it claimed. A began event offers the touch down the list; later phases go only to handlers whose
 * claimed set holds it, and an end or a cancel takes the claim away. Three indexes describe the
 * same registrations and must change together: served_ holds the handlers in order, byDelegate_
 * leads from a delegate to its place, and byObject_ from an engine object to its delegate. Each
 * dispatch walks a snapshot, so callbacks may add or remove registrations meanwhile.
 */
#include "engine/TouchDispatcher.h"

#include "engine/Ref.h"
#include "engine/Touch.h"
#include "engine/TouchDelegate.h"

namespace eng {

// Runs when the last shared reference goes. During a dispatch that can be the snapshot's, so an
// engine object removed by a callback stays alive until the dispatch is over.
TouchDispatcher::Handler::~Handler() {
    if (object) object->release();
}

TouchDispatcher::~TouchDispatcher() { removeAllDelegates(); }

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches) {
    if (!delegate) return;
    // Finds the Ref part of a delegate that derives from both classes; its address may differ from
    // the delegate's, hence the separate index. Any other delegate gives null and is not kept
    // alive, so it must be removed before it is destroyed.
    Ref* object = dynamic_cast<Ref*>(delegate);
    if (object) object->retain();  // before removing an old registration that may hold the last reference
    erase(delegate);
    auto handler = std::make_shared<Handler>();
    handler->delegate = delegate;
    handler->object = object;
    handler->priority = priority;
    handler->swallows = swallowsTouches;
    // The growing number keeps places unique and breaks ties: two delegates of priority 0 get (0,
    // 0) and (0, 1), and a third of priority -1 gets (-1, 2) and is served before both.
    handler->order = nextOrder_++;
    const Place place(priority, handler->order);
    served_.emplace(place, std::move(handler));
    byDelegate_[delegate] = place;
    if (object) byObject_[object] = delegate;
}

// The pointer serves only as a key here and is not dereferenced; one that is not registered is
// ignored.
void TouchDispatcher::erase(const TouchDelegate* delegate) {
    auto at = byDelegate_.find(delegate);
    if (at == byDelegate_.end()) return;
    auto served = served_.find(at->second);
    byDelegate_.erase(at);
    if (served == served_.end()) return;
    // A dispatch in progress keeps its own reference to the handler. The
    // handler goes once the indexes are whole again: releasing its object may
    // run a destructor that removes other registrations.
    std::shared_ptr<Handler> gone = std::move(served->second);
    served_.erase(served);
    gone->removed = true;
    if (gone->object) byObject_.erase(gone->object);
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) { erase(delegate); }

void TouchDispatcher::removeDelegatesOf(const Ref* object) {
    if (!object) return;
    auto at = byObject_.find(object);
    if (at != byObject_.end()) erase(at->second);  // a delegate is registered once at most
}

void TouchDispatcher::removeAllDelegates() {
    // The handlers go after the indexes: releasing a delegate's object may
    // run a destructor that removes its registration again.
    std::map<Place, std::shared_ptr<Handler>> served;
    served.swap(served_);
    byDelegate_.clear();
    byObject_.clear();
    // A dispatch in progress still holds these handlers in its snapshot and skips them from now
    // on.
    for (auto& entry : served) entry.second->removed = true;
}

TouchDispatcher::Handler* TouchDispatcher::find(const TouchDelegate* delegate) const {
    auto at = byDelegate_.find(delegate);
    if (at == byDelegate_.end()) return nullptr;
    auto served = served_.find(at->second);
    return served == served_.end() ? nullptr : served->second.get();
}

bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const { return find(delegate) != nullptr; }

int TouchDispatcher::getPriority(const TouchDelegate* delegate) const {
    const Handler* h = find(delegate);
    return h ? h->priority : 0;
}

bool TouchDispatcher::swallowsTouches(const TouchDelegate* delegate) const {
    const Handler* h = find(delegate);
    return h ? h->swallows : false;
}

bool TouchDispatcher::setSwallowsTouches(const TouchDelegate* delegate, bool swallows) {
    Handler* h = find(delegate);
    if (!h) return false;
    h->swallows = swallows;
    return true;
}

std::vector<TouchDelegate*> TouchDispatcher::delegatesInOrder() const {
    std::vector<TouchDelegate*> out;
    out.reserve(served_.size());
    for (const auto& entry : served_) out.push_back(entry.second->delegate);
    return out;
}

std::vector<std::shared_ptr<TouchDispatcher::Handler>> TouchDispatcher::snapshot() const {
    std::vector<std::shared_ptr<Handler>> handlers;
    handlers.reserve(served_.size());
    for (const auto& entry : served_) handlers.push_back(entry.second);
    return handlers;
}

void TouchDispatcher::touchBegan(Touch* touch) {
    if (!enabled_ || !touch) return;
    // A callback may drop the last other reference to the touch, which is still needed for the
    // claims and the handlers that follow.
    touch->retain();
    const std::vector<std::shared_ptr<Handler>> handlers = snapshot();
    for (const auto& h : handlers) {
        if (h->removed) continue;
        if (h->delegate->onTouchBegan(touch)) {
            // A claimer that removed itself while claiming gets no more events,
            // but its claim still hides the touch from the handlers after it.
            if (!h->removed) h->claimed.insert(touch);
            // Read after the callback, so a delegate that changes its swallow flag while claiming
            // affects this very touch.
            if (h->swallows) break;
        }
    }
    touch->release();
}

void TouchDispatcher::dispatchClaimed(Touch* touch, Phase phase) {
    if (!enabled_ || !touch) return;
    touch->retain();
    const std::vector<std::shared_ptr<Handler>> handlers = snapshot();
    for (const auto& h : handlers) {
        if (h->removed || h->claimed.count(touch) == 0) continue;
        // Read before the callback, unlike in touchBegan: a change the delegate makes to its flag
        // inside it counts from the next event.
        bool swallows = h->swallows;
        // The claim goes before the callback runs, so a nested dispatch of the same touch does not
        // reach this handler again. The set holds plain pointers, and a claim left behind could
        // match a later touch at the same address.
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
