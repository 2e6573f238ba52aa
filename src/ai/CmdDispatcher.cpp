/*
 * Holds heap copies of orders from Register until Update hands each to its actor's inbox and
 * deletes it.
 */
#include "ai/CmdDispatcher.h"

#include "ai/Actor.h"
#include "ai/BattleEngine.h"
#include "ai/Command.h"
#include "ai/Player.h"

namespace ai {

CmdDispatcher::~CmdDispatcher() {
    for (Command* command : queue_) delete command;
}

int CmdDispatcher::Register(const Command& command) {
    ++counter_;
    // The number goes in here because the assignment leaves the sequence alone.
    Command* stored = new Command(counter_);
    *stored = command;
    queue_.push_back(stored);
    return 1;
}

void CmdDispatcher::Update(int) {
    while (!queue_.empty()) {
        Command* command = queue_.front();
        // Popped before delivery, so an order registered meanwhile joins the back and still goes
        // out in this loop.
        queue_.pop_front();
        Actor* actor = engine_ ? engine_->FindActorFromTroopByUid(command->uid, command->kind) : nullptr;
        if (actor) {
            actor->PushMessage(*command);
        } else if (engine_) {
            engine_->AlertMessageNotify(2, "CmdDispatcher Can not find actor by uid");
        }
        delete command;
    }
}

bool CmdDispatcher::HasCommandFor(const Player& player) const {
    for (const Command* command : queue_) {
        if (command->uid == player.GetUid()) return true;
    }
    return false;
}

}  // namespace ai
