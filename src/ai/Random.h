#pragma once
// The battle's own pseudo-random generator: a 48-bit linear congruential
// generator (multiplier 0x5DEECE66D, addend 11) answering the top bits of its
// state. Every battle seeds it with the same constant, so the draws made
// through it (attack-skill choice, stroll intervals, patrol points) repeat
// from battle to battle.
#include <cstdint>

namespace ai {

class Random {
public:
    explicit Random(long long seed);
    virtual ~Random() = default;

    // The top `bits` bits (1 to 32) of the next state.
    int Next(int bits);
    // Next(32) with the sign bit cleared: 0 to 2^31 - 1.
    int Next();
    // Next() % n; 0 without drawing for n below 1.
    int Rand(int n);
    // a when a equals b, without drawing; otherwise a + Next() % (b - a),
    // a value in a..b-1 for b above a.
    int Rand(int a, int b);

private:
    uint64_t State() const { return (static_cast<uint64_t>(high_) << 32) | low_; }
    void SetState(uint64_t state);

    uint32_t low_ = 0;
    uint16_t high_ = 0;
};

}  // namespace ai
