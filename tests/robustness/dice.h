#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <iterator>
#include <random>
#include <string>

// The random tests are short and always the same, unless the environment says otherwise:
//
//     MORVEL_EFFORT=100 MORVEL_SEED=5000000 build/sanitize/morvel_tests --gtest_filter='*Random*'
//
// Each round of a test has its own seed, counted up from the first. A round that fails is played
// again by starting with its seed.

namespace morvel {

inline long from_environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::stol(value) : 1;
}

inline long first_seed() { return from_environment("MORVEL_SEED"); }
/// How many times its usual length a test runs.
inline long effort() { return from_environment("MORVEL_EFFORT"); }

class Dice {
 public:
  explicit Dice(long seed) : generator(static_cast<std::uint32_t>(seed)) {}

  std::size_t below(std::size_t limit) { return generator() % limit; }
  /// Both ends are included.
  int between(int lowest, int highest) {
    return lowest + static_cast<int>(below(highest - lowest + 1));
  }
  bool one_in(int chances) { return below(chances) == 0; }

  auto pick(const auto& choices) { return std::data(choices)[below(std::size(choices))]; }
  template <class T>
  T pick(std::initializer_list<T> choices) {
    return choices.begin()[below(choices.size())];
  }

 private:
  std::mt19937 generator;
};

/// Plays the rounds of a test, until one fails.
inline void for_each_seed(long usual_count, const std::function<void(Dice&)>& round) {
  const long first = first_seed();
  const long count = usual_count * effort();
  for (long seed = first; seed < first + count; ++seed) {
    Dice dice{seed};
    EXPECT_NO_THROW(round(dice));
    if (testing::Test::HasFailure()) FAIL() << "seed " << seed;
  }
  std::cout << count << " rounds\n";
}

}  // namespace morvel
