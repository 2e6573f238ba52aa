#pragma once
// The kinds of the client buffs (the skill table's `state`) that the battle
// rules ask about.
namespace ai {

enum BuffKind {
    kBuffSilence = 1,
    kBuffPetrifaction = 2,
    kBuffSleeping = 3,
    kBuffFear = 4,
    kBuffBleed = 5,
    kBuffWeaken = 6,
    kBuffSputter = 7,
    kBuffPoison = 8,
    kBuffPierce = 9,
    kBuffHeal = 10,
    kBuffAttribute = 11,
    kBuffShield = 12,
    kBuffAntiControl = 13,
    kBuffArmour = 14,
    kBuffLingguang = 15,
    kBuffCounterAttack = 16,
    kBuffTransform = 17,
};

}  // namespace ai
