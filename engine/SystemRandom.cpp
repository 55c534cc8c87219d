/*
 * Generates pseudo-random numbers from a 55-entry subtractive table, with a script that can
 * override the draws of all generators. A public draw checks its bounds, then asks the script;
 * only when that has no value does it advance the table, so scripted draws leave the seeded
 * sequence where it was. Bounded draws scale Sample(), or LargeRangeSample() when the range
 * exceeds INT_MAX.
 */
#include "engine/SystemRandom.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <mutex>
#include <random>
#include <stdexcept>

#include "engine/Random.h"

namespace engine {
namespace {

constexpr int kBig = INT_MAX;
constexpr int kSeed = 161803398;

RandomScript& TheScript() {
    static RandomScript script;
    return script;
}

std::mutex g_seedMutex;
std::optional<int> g_defaultSeed;

// Reading and advancing the default seed happen under one lock, so two threads can't take the same
// one. INT_MAX is followed by INT_MIN, as adding 1 would overflow.
int FreshSeed() {
    std::lock_guard lock(g_seedMutex);
    if (g_defaultSeed) {
        int seed = *g_defaultSeed;
        g_defaultSeed = seed == INT_MAX ? INT_MIN : seed + 1;
        return seed;
    }
    return static_cast<int>(std::random_device{}());
}

}  // namespace

SystemRandom::SystemRandom() { Seed(FreshSeed()); }
SystemRandom::SystemRandom(int seed) { Seed(seed); }

// Knuth's subtractive generator, seeded the way .NET's seeded Random is.
void SystemRandom::Seed(int seed) {
    // The sign is dropped, so 5 and -5 give the same sequence. INT_MIN has no positive counterpart
    // in int, hence its own case.
    int subtraction = seed == INT_MIN ? INT_MAX : std::abs(seed);
    int mj = kSeed - subtraction;
    seedArray_[0] = 0;
    seedArray_[55] = mj;
    int mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so i = 1 to 54 reaches each slot from 1 to 54 once: 21, 42, 8
        // and so on.
        int ii = (21 * i) % 55;
        seedArray_[ii] = mk;
        mk = mj - mk;
        if (mk < 0) mk += kBig;
        mj = seedArray_[ii];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            // Wrapping subtraction, as the original's unchecked arithmetic.
            seedArray_[i] = static_cast<int>(static_cast<unsigned>(seedArray_[i]) -
                                             static_cast<unsigned>(seedArray_[1 + (i + 30) % 55]));
            if (seedArray_[i] < 0) seedArray_[i] += kBig;
        }
    }
    // Slots count from 1, and the indices advance before use: the first draw reads slots 1 and 22.
    inext_ = 0;
    inextp_ = 21;
}

int SystemRandom::InternalSample() {
    if (++inext_ >= 56) inext_ = 1;
    if (++inextp_ >= 56) inextp_ = 1;
    int ret = seedArray_[inext_] - seedArray_[inextp_];
    // Keeps the result below kBig, and so Sample() below 1.
    if (ret == kBig) --ret;
    if (ret < 0) ret += kBig;
    seedArray_[inext_] = ret;
    return ret;
}

double SystemRandom::Sample() { return InternalSample() * (1.0 / kBig); }

// Uses two draws, the second only for the sign. The sum then lies between 0 and 2 * INT_MAX - 2,
// so the quotient stays below 1.
double SystemRandom::LargeRangeSample() {
    int result = InternalSample();
    if (InternalSample() % 2 == 0) result = -result;
    double d = result;
    d += INT_MAX - 1;
    d /= 2.0 * INT_MAX - 1;
    return d;
}

int SystemRandom::Next() {
    if (auto v = TheScript().Next()) return static_cast<int>(std::clamp(std::floor(*v), 0.0, double(INT_MAX) - 1));
    return InternalSample();
}

int SystemRandom::Next(int maxExclusive) {
    if (maxExclusive < 0) throw std::out_of_range("maxValue must be non-negative");
    // A scripted 7.9 with maxExclusive 5 gives 4. The inner max keeps clamp's bounds in order when
    // maxExclusive is 0.
    if (auto v = TheScript().Next())
        return static_cast<int>(std::clamp(std::floor(*v), 0.0, std::max(0.0, double(maxExclusive) - 1)));
    return static_cast<int>(Sample() * maxExclusive);
}

int SystemRandom::Next(int minInclusive, int maxExclusive) {
    if (minInclusive > maxExclusive) throw std::out_of_range("minValue must not exceed maxValue");
    // The difference may not fit an int: from INT_MIN to INT_MAX it is 4294967295.
    const long long range = static_cast<long long>(maxExclusive) - minInclusive;
    if (auto v = TheScript().Next())
        return static_cast<int>(std::clamp(std::floor(*v), double(minInclusive),
                                           std::max(double(minInclusive), double(maxExclusive) - 1)));
    if (range <= INT_MAX) return static_cast<int>(Sample() * range) + minInclusive;
    return static_cast<int>(static_cast<long long>(LargeRangeSample() * range) + minInclusive);
}

double SystemRandom::NextDouble() {
    // nextafter gives the largest double below 1, which keeps the upper bound exclusive.
    if (auto v = TheScript().Next()) return std::clamp(*v, 0.0, std::nextafter(1.0, 0.0));
    return Sample();
}

void SystemRandom::SetDefaultSeed(std::optional<int> seed) {
    std::lock_guard lock(g_seedMutex);
    g_defaultSeed = seed;
}
void SystemRandom::Script(std::vector<double> values) { TheScript().Set(std::move(values)); }
void SystemRandom::ClearScript() { TheScript().Clear(); }
std::size_t SystemRandom::ScriptRemaining() { return TheScript().Remaining(); }

}  // namespace engine
