#pragma once
// Answers whether a tutorial step applies, from the player's tasks and from
// progress tags. Tutorial tasks have the ids 108001 to 108021; a task in state
// 2 is the current step. The tags live for the process (they are not saved).
namespace eng {
class Dictionary;
}

enum {
    GUIDE_TAG_ANY_ACTIVE = 1,
    GUIDE_TASK_FIRST = 108001,
    GUIDE_TASK_LAST = 108016,
    GUIDE_TAG_READ_BACK = 108020,  // the one tag that is read from the tags
    GUIDE_TASK_STATE_CURRENT = 2,
};

class cvGuideProcessChecker {
public:
    static cvGuideProcessChecker* GetInst();
    // Deletes the checker and its tags (tests).
    static void DeleteInst();

    // True when the step the tag guards does not apply:
    // - 108020: whether the tag has been added;
    // - without a logged-in player: true;
    // - 1: true while a task of 108001 to 108016 is in state 2 (the task
    //   list is walked in order; a null entry ends the walk with false);
    // - any other tag: true unless the player's task of that id is in state 2.
    bool IsCheckIfProcessFinish(int tag);
    // The gate of a screen's tutorial: true while the tutorial is under way
    // (tag 1) and the tutorial task `task` is its current step.
    bool IsGuideTaskCurrent(int task);
    // Enters the tag (again: it replaces the earlier entry).
    void AddProcessTag(int tag);
    void RemoveProcessTag(int tag);
    bool HasProcessTag(int tag) const;
    // Removes tag 1.
    void EndGuide();

    ~cvGuideProcessChecker();

private:
    cvGuideProcessChecker();

    eng::Dictionary* mProcessTags;
};
