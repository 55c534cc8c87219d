// A random source that answers from a script and records what was asked, installed for the
// lifetime of the object.
#pragma once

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
