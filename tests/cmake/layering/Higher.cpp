/*
 * Builds the higher value as the lower one plus one, and prints a line during static
 * initialisation, with no caller needed.
 */
#include <cstdio>

int LowerValue();
int HigherValue() { return LowerValue() + 1; }

namespace {
const bool registered = std::printf("higher registered\n") > 0;
}  // namespace
