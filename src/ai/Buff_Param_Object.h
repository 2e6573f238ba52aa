#pragma once
// The record through which the battle asks an actor's buffs a question (is it
// petrified, how much does a shield absorb) and hands them a hit.
namespace ai {
class Actor;
}

struct Buff_Param_Object {
    // What the asking code is doing: 2 the actor is being struck, 3 a sputter,
    // 4 a counter-attack, 5 a shield question, 6 a heal asking for its bonus.
    int code = 0;
    bool result = false;  // set by a buff that acted
    bool flag = false;    // an option of the asking code
    int value = 0;        // an attribute id or an amount
    int amount = 0;       // an amount in or out
    // The attacking actor of a counter-attack (kept beside `value`, which
    // cannot hold a pointer).
    ai::Actor* actor = nullptr;
};
