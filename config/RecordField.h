// The columns of a configuration record, declared once. Each record type lists its columns in
// one X-macro beside its struct, in document order; that list gives the struct its members and
// the reader its field table (the JSON key and the member it fills).
//
// Adding a column: one line in the record's list, C(type, Member, "jsonKey"), where it belongs
// in the order the document writes it. Types: int32_t, float, Text, List<int32_t>,
// List<std::string>. The key is the member's name with its first letter in lower case unless
// the document spells it otherwise (RecordDeclarationTest holds the exceptions).
// Adding a record: its list, then the record, and one line per sheet that holds it in
// KEEPLINE_CONFIG_SHEETS (ConfigObject.h):
//     #define KEEPLINE_COLUMNS_Thing(C) C(int32_t, Id, "id") C(Text, Name, "name")
//     KEEPLINE_CONFIG_RECORD(Thing)
// (one column to a line in practice, the lines continued with a backslash).
// A record with computed members writes its struct itself:
//     struct Thing {
//         KEEPLINE_CONFIG_COLUMNS(Thing)
//         std::string GetDesc() const;
//     };
//     KEEPLINE_CONFIG_FIELDS(Thing)
#pragma once

#include <cstdint>
#include <span>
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

// Specialised for every record type by KEEPLINE_CONFIG_FIELDS: `value` is the record's field
// table, in column order; `record` and `names` are the type's and the members' names.
template <class R>
struct FieldsOf;

}  // namespace QuickType

// Every column starts at its type's empty value: 0, 0.0, no text, no list.
#define KEEPLINE_CONFIG_MEMBER(type, member, key) type member{};
#define KEEPLINE_CONFIG_FIELD(type, member, key) {key, &Record::member},
#define KEEPLINE_CONFIG_FIELD_NAME(type, member, key) #member,

// Inside the record's struct: one member per column.
#define KEEPLINE_CONFIG_COLUMNS(R) KEEPLINE_COLUMNS_##R(KEEPLINE_CONFIG_MEMBER)

// A record of columns only, in namespace QuickType: its struct and its field table.
#define KEEPLINE_CONFIG_RECORD(R)  \
    struct R {                     \
        KEEPLINE_CONFIG_COLUMNS(R) \
    };                             \
    KEEPLINE_CONFIG_FIELDS(R)

// After the struct of a record with computed members, in namespace QuickType: its field table.
#define KEEPLINE_CONFIG_FIELDS(R)                                                                       \
    template <>                                                                                         \
    struct FieldsOf<R> {                                                                                \
        using Record = R;                                                                               \
        static constexpr RecordField<R> table[] = {KEEPLINE_COLUMNS_##R(KEEPLINE_CONFIG_FIELD)};        \
        static constexpr std::span<const RecordField<R>> value = table;                                 \
        /* for the declaration checks */                                                                \
        static constexpr std::string_view record = #R;                                                  \
        static constexpr std::string_view names[] = {KEEPLINE_COLUMNS_##R(KEEPLINE_CONFIG_FIELD_NAME)}; \
    };
