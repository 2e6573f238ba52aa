/*
 * Decides whether a tutorial step applies from two sources: the logged-in player's tasks, looked
 * up again on every query, and a dictionary of integer tags held by a lazily created singleton.
 * IsCheckIfProcessFinish routes a tag to one source or the other, and IsGuideTaskCurrent combines
 * two such queries. Task state is read but not changed here.
 */
#include "ui/cvGuideProcessChecker.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Integer.h"
#include "state/entity/kxPlayer.h"
#include "state/entity/kxTask.h"
#include "state/mgr/kxActorMgr.h"

namespace {
cvGuideProcessChecker* g_checker = nullptr;
}

cvGuideProcessChecker* cvGuideProcessChecker::GetInst() {
    if (!g_checker) g_checker = new cvGuideProcessChecker;
    return g_checker;
}

void cvGuideProcessChecker::DeleteInst() {
    delete g_checker;
    g_checker = nullptr;
}

// The retain pairs with the release in the destructor, so the dictionary lives exactly as long as
// the checker needs it.
cvGuideProcessChecker::cvGuideProcessChecker() : mProcessTags(eng::Dictionary::create()) { mProcessTags->retain(); }

cvGuideProcessChecker::~cvGuideProcessChecker() { eng::releaseAndClear(mProcessTags); }

bool cvGuideProcessChecker::IsCheckIfProcessFinish(int tag) {
    if (tag == GUIDE_TAG_READ_BACK) return HasProcessTag(tag);
    kxPlayer* player = kxActorMgr::HasInst() ? kxActorMgr::GetInst()->getOwnerPlayer() : nullptr;
    if (!player) return true;
    if (tag == GUIDE_TAG_ANY_ACTIVE) {
        eng::Array* tasks = player->getTaskList();
        if (!tasks) return false;
        for (eng::Ref* entry : *tasks) {
            auto* task = dynamic_cast<kxTask*>(entry);
            if (!task) return false;
            if (task->getTaskId() >= GUIDE_TASK_FIRST && task->getTaskId() <= GUIDE_TASK_LAST &&
                task->getTaskState() == GUIDE_TASK_STATE_CURRENT) {
                return true;
            }
        }
        return false;
    }
    kxTask* task = player->GetTaskById(tag);
    return !task || task->getTaskState() != GUIDE_TASK_STATE_CURRENT;
}

bool cvGuideProcessChecker::IsGuideTaskCurrent(int task) {
    // Without a player both queries answer true, so the negated second one keeps the gate shut.
    // With task 108005 in state 2, the first gives true and the second false, and the gate opens.
    return IsCheckIfProcessFinish(GUIDE_TAG_ANY_ACTIVE) && !IsCheckIfProcessFinish(task);
}

// The stored 0 carries no meaning: HasProcessTag tests for the key alone.
void cvGuideProcessChecker::AddProcessTag(int tag) { mProcessTags->setObject(eng::Integer::create(0), tag); }

void cvGuideProcessChecker::RemoveProcessTag(int tag) { mProcessTags->removeObjectForKey(static_cast<long long>(tag)); }

bool cvGuideProcessChecker::HasProcessTag(int tag) const {
    return mProcessTags->objectForKey(static_cast<long long>(tag)) != nullptr;
}

void cvGuideProcessChecker::EndGuide() { RemoveProcessTag(GUIDE_TAG_ANY_ACTIVE); }
