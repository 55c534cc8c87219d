/*
 * Bounded draws take a scripted value first and fall back to one xorshift state shared by the
 * whole process when the script is empty; NextUInt goes straight to the generator. Both sources
 * are function-local statics, built on first use, and each has its own mutex.
 */
#include "engine/Random.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace engine {

void RandomScript::Set(std::vector<double> values) {
    std::lock_guard lock(mutex_);
    values_.assign(values.begin(), values.end());
    size_ = values_.size();
}
void RandomScript::Add(double value) {
    std::lock_guard lock(mutex_);
    values_.push_back(value);
    size_ = values_.size();
}
void RandomScript::Clear() {
    std::lock_guard lock(mutex_);
    values_.clear();
    size_ = 0;
}
std::size_t RandomScript::Remaining() const {
    std::lock_guard lock(mutex_);
    return values_.size();
}
std::optional<double> RandomScript::Next() {
    // size_ mirrors values_.size() and is written only under the lock, so an unscripted draw costs
    // one atomic read. Emptiness is tested again below because another thread may take the last
    // value before this one gets the lock.
    if (size_.load(std::memory_order_acquire) == 0) return std::nullopt;
    std::lock_guard lock(mutex_);
    if (values_.empty()) return std::nullopt;
    double v = values_.front();
    values_.pop_front();
    size_ = values_.size();
    return v;
}

namespace {

struct Generator {
    std::mutex mutex;
    bool seeded = false;
    std::uint32_t s[4] = {};

    // The caller must hold mutex. Next() and InitState() call this with it locked, and std::mutex
    // cannot be locked twice by one thread.
    void Seed(std::uint32_t seed) {
        s[0] = seed;
        for (int i = 1; i < 4; ++i) s[i] = s[i - 1] * 1812433253u + 1u;
        if ((s[0] | s[1] | s[2] | s[3]) == 0) s[3] = 1;  // xorshift must not start at all zeros
        seeded = true;
    }
    std::uint32_t Next() {
        std::lock_guard lock(mutex);
        if (!seeded) Seed(std::random_device{}());
        std::uint32_t t = s[0] ^ (s[0] << 11);
        s[0] = s[1];
        s[1] = s[2];
        s[2] = s[3];
        s[3] = s[3] ^ (s[3] >> 19) ^ t ^ (t >> 8);
        return s[3];
    }
};

Generator& Gen() {
    static Generator g;
    return g;
}
RandomScript& TheScript() {
    static RandomScript script;
    return script;
}

}  // namespace

void Random::InitState(int seed) {
    auto& g = Gen();
    std::lock_guard lock(g.mutex);
    g.Seed(static_cast<std::uint32_t>(seed));
}

std::uint32_t Random::NextUInt() { return Gen().Next(); }

float Random::UnitFromBits(std::uint32_t bits) { return static_cast<float>(bits & 0x7FFFFFu) / 8388607.0f; }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    if (auto v = TheScript().Next()) {
        // In Range(0, 5) a scripted 7.9 floors to 7 and is then clamped to 4, the largest allowed
        // result.
        double clamped = std::clamp(std::floor(*v), double(minInclusive), double(maxExclusive) - 1);
        return static_cast<int>(clamped);
    }
    // Computed in 64 bits because the span of two ints can exceed an int: INT_MIN to INT_MAX gives
    // 4294967295. The early return above keeps the modulo from dividing by zero.
    const std::uint64_t width = std::uint64_t(std::int64_t(maxExclusive) - minInclusive);
    return static_cast<int>(std::int64_t(minInclusive) + std::int64_t(Gen().Next() % width));
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (auto v = TheScript().Next()) {
        // std::clamp needs the lower bound first, and callers may pass the bounds reversed.
        float lo = std::min(minInclusive, maxInclusive), hi = std::max(minInclusive, maxInclusive);
        return std::clamp(static_cast<float>(*v), lo, hi);
    }
    // lerp gives exactly the second bound at 1.
    return std::lerp(minInclusive, maxInclusive, UnitFromBits(Gen().Next()));
}

float Random::value() {
    if (auto v = TheScript().Next()) return std::clamp(static_cast<float>(*v), 0.0f, 1.0f);
    return UnitFromBits(Gen().Next());
}

void Random::Script(std::vector<double> values) { TheScript().Set(std::move(values)); }
void Random::ClearScript() { TheScript().Clear(); }
std::size_t Random::ScriptRemaining() { return TheScript().Remaining(); }

}  // namespace engine
