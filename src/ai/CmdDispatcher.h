#pragma once
// The engine's order queue: orders registered during a step are numbered 1,
// 2, 3 ... and delivered, oldest first, to their actors' inboxes at the next
// engine step, before any actor steps.
#include <cstddef>
#include <deque>

namespace ai {

class BattleEngine;
class Command;
class Player;

class CmdDispatcher {
public:
    explicit CmdDispatcher(BattleEngine* engine) : engine_(engine) {}
    // Deletes the orders still queued.
    ~CmdDispatcher();
    CmdDispatcher(const CmdDispatcher&) = delete;
    CmdDispatcher& operator=(const CmdDispatcher&) = delete;

    // Stores a numbered copy at the back of the queue; 1.
    int Register(const Command& command);
    // Delivers every queued order; an order for an actor in no troop is
    // dropped with a level-2 alert. The time is not used.
    void Update(int ms);
    // Some queued order is for the player's uid.
    bool HasCommandFor(const Player& player) const;
    size_t GetQueuedCount() const { return queue_.size(); }

private:
    int counter_ = 0;
    std::deque<Command*> queue_;
    BattleEngine* engine_;
};

}  // namespace ai
