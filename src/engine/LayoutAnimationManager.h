#pragma once
// The timelines of one layout file: named sequences with a duration and
// callbacks at given times, one of them possibly marked to play on its own
// when the file is read. A sequence runs as an action on the file's root node
// (so it pauses, resumes and stops with the node): each callback is called at
// its time, then, at the end, the delegate and the completion callback learn
// which sequence completed. Running a sequence stops the one running before.
// A sequence is also known by its id: its place among the file's timelines,
// from 0. Run by id, a sequence may tween into its first moment: it then waits
// the tween's seconds before its time 0 (our timelines keep no keyframes to
// blend), so its callbacks and its end come that much later.
// The reader makes the manager the root node's user object when the root has
// none; the manager does not retain the root.
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Selectors.h"

namespace eng {

class Node;

class LayoutAnimationDelegate {
public:
    virtual ~LayoutAnimationDelegate() = default;
    virtual void completedAnimationSequenceNamed(const char* name) = 0;
};

class LayoutAnimationManager : public Ref {
public:
    struct Callback {
        float time;
        Ref* target;  // not retained: the file's root node
        CallFuncNSelector selector;
        std::string name;
    };
    struct Timeline {
        std::string name;
        float duration;
        std::vector<Callback> callbacks;  // ordered by time
    };
    static constexpr int kActionTag = 0x4c41594f;  // tag of the running sequence's action

    static LayoutAnimationManager* create();

    void setRootNode(Node* root) { root_ = root; }
    Node* getRootNode() const { return root_; }
    void addTimeline(const Timeline& timeline);
    std::vector<std::string> getSequenceNames() const;
    const Timeline* getTimeline(const std::string& name) const;
    void setAutoPlaySequenceName(const std::string& name) { autoPlay_ = name; }
    const std::string& getAutoPlaySequenceName() const { return autoPlay_; }

    // False when there is no such sequence or no root node.
    bool runAnimationsForSequenceNamed(const std::string& name);
    // The same for the sequence of an id, after `tweenDuration` seconds (none when 0 or less).
    bool runAnimationsForSequenceIdTweenDuration(int sequenceId, float tweenDuration);
    // The name of the sequence running now; empty when none.
    const std::string& getRunningSequenceName() const { return running_; }

    void setDelegate(LayoutAnimationDelegate* delegate) { delegate_ = delegate; }
    LayoutAnimationDelegate* getDelegate() const { return delegate_; }
    // Called with no argument when a sequence completes; the target is not retained.
    void setAnimationCompletedCallback(Ref* target, CallFuncSelector selector) {
        completedTarget_ = target;
        completedSelector_ = selector;
    }

private:
    LayoutAnimationManager() = default;
    bool run(const Timeline* timeline, float tweenDuration);
    void sequenceCompleted(const std::string& name);

    Node* root_ = nullptr;
    std::vector<Timeline> timelines_;
    std::string autoPlay_;
    std::string running_;
    LayoutAnimationDelegate* delegate_ = nullptr;
    Ref* completedTarget_ = nullptr;
    CallFuncSelector completedSelector_ = nullptr;
};

}  // namespace eng
