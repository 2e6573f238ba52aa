/*
 * Doubles the lower value through the inline helper: 1 x 2 gives the 2 that the program checks.
 */
#include "higher/Higher.h"

#include "higher/Doubled.h"
#include "lower/Lower.h"

int HigherValue() { return Doubled(LowerValue()); }
