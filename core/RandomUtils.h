// Weighted and shuffled random choice over configured odds, a percent chance and a few
// probability helpers. Stateless; the draws come from the source passed in (else
// RandomSource::Current()), the two Utils shuffles from a fresh general-purpose generator.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <queue>
#include <sstream>
#include <stack>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/RandomSource.h"

// The .NET invalid-operation failure: the call is not valid for the object's present state.
class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

template <class T>
struct WeightedItem {
    T Item{};
    int32_t Weight = 0;

    WeightedItem() = default;
    WeightedItem(T item, int32_t weight) : Item(std::move(item)), Weight(weight < 0 ? 0 : weight) {}
};

template <class T>
struct WeightedItemGroup {
    std::vector<WeightedItem<T>> items;

    WeightedItemGroup() = default;
    explicit WeightedItemGroup(std::vector<WeightedItem<T>> weighted) : items(std::move(weighted)) {}
};

namespace random_detail {

template <class T>
std::string ItemText(const T& item) {
    if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<long long>(item));
    } else if constexpr (requires(std::ostream& o) { o << item; }) {
        std::ostringstream out;
        out << item;
        return out.str();
    } else {
        return typeid(T).name();
    }
}

// An integer in [0, total); exact through the source's integer draw whenever total fits.
int64_t DrawBelow(int64_t total, IRandomSource& random);
void LogDraw(int64_t r);

}  // namespace random_detail

class RandomUtils {
public:
    template <class T>
    static T WeightedRandom(const std::vector<WeightedItem<T>>& weightedItems) {
        return WeightedRandom(weightedItems, RandomSource::Current());
    }
    template <class T>
    static T WeightedRandom(const std::vector<WeightedItem<T>>& weightedItems, IRandomSource& random) {
        if (weightedItems.empty()) throw std::invalid_argument("Weighted items list cannot be empty");
        // Summed in 64 bits: a long list of large weights cannot wrap into a negative total.
        int64_t total = 0;
        for (const auto& w : weightedItems) {
            if (w.Weight < 0)
                throw std::invalid_argument("Negative weight detected for item: " + random_detail::ItemText(w.Item));
            total += w.Weight;
        }
        if (total <= 0) throw InvalidOperationError("Total weight must be greater than 0");
        const int64_t r = random_detail::DrawBelow(total, random);
        random_detail::LogDraw(r);
        int64_t sum = 0;
        for (const auto& w : weightedItems) {
            sum += w.Weight;
            if (r < sum) return w.Item;
        }
        return T{};
    }

    template <class T>
    static T HierarchicalRandom(const std::vector<WeightedItem<WeightedItemGroup<T>>>& categories) {
        WeightedItemGroup<T> group = WeightedRandom(categories);
        return WeightedRandom(group.items);
    }

    template <class List>
    static void FisherYatesShuffle(List& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = RandomSource::Current().Range(0, n);
            --n;
            auto atN = list[n];
            auto atK = list[k];
            list[k] = std::move(atN);
            list[n] = std::move(atK);
        }
    }

    // True with probability value / 100; 100 or more without a draw, 0 or less never.
    static bool Probability100(int32_t value);
    static bool Probability100(int32_t value, IRandomSource& random);

    static float PseudoRandomDistribution(float baseProbability, int32_t attempts);
    static float NextGaussian(float mean = 0.0f, float stdDev = 1.0f);
    static int Poisson(float lambda);
    // Fraction of true results; 0 for zero (or negative) iterations.
    static float MonteCarloSimulate(const std::function<bool()>& simulation, int32_t iterations = 10000);
    static float DecayingProbability(float baseProbability, float decayRate, float minProbability = 0.01f);
    static std::pair<bool, int32_t> PityMechanism(float baseRate, int32_t pityThreshold, int32_t currentAttempts);
};

// Diagnostic run over fixed samples; nothing in the game calls it.
class RandomUtilsTest {
public:
    static void Test();
};

namespace Utils {

template <class T>
void Shuffle(std::vector<T>& list) {
    RandomGenerator rng;
    int n = static_cast<int>(list.size());
    while (n > 1) {
        const int k = rng.Next(n);
        --n;
        std::swap(list[n], list[k]);
    }
}

template <class T>
std::vector<T> ShuffledArray(std::vector<T> array) {
    RandomGenerator rng;
    for (int i = static_cast<int>(array.size()) - 1; i >= 1; --i) std::swap(array[i], array[rng.Next(i + 1)]);
    return array;
}

template <class T>
std::queue<T> CopyAndShuffle(const std::queue<T>& original) {
    std::queue<T> copy = original;
    std::vector<T> array;
    while (!copy.empty()) {
        array.push_back(std::move(copy.front()));
        copy.pop();
    }
    std::queue<T> result;
    for (auto& v : ShuffledArray(std::move(array))) result.push(std::move(v));
    return result;
}

template <class T>
std::stack<T> CopyAndShuffle(const std::stack<T>& original) {
    std::stack<T> copy = original;
    std::vector<T> array;  // top to bottom, as a stack enumerates
    while (!copy.empty()) {
        array.push_back(std::move(copy.top()));
        copy.pop();
    }
    std::stack<T> result;
    for (auto& v : ShuffledArray(std::move(array))) result.push(std::move(v));
    return result;
}

}  // namespace Utils
