// Small searches shared by the lookup files: first match in document order, every match, the
// bounds-checked row at a position, a list entry or 0, and splitting of comma lists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigTypes.h"
#include "engine/Log.h"

namespace config_detail {

template <class T, class Pred>
const T* FirstWhere(const QuickType::List<T>* sheet, Pred&& pred) {
    if (!sheet) return nullptr;
    for (const T& row : *sheet)
        if (pred(row)) return &row;
    return nullptr;
}

template <class T, class Pred>
std::vector<const T*> AllWhere(const QuickType::List<T>* sheet, Pred&& pred) {
    std::vector<const T*> out;
    if (!sheet) return out;
    for (const T& row : *sheet)
        if (pred(row)) out.push_back(&row);
    return out;
}

template <class T>
std::vector<const T*> All(const QuickType::List<T>* sheet) {
    return AllWhere(sheet, [](const T&) { return true; });
}

// The row at `position` (from 0), or none with one error line naming the lookup.
template <class T>
const T* RowAt(const QuickType::List<T>* sheet, int64_t position, const char* lookup) {
    if (!sheet || position < 0 || position >= static_cast<int64_t>(sheet->size())) {
        engine::Log::Error(std::string(lookup) + ": position " + std::to_string(position) + " is outside a sheet of " +
                           std::to_string(sheet ? sheet->size() : 0) + " rows");
        return nullptr;
    }
    return &(*sheet)[static_cast<std::size_t>(position)];
}

// Position min(index, count - 1): the last row repeats for every larger index. A negative
// index takes the first row with one error line; an empty sheet answers none with one line.
template <class T>
const T* ClampedRow(const QuickType::List<T>* sheet, int64_t index, const char* lookup) {
    const int64_t count = sheet ? static_cast<int64_t>(sheet->size()) : 0;
    if (count > 0) {
        if (index >= count) index = count - 1;
        if (index < 0) {
            engine::Log::Error(std::string(lookup) + ": position " + std::to_string(index) +
                               " is below the first row; the first row is used");
            index = 0;
        }
    }
    return RowAt(sheet, index, lookup);
}

inline int32_t IntAt(const QuickType::List<int32_t>& list, std::size_t i) { return i < list.size() ? list[i] : 0; }

inline std::vector<std::string_view> Split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(sep, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

}  // namespace config_detail
