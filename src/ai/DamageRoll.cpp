/*
 * Draws percentage rolls from the process-wide generator; equal seeds repeat them.
 */
#include "ai/DamageRoll.h"

#include <cstdlib>

namespace ai {

int DamageRoll() { return static_cast<int>(lrand48() % 100); }

void SeedDamageRolls(long seed) { srand48(seed); }

}  // namespace ai
