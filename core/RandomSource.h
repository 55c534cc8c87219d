// The shared random source that the game's odds draw from, behind a narrow interface so tests
// can script the exact draws and see what was asked. The default is the engine's shared source.
#pragma once

#include <cstdint>
#include <memory>

class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    // Integer in [min, max); gives min when max <= min.
    virtual int Range(int min, int max) = 0;
    // Float in [min, max], both ends included.
    virtual float Range(float min, float max) = 0;
    // Float in [0, 1], both ends included.
    virtual float Value() = 0;
};

class RandomSource {
public:
    // The source in use: the one set by SetCurrent, else the shared default.
    static IRandomSource& Current();
    // The shared default itself (the engine's seedable source), whatever SetCurrent installed.
    static IRandomSource& Shared();
    // Replaces the source (null restores the default). Main thread; tests restore it after use.
    static void SetCurrent(IRandomSource* source);
    // Re-seeds the default source.
    static void Seed(uint32_t seed);
};

// A general-purpose generator object (the engine's): Next(n) gives an integer in [0, n).
class RandomGenerator {
public:
    RandomGenerator();
    explicit RandomGenerator(int seed);
    ~RandomGenerator();
    int Next(int n);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
