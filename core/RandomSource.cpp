#include "core/RandomSource.h"

#include <cmath>
#include <random>

namespace {

class DefaultSource final : public IRandomSource {
public:
    int Range(int min, int max) override {
        if (max <= min) return min;
        std::uniform_int_distribution<int64_t> d(min, static_cast<int64_t>(max) - 1);
        return static_cast<int>(d(engine_));
    }
    float Range(float min, float max) override {
        if (max <= min) return min;
        return min + (max - min) * Value();
    }
    float Value() override {
        // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
        return static_cast<float>(engine_() & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
    }
    void Seed(uint32_t seed) { engine_.seed(seed); }

private:
    std::mt19937 engine_{std::random_device{}()};
};

DefaultSource& Default() {
    static DefaultSource source;
    return source;
}
IRandomSource* g_current = nullptr;

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

IRandomSource& RandomSource::Current() { return g_current ? *g_current : Default(); }
void RandomSource::SetCurrent(IRandomSource* source) { g_current = source; }
void RandomSource::Seed(uint32_t seed) { Default().Seed(seed); }

RandomGenerator::RandomGenerator() : state_(std::random_device{}() * 0x100000001ull ^ std::random_device{}()) {}
RandomGenerator::RandomGenerator(uint64_t seed) : state_(seed) {}

int RandomGenerator::Next(int n) {
    if (n <= 1) return 0;
    const uint64_t bound = static_cast<uint64_t>(n);
    const uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    uint64_t v;
    do v = SplitMix(state_);
    while (v >= limit);
    return static_cast<int>(v % bound);
}
