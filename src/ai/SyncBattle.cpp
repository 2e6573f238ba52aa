/*
 * Reduces the battle's per-object logic to two reactions: a monster without health is asked to
 * die, and a spent treasure goes to the engine's trash.
 */
#include "ai/SyncBattle.h"

#include "ai/BattleEngine.h"
#include "ai/Monster.h"
#include "ai/Supplier.h"

namespace ai {

void SyncBattle::DoMonsterAI(Monster* monster) {
    if (!monster) return;
    if (CheckTheSoldierHasDied(monster) == 0 && monster->GetHealth() <= 0) AskSoldierDoDie(monster);
}

void SyncBattle::DoSupplierAI(Supplier* treasure) {
    if (treasure && GetEngine() && (treasure->IsExpired() || treasure->IsPicked())) GetEngine()->MoveObjectToTrash(treasure);
}

}  // namespace ai
