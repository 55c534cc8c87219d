// The base of every save record, the record-type descriptor the store keys its maps by, and the
// macros that give a record (or a nested value) its JSON members.
//
// JSON rules shared by local files and cloud copies: every member is written, defaults and
// empty collections included; reading populates the existing record, so members absent from
// the text keep their constructor values, present members replace theirs whole, and a member
// that the text holds as null becomes its type's empty value (an empty list, an empty text, 0).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <stdexcept>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "engine/JsonText.h"

class ServerBaseData;

// What the store knows of a record kind: its type name (the key of its file, its cloud object
// and every map), its run-time type and a factory of blank records.
struct RecordType {
    std::string name;
    std::type_index index;
    std::function<std::shared_ptr<ServerBaseData>()> create;

    template <class T>
    static const RecordType& Of() {
        return T::StaticType();
    }
    bool operator==(const RecordType& other) const { return index == other.index; }
};

class ServerBaseData {
public:
    using Json = nlohmann::ordered_json;

    virtual ~ServerBaseData() = default;

    // The store's save hook; set while the record is loaded and hooked.
    std::function<void(ServerBaseData&)> OnSave;

    virtual const RecordType& Type() const = 0;
    const std::string& TypeName() const { return Type().name; }

    virtual bool ShouldReplaceWith(const ServerBaseData& other);
    // A record filled with defaults queues itself once loaded.
    virtual void OnLoaded();
    virtual void InitFromDefaults() {}
    virtual int32_t CompareTo(const ServerBaseData& other) const;
    virtual int32_t GetArbitratingWeight() const { return 0; }

    // Members of the concrete record (see the macros below).
    virtual void WriteJson(Json& out) const = 0;
    // Throws nlohmann::json::exception for a member of the wrong type; members read before
    // stay read.
    virtual void ReadJson(const Json& in) = 0;

    void Save();
    void Init();
    bool HasBeenInitializedFromDefault() const { return _hasBeenInitializedFromDefault; }
    void MarkInitializedFromDefault() { _hasBeenInitializedFromDefault = true; }

    // One line of JSON, every member; invalid UTF-8 in texts is replaced, never thrown.
    std::string ToJsonText() const;

protected:
    ServerBaseData() = default;
    ServerBaseData(const ServerBaseData&) = default;
    ServerBaseData& operator=(const ServerBaseData&) = default;

private:
    bool _hasBeenInitializedFromDefault = false;
};

namespace savejson {

template <class T>
void WriteMember(ServerBaseData::Json& out, const char* name, const T& value) {
    if (!out.is_object()) out = ServerBaseData::Json::object();
    // Member names are unique by construction: append without the ordered map's linear search.
    auto& members = out.get_ref<ServerBaseData::Json::object_t&>();
    static_cast<ServerBaseData::Json::object_t::Container&>(members).emplace_back(name, value);
}

template <class T>
void ReadMember(const ServerBaseData::Json& in, const char* name, T& value) {
    const auto it = in.find(name);
    if (it == in.end()) return;
    if (it->is_null()) {
        value = T{};
        return;
    }
    T fresh{};
    it->get_to(fresh);
    value = std::move(fresh);
}

// Numbers a record member could not hold without undefined conversion (non-finite, beyond the
// 64-bit range, or a fraction beyond the 32-bit range) are refused with std::out_of_range;
// whole numbers written as floats become integers.
void SanitizeNumbers(ServerBaseData::Json& j);

inline std::string Dump(const ServerBaseData::Json& j) { return engine::JsonText(j); }

}  // namespace savejson

#define KEEPLINE_SAVE_WRITE_ONE(member) ::savejson::WriteMember(out, #member, member);
#define KEEPLINE_SAVE_READ_ONE(member) ::savejson::ReadMember(in, #member, member);

// Inside a record class: its type name and its JSON members, in declaration order.
//   class ServerStageData : public ServerBaseData { ... KEEPLINE_SAVE_RECORD(ServerStageData, level, stars) };
#define KEEPLINE_SAVE_RECORD(RecordClass, ...)                                                           \
public:                                                                                                 \
    static const ::RecordType& StaticType() {                                                           \
        static const ::RecordType type{#RecordClass, std::type_index(typeid(RecordClass)), [] {          \
            return std::static_pointer_cast<::ServerBaseData>(std::make_shared<RecordClass>());          \
        }};                                                                                             \
        return type;                                                                                    \
    }                                                                                                   \
    const ::RecordType& Type() const override { return StaticType(); }                                  \
    void WriteJson(::ServerBaseData::Json& out) const override {                                        \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(KEEPLINE_SAVE_WRITE_ONE, __VA_ARGS__))                  \
    }                                                                                                   \
    void ReadJson(const ::ServerBaseData::Json& in) override {                                          \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(KEEPLINE_SAVE_READ_ONE, __VA_ARGS__))                   \
    }

// For a value type nested in records (an item in a list, a sub-object): the same rules.
// Use at namespace scope next to the type.
#define KEEPLINE_SAVE_VALUE(ValueClass, ...)                                                             \
    inline void to_json(::ServerBaseData::Json& out, const ValueClass& self) {                          \
        out = ::ServerBaseData::Json::object();                                                         \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(KEEPLINE_SAVE_VALUE_WRITE_ONE, __VA_ARGS__))            \
    }                                                                                                   \
    inline void from_json(const ::ServerBaseData::Json& in, ValueClass& self) {                         \
        if (!in.is_object()) throw std::invalid_argument("a record value must be a JSON object");       \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(KEEPLINE_SAVE_VALUE_READ_ONE, __VA_ARGS__))             \
    }

#define KEEPLINE_SAVE_VALUE_WRITE_ONE(member) ::savejson::WriteMember(out, #member, self.member);
#define KEEPLINE_SAVE_VALUE_READ_ONE(member) ::savejson::ReadMember(in, #member, self.member);
