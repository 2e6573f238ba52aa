/*
 * Each draw advances the 48-bit state once and returns its upper bits, so the sequence depends
 * only on the seed and the order of calls.
 */
#include "ai/Random.h"

namespace ai {

namespace {
constexpr uint64_t kMultiplier = 0x5DEECE66DULL;
constexpr uint64_t kAddend = 0xBULL;
constexpr uint64_t kMask = (1ULL << 48) - 1;
}  // namespace

Random::Random(long long seed) { SetState((static_cast<uint64_t>(seed) ^ kMultiplier) & kMask); }

void Random::SetState(uint64_t state) {
    low_ = static_cast<uint32_t>(state & 0xFFFFFFFFULL);
    high_ = static_cast<uint16_t>((state >> 32) & 0xFFFFULL);
}

int Random::Next(int bits) {
    if (bits < 1) bits = 1;
    if (bits > 32) bits = 32;
    // Unsigned overflow in the product is harmless, because the mask keeps only the low 48 bits.
    uint64_t state = (State() * kMultiplier + kAddend) & kMask;
    SetState(state);
    return static_cast<int>(static_cast<uint32_t>(state >> (48 - bits)));
}

int Random::Next() { return Next(32) & 0x7FFFFFFF; }

int Random::Rand(int n) {
    if (n < 1) return 0;
    return Next() % n;
}

int Random::Rand(int a, int b) {
    if (a == b) return a;
    // Widened before subtracting, so limits far apart cannot overflow int.
    long long span = static_cast<long long>(b) - a;
    return static_cast<int>(a + Next() % span);
}

}  // namespace ai
