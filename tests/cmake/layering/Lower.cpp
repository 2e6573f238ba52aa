#include <cstdio>

int LowerValue();
#ifdef UPWARD_CALL
int HigherValue();
int LowerValue() { return HigherValue() - 1; }
#else
int LowerValue() { return 1; }
#endif

namespace {
// A registration at load that nothing names.
const bool registered = std::printf("lower registered\n") > 0;
}  // namespace
