#pragma once
// Inline only: a library using it links nothing of the higher one.
inline int Doubled(int value) { return value * 2; }
