/*
 * Supplies the constant 1 from which HigherValue() gets its result.
 */
#include "lower/Lower.h"

int LowerValue() { return 1; }
