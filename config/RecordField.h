// One entry of a record's field table: the JSON key and the member it fills.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/ConfigTypes.h"

namespace QuickType {

enum class FieldKind : uint8_t { Int, Float, Text, IntList, TextList };

template <class R>
struct RecordField {
    std::string_view key;
    FieldKind kind;
    union {
        int32_t R::*asInt;
        float R::*asFloat;
        Text R::*asText;
        List<int32_t> R::*asIntList;
        List<std::string> R::*asTextList;
    };

    constexpr RecordField(std::string_view k, int32_t R::*m) : key(k), kind(FieldKind::Int), asInt(m) {}
    constexpr RecordField(std::string_view k, float R::*m) : key(k), kind(FieldKind::Float), asFloat(m) {}
    constexpr RecordField(std::string_view k, Text R::*m) : key(k), kind(FieldKind::Text), asText(m) {}
    constexpr RecordField(std::string_view k, List<int32_t> R::*m)
        : key(k), kind(FieldKind::IntList), asIntList(m) {}
    constexpr RecordField(std::string_view k, List<std::string> R::*m)
        : key(k), kind(FieldKind::TextList), asTextList(m) {}
};

// Specialised for every record type in RecordFields.h: `value` is the record's field table.
template <class R>
struct FieldsOf;

}  // namespace QuickType
