#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

/// A small seeded generator that gives the same numbers on every machine.
class RandomGenerator {
 public:
  explicit RandomGenerator(uint64_t seed = 0) : state_(seed) {}

  /// From `from` up to but not including `to`, which may be the smaller. Equal bounds give `from`.
  int Int(int from, int to);

  /// Between the two bounds.
  float Float(float from, float to);

 private:
  uint64_t Next();

  uint64_t state_;
};

/// The generator that the game's rules draw from. What only decorates has one of its own.
///
/// C++ leaves open the order in which a call's arguments are computed, so make each draw in a
/// statement of its own or inside braces: `Vec3{Random::Float(0, 1), 0, Random::Float(0, 1)}`.
namespace Random {

void Seed(uint64_t seed);
int Int(int from, int to);
float Float(float from, float to);

template <class T>
const T& Pick(const std::vector<T>& list) {
  if (list.empty()) throw std::out_of_range("picked from an empty list");
  return list[Int(0, static_cast<int>(list.size()))];
}

}  // namespace Random
