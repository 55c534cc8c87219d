/*
 * Turns draws from a random source into percent rolls, distributed numbers and changing odds.
 * Nothing is kept between calls: attempt counts and decayed odds go back to the caller, who passes
 * them in again. The number and order of draws in each call matter to a scripted source.
 */
#include "core/RandomUtils.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/Log.h"
#include "engine/Time.h"

namespace random_detail {

// A total above 2147483647 does not fit the integer draw, so a unit float is scaled instead. That
// float may be exactly 1, which would turn 3000000000 into itself; the clamp holds it to
// 2999999999.
int64_t DrawBelow(int64_t total, IRandomSource& random) {
    if (total <= std::numeric_limits<int32_t>::max()) return random.Range(0, static_cast<int>(total));
    const double unit = random.Value();
    return std::clamp<int64_t>(static_cast<int64_t>(unit * static_cast<double>(total)), 0, total - 1);
}

void LogDraw(int64_t r) { engine::Log::Info("randomValue = " + std::to_string(r)); }

}  // namespace random_detail

bool RandomUtils::Probability100(int32_t value) { return Probability100(value, RandomSource::Current()); }

bool RandomUtils::Probability100(int32_t value, IRandomSource& random) {
    if (value >= 100) return true;
    // Gives 1 to 100, so a value of 30 passes on 30 outcomes. Zero or less still uses up a draw.
    const int r = random.Range(1, 101);
    return r <= value;
}

// Chance of at least one success in attempts + 1 independent tries: 0.25 after 1 attempt gives 1 -
// 0.75 * 0.75 = 0.4375.
float RandomUtils::PseudoRandomDistribution(float baseProbability, int32_t attempts) {
    return 1.0f - std::pow(1.0f - baseProbability, static_cast<float>(attempts + 1));
}

// Box-Muller transform: two draws make one result.
float RandomUtils::NextGaussian(float mean, float stdDev) {
    const float u1 = RandomSource::Current().Value();
    const float u2 = RandomSource::Current().Value();
    return mean + stdDev * std::sqrt(-2.0f * std::log(1.0f - u1)) * std::sin(6.2831855f * (1.0f - u2));
}

int RandomUtils::Poisson(float lambda) {
    const float limit = std::exp(-lambda);
    // Starts at -1 because the draw that ends the loop is counted too. With lambda 1 the limit is
    // about 0.368; draws 0.8, 0.5, 0.6 give products 0.8, 0.4, 0.24, so the result is 2.
    int k = -1;
    float p = 1.0f;
    do {
        p *= RandomSource::Current().Value();
        ++k;
    } while (p > limit);
    return k;
}

float RandomUtils::MonteCarloSimulate(const std::function<bool()>& simulation, int32_t iterations) {
    if (iterations <= 0) return 0.0f;
    int32_t hits = 0;
    for (int32_t i = 0; i < iterations; ++i) hits += simulation() ? 1 : 0;
    return static_cast<float>(hits) / static_cast<float>(iterations);
}

// Takes off one frame's decay; it adds up only if the caller feeds the result back in.
float RandomUtils::DecayingProbability(float baseProbability, float decayRate, float minProbability) {
    return std::max(minProbability, baseProbability - engine::Time::deltaTime() * decayRate);
}

std::pair<bool, int32_t> RandomUtils::PityMechanism(float baseRate, int32_t pityThreshold, int32_t currentAttempts) {
    // With a threshold of 10, the call made with currentAttempts 9 must succeed. The draw comes
    // first, so a guaranteed success uses one as well.
    const bool success = RandomSource::Current().Value() < baseRate || currentAttempts >= pityThreshold - 1;
    return {success, success ? 0 : currentAttempts + 1};
}

void RandomUtilsTest::Test() {
    std::vector<WeightedItem<int>> nums{{1, 10}, {2, 30}, {3, 60}};
    engine::Log::Info("Selected num: " + std::to_string(RandomUtils::WeightedRandom(nums)));
    engine::Log::Info(std::string("30% chance: ") + (RandomSource::Current().Value() < 0.3f ? "true" : "false"));
    std::vector<int> deck{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    RandomUtils::FisherYatesShuffle(deck);
    std::string joined;
    for (std::size_t i = 0; i < deck.size(); ++i) joined += (i ? "," : "") + std::to_string(deck[i]);
    engine::Log::Info(joined);
    // Two draws, group then item: sword comes up at 0.7 * 0.5 = 35%.
    std::vector<WeightedItem<WeightedItemGroup<std::string>>> weapons{
        {WeightedItemGroup<std::string>({{"sword", 50}, {"axe", 50}}), 70},
        {WeightedItemGroup<std::string>({{"bow", 80}, {"crossbow", 20}}), 30}};
    engine::Log::Info("Selected weapon: " + RandomUtils::HierarchicalRandom(weapons));
}
