#pragma once
// The rolls of the damage rules: 0 to 99 from the process's C library
// generator (`lrand48`), which the game seeds once at start. The battle's own
// generator is not used for them. Nothing else in the battle reads a clock or
// another generator.
namespace ai {

// lrand48() % 100.
int DamageRoll();
// Seeds the process generator (srand48), so that a test can repeat the rolls.
void SeedDamageRolls(long seed);

}  // namespace ai
