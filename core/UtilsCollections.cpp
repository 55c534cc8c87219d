/*
 * Compares integer arrays element by element, and string maps by key in two passes whose
 * differences are collected, logged and partly returned.
 */
#include "core/UtilsCollections.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"

namespace Utils {

namespace {
template <class T>
bool Equal(std::span<const T> a, std::span<const T> b) {
    // The length test must come first: this form of std::equal reads as many elements from b as a
    // has. Two empty arrays are equal.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}
}  // namespace

bool AreArraysEqual(std::span<const int32_t> arr1, std::span<const int32_t> arr2) { return Equal(arr1, arr2); }
bool AreArraysEqual(std::span<const int64_t> arr1, std::span<const int64_t> arr2) { return Equal(arr1, arr2); }

// With {a:1, b:2} against {b:3, c:4}, c is added, a is removed and b is modified from 2 to 3; the
// result holds c:4, then b:3.
StringMap CompareDictionaries(const StringMap& dict1, const StringMap& dict2) {
    struct Change {
        std::string key, before, after;
    };
    std::vector<std::pair<std::string, std::string>> added, removed;
    std::vector<Change> modified;
    for (const auto& [key, value] : dict2) {
        const std::string* old = dict1.TryGet(key);
        if (!old) {
            added.emplace_back(key, value);
        } else if (*old != value) {
            modified.push_back({key, *old, value});
        }
    }
    // Removed keys need this second pass, since walking dict2 cannot meet them.
    for (const auto& [key, value] : dict1)
        if (!dict2.TryGet(key)) removed.emplace_back(key, value);

    std::string listing = "Added:\n";
    for (const auto& [k, v] : added) listing += "Key: " + k + ", Value: " + v + "\n";
    listing += "\nRemoved:\n";
    for (const auto& [k, v] : removed) listing += "Key: " + k + ", Value: " + v + "\n";
    listing += "\nModified:\n";
    for (const Change& c : modified)
        listing += "Key: " + c.key + ", Old Value: " + c.before + ", New Value: " + c.after + "\n";
    engine::Log::Info(listing);

    // Added entries go in before changed ones to keep the promised order.
    StringMap result;
    for (const auto& [k, v] : added) result.insert_or_assign(k, v);
    for (const Change& c : modified) result.insert_or_assign(c.key, c.after);
    return result;
}

}  // namespace Utils
