/*
 * Forwards the game's random draws to the engine, through either a replaceable current source or
 * the engine-backed default. One default object serves the whole program, while the installed
 * source is a plain pointer that is not owned here.
 */
#include "core/RandomSource.h"

#include "engine/Random.h"
#include "engine/SystemRandom.h"

namespace {

// The engine's shared source: seeded by --seed, scriptable through engine::Random::Script.
class EngineSource final : public IRandomSource {
public:
    int Range(int min, int max) override { return engine::Random::Range(min, max); }
    float Range(float min, float max) override { return engine::Random::Range(min, max); }
    float Value() override { return engine::Random::value(); }
};

EngineSource& Default() {
    static EngineSource source;
    return source;
}
IRandomSource* g_current = nullptr;

}  // namespace

IRandomSource& RandomSource::Current() { return g_current ? *g_current : Default(); }
IRandomSource& RandomSource::Shared() { return Default(); }
// The caller keeps ownership, so the source must stay alive until another one, or null, is set.
void RandomSource::SetCurrent(IRandomSource* source) { g_current = source; }
void RandomSource::Seed(uint32_t seed) { engine::Random::InitState(static_cast<int>(seed)); }

struct RandomGenerator::Impl {
    engine::SystemRandom rng;
};

RandomGenerator::RandomGenerator() : impl_(std::make_unique<Impl>()) {}
RandomGenerator::RandomGenerator(int seed) : impl_(std::make_unique<Impl>(Impl{engine::SystemRandom(seed)})) {}
RandomGenerator::~RandomGenerator() = default;

// A range of zero or less gives 0 without advancing the generator.
int RandomGenerator::Next(int n) { return n <= 0 ? 0 : impl_->rng.Next(n); }
