// Collection helpers of Utils: joining and comparing arrays, copying a value through its JSON
// form, and listing what changed between two string maps.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Dictionary.h"

namespace Utils {

// Both absent: a new empty array; one absent: the other one itself (shared, not copied);
// else a new array of array1's elements followed by array2's.
template <class T>
std::shared_ptr<std::vector<T>> AddRange(const std::shared_ptr<std::vector<T>>& array1,
                                         const std::shared_ptr<std::vector<T>>& array2) {
    if (!array1 && !array2) return std::make_shared<std::vector<T>>();
    if (!array1) return array2;
    if (!array2) return array1;
    auto joined = std::make_shared<std::vector<T>>();
    joined->reserve(array1->size() + array2->size());
    joined->insert(joined->end(), array1->begin(), array1->end());
    joined->insert(joined->end(), array2->begin(), array2->end());
    return joined;
}

bool AreArraysEqual(std::span<const int32_t> arr1, std::span<const int32_t> arr2);
bool AreArraysEqual(std::span<const int64_t> arr1, std::span<const int64_t> arr2);

// A new value read back from the JSON text of `list` (any type with JSON forms).
template <class T>
T DeepCopy(const T& list) {
    const std::string text = nlohmann::json(list).dump();
    return nlohmann::json::parse(text).template get<T>();
}

using StringMap = engine::Dictionary<std::string, std::string>;

// The entries of dict2 that are new (first, in dict2's order) or changed (then, with dict2's
// values) against dict1. Removed keys are only listed: the whole comparison goes to the log.
StringMap CompareDictionaries(const StringMap& dict1, const StringMap& dict2);

}  // namespace Utils
