// A general-purpose pseudo-random generator object (.NET System.Random-like: the same seed gives
// the same sequence as there). Default-constructed generators get a fresh seed each; tests can
// make those seeds deterministic (SetDefaultSeed) or script the next draws of every generator
// (Script: each value is the result of one draw, clamped into that draw's bounds).
// One object is not thread-safe; the statics are.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class SystemRandom {
public:
    SystemRandom();
    explicit SystemRandom(int seed);

    // [0, 2147483647).
    int Next();
    // [0, maxExclusive); 0 when maxExclusive is 0; std::out_of_range when negative.
    int Next(int maxExclusive);
    // [minInclusive, maxExclusive); minInclusive when equal; std::out_of_range when min > max.
    int Next(int minInclusive, int maxExclusive);
    // [0, 1).
    double NextDouble();

    // Tests and seeded runs: default-constructed generators take seed, seed + 1, ... from now on;
    // nullopt goes back to fresh seeds.
    static void SetDefaultSeed(std::optional<int> seed);
    // Tests: the next draws of any generator return these values, in order.
    static void Script(std::vector<double> values);
    static void ClearScript();
    static std::size_t ScriptRemaining();

private:
    void Seed(int seed);
    int InternalSample();
    double Sample();
    double LargeRangeSample();

    int seedArray_[56];
    int inext_ = 0;
    int inextp_ = 21;
};

}  // namespace engine
