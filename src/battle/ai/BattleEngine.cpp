/*
 * Keeps the books of a battle: the loader fills the engine at the start, each update adds to the
 * elapsed time and the step list, and commands are stored in order of arrival. Loader and
 * notification are not deleted here.
 */
#include "battle/ai/BattleEngine.h"

#include "battle/ai/Loader.h"

namespace ai {

BattleEngine::BattleEngine(int identifier, int kind, Loader* loader, Notification* notification)
    : identifier_(identifier), kind_(kind), loader_(loader), notification_(notification) {}

BattleEngine::~BattleEngine() = default;

int BattleEngine::Initialize() {
    if (!loader_) return 0;
    return loader_->Load(*this) ? 1 : 0;
}

void BattleEngine::Update(int ms) {
    elapsedMs_ += ms;
    steps_.push_back(ms);
}

void BattleEngine::RegisterBattleCommand(const Command& command) { commands_.push_back(command); }

bool BattleEngine::ReserveSoldierToJoinTheBattle(int uid, int kind) {
    (void)uid;
    (void)kind;
    return false;
}

}  // namespace ai
