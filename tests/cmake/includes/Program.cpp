/*
 * Turns the result into an exit code: 0 when HigherValue() gives 2, otherwise 1, which a test
 * runner counts as failed.
 */
#include "higher/Higher.h"

int main() { return HigherValue() == 2 ? 0 : 1; }
