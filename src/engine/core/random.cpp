/*
 * Each draw advances a 64-bit state and scrambles it, so a seed fixes the whole sequence. The
 * functions in Random share one generator.
 */
#include "engine/core/random.h"

#include <cstdlib>

// SplitMix64. The standard library's distributions differ between its implementations.
uint64_t RandomGenerator::Next() {
  uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

int RandomGenerator::Int(int from, int to) {
  if (from == to) return from;
  // In 64 bits the widest int range cannot overflow. Int(5, 2) has an offset of 0 to 2 and gives
  // 5, 4 or 3.
  const int64_t offset = Next() % std::abs(int64_t{to} - from);
  return static_cast<int>(from < to ? from + offset : from - offset);
}

float RandomGenerator::Float(float from, float to) {
  constexpr int kFloatBits = 24;
  // A float holds 24 bits exactly, so `unit` stays below 1.
  const float unit = static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
  return from + (to - from) * unit;
}

namespace Random {
namespace {

RandomGenerator generator;

}  // namespace

void Seed(uint64_t seed) { generator = RandomGenerator{seed}; }
int Int(int from, int to) { return generator.Int(from, to); }
float Float(float from, float to) { return generator.Float(from, to); }

}  // namespace Random
