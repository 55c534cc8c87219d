// The game's shared uniform random source (Unity-like static facade), seedable for runs and
// scriptable for tests. Safe from any thread.
//   Range(int a, int b): uniform in [a, b); a when b <= a (then nothing is drawn).
//   Range(float a, float b): uniform in [a, b] with both bounds possible (also when b < a).
//   value(): uniform in [0, 1] with both bounds possible.
// A script (Script) makes the next draws return the given values, in order, each clamped into
// the bounds of the draw that takes it; once it runs out the generator takes over again.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <vector>

namespace engine {

// Values handed out in order by a scripted random source.
class RandomScript {
public:
    void Set(std::vector<double> values);
    void Add(double value);
    void Clear();
    std::size_t Remaining() const;
    std::optional<double> Next();

private:
    mutable std::mutex mutex_;
    std::deque<double> values_;
    std::atomic<std::size_t> size_{0};  // lets unscripted draws skip the lock
};

class Random {
public:
    // Seeds the generator (xorshift128); the same seed gives the same draws. Without a call the
    // generator is seeded from the system's entropy on first use.
    static void InitState(int seed);

    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();

    // Tests: the next draws return these values (integers for Range(int), floats otherwise).
    static void Script(std::vector<double> values);
    static void ClearScript();
    static std::size_t ScriptRemaining();

    // A raw 32-bit draw of the generator (ignores the script).
    static std::uint32_t NextUInt();
    // How value() maps a raw draw: its low 23 bits over 2^23 - 1, so 0 and 1 are both reachable.
    static float UnitFromBits(std::uint32_t bits);
};

}  // namespace engine
