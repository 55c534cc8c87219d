// A random source that answers from a script and records what was asked, installed for the
// lifetime of the object; and a seeded stream that counts its draws, installed nowhere (a
// battle's own).
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/RandomSource.h"

class ScriptedRandom final : public IRandomSource {
public:
    ScriptedRandom() { RandomSource::SetCurrent(this); }
    ~ScriptedRandom() override { RandomSource::SetCurrent(nullptr); }

    std::deque<int> ints;
    std::deque<float> floats;
    std::vector<std::string> asked;

    int Range(int min, int max) override {
        asked.push_back("int[" + std::to_string(min) + "," + std::to_string(max) + ")");
        if (ints.empty()) return min;
        int v = ints.front();
        ints.pop_front();
        return v;
    }
    float Range(float min, float max) override {
        asked.push_back("float");
        return min + (max - min) * Value();
    }
    float Value() override {
        asked.push_back("unit");
        if (floats.empty()) return 0.0f;
        float v = floats.front();
        floats.pop_front();
        return v;
    }
};

class SeededStream final : public IRandomSource {
public:
    explicit SeededStream(uint32_t seed) : state_(seed ? seed : 1) {}
    int draws = 0;

    int Range(int min, int max) override { return max <= min ? min : min + static_cast<int>(Next() % (max - min)); }
    float Range(float min, float max) override { return min + (max - min) * Value(); }
    float Value() override { return static_cast<float>(Next() % 10001) / 10000.0f; }

private:
    uint32_t Next() {
        ++draws;
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    uint32_t state_;
};
