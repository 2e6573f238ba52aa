#pragma once
// What an order asks of an actor; each type becomes one state.
namespace ai {

enum CommandType {
    kCommandNone = 0,             // nothing
    kCommandStand = 1,            // stand state for `time` ms
    kCommandPatrol = 2,           // patrol state along `points`
    kCommandMove = 3,             // move state along `points`
    kCommandChase = 4,            // chase state along `points`
    kCommandBack = 5,             // back state along `points`
    kCommandCastSpell = 6,        // attack state with the actor's skill `skillId`
    kCommandDodge = 7,            // dodge state with the dodge skill
    kCommandUnderAttack = 8,      // strike state: damage `valueB`, `hitKind`
    kCommandDie = 9,              // die state of 800 ms
    kCommandRise = 10,            // rise state with the rise skill
    kCommandLostTreasure = 11,    // drops treasure `skillId` with key `valueB`
    kCommandPickUpTreasure = 12,  // picks the treasure of key `valueB`
    kCommandGainStatusBonus = 13, // takes buff `valueB`
};

}  // namespace ai
