#pragma once
// Helpers of a scripted tutorial battle (nothing creates one): each finds the
// actor and gives the strategy's order; 0 when the actor is not found.
namespace ai {

class BattleEngine;

class BattleGuide {
public:
    static int AskPlayerDoRise(BattleEngine* engine, int uid);
    static int AskSupplierDoLost(BattleEngine* engine, int uid, int treasureId);
    static int AskActorDoGainStatusBonus(BattleEngine* engine, int uid, int kind, int bonusId);
    static void OutputBattleObjectLeaks() {}
};

}  // namespace ai
