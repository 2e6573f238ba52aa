#pragma once
// The hit kinds of an under-attack order: how the damage roll came out. The
// battle sprites draw the damage number and its marks by them, and the
// battle view picks the number's colour (a life-steal heal is drawn as one).
namespace ai {

// Hit kinds of an under-attack order.
enum HitKind {
    kHitNormal = 0,
    kHitImmediate = 3,
    kHitPhysicalCritical = 4,
    kHitSkillCritical = 5,
    kHitParried = 6,
    kHitParriedPhysicalCritical = 7,
    kHitParriedSkillCritical = 8,
    kHitDodged = 9,
    kHitLifeSteal = 10,
};

}  // namespace ai
