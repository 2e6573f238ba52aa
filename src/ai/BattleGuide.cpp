/*
 * Turns a uid into an actor of the engine's troops, hands the order to the engine's battle and
 * passes its answer back. The engine and its battle are checked before the lookup, so a null
 * engine or one without a battle also answers 0.
 */
#include "ai/BattleGuide.h"

#include "ai/Battle.h"
#include "ai/BattleEngine.h"
#include "ai/Player.h"

namespace ai {

int BattleGuide::AskPlayerDoRise(BattleEngine* engine, int uid) {
    if (!engine || !engine->GetBattle()) return 0;
    // The cast gives null both for an unknown uid and for an actor that is not a Player, so one
    // test covers both.
    Player* player = dynamic_cast<Player*>(engine->FindActorFromTroopByUid(uid, kObjectPlayer));
    if (!player) return 0;
    return engine->GetBattle()->AskPlayerDoRise(player);
}

int BattleGuide::AskSupplierDoLost(BattleEngine* engine, int uid, int treasureId) {
    if (!engine || !engine->GetBattle()) return 0;
    Actor* actor = engine->FindActorFromTroopByUid(uid, kObjectMonster);
    if (!actor) return 0;
    return engine->GetBattle()->AskSoldierDoLostSupplier(actor, treasureId);
}

int BattleGuide::AskActorDoGainStatusBonus(BattleEngine* engine, int uid, int kind, int bonusId) {
    if (!engine || !engine->GetBattle()) return 0;
    Actor* actor = engine->FindActorFromTroopByUid(uid, kind);
    if (!actor) return 0;
    return engine->GetBattle()->AskSoldierDoGainStatusBonus(actor, bonusId);
}

}  // namespace ai
