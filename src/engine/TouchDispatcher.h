#pragma once
// Routes touches to targeted delegates.
//
// Rules: delegates are served in ascending priority value (a lower value comes
// first); equal priorities are served in registration order. A delegate that
// claims a touch in `onTouchBegan` receives its moved, ended and cancelled
// events; a claimer that swallows hides the touch from the delegates after it
// (also when it removed itself while claiming).
// Delegates may be added or removed while a touch is being dispatched: a removed
// delegate receives nothing more, an added one takes part from the next event.
// Registering a delegate again replaces its earlier registration (it then counts
// as registered last). Delegates that are engine objects are retained while registered.
// A node's registration lasts while it is in the running scene: when it leaves
// (onExit), the node takes it out (removeDelegatesOf), whoever registered it.
// Adding, removing and looking a delegate up take logarithmic time at most,
// however many are registered; only a touch visits them all.
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace eng {

class Ref;
class Touch;
class TouchDelegate;

class TouchDispatcher {
public:
    TouchDispatcher() = default;
    ~TouchDispatcher();

    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    void removeDelegate(TouchDelegate* delegate);
    // Removes the registration of the delegate that is this engine object, if any.
    void removeDelegatesOf(const Ref* object);
    void removeAllDelegates();
    bool isRegistered(const TouchDelegate* delegate) const;
    int getPriority(const TouchDelegate* delegate) const;  // 0 when not registered
    bool swallowsTouches(const TouchDelegate* delegate) const;
    // Changes the swallow flag of a registered delegate; false when it is not registered.
    bool setSwallowsTouches(const TouchDelegate* delegate, bool swallows);
    size_t delegateCount() const { return served_.size(); }
    // The registered delegates in the order they are served.
    std::vector<TouchDelegate*> delegatesInOrder() const;

    bool isDispatchEvents() const { return enabled_; }
    void setDispatchEvents(bool enabled) { enabled_ = enabled; }

    void touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch);
    void touchCancelled(Touch* touch);

private:
    struct Handler {
        TouchDelegate* delegate;
        Ref* object;  // the delegate as an engine object, retained; null for other delegates
        int priority;
        bool swallows;
        unsigned long long order;
        bool removed = false;
        std::set<Touch*> claimed;
        ~Handler();
    };
    enum class Phase { Moved, Ended, Cancelled };
    void dispatchClaimed(Touch* touch, Phase phase);
    // The registered handlers in the order they are served, for one dispatch.
    std::vector<std::shared_ptr<Handler>> snapshot() const;
    Handler* find(const TouchDelegate* delegate) const;
    // Takes the handler out of every index and marks it removed.
    void erase(const TouchDelegate* delegate);

    // Served by (priority, registration order): lower priorities first,
    // equal ones in the order they were registered.
    using Place = std::pair<int, unsigned long long>;
    std::map<Place, std::shared_ptr<Handler>> served_;
    std::unordered_map<const TouchDelegate*, Place> byDelegate_;
    std::unordered_map<const Ref*, const TouchDelegate*> byObject_;
    unsigned long long nextOrder_ = 0;
    bool enabled_ = true;
};

}  // namespace eng
