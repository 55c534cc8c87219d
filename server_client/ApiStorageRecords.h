// API records of storage objects (JSON text values and JSON object values), per-user client
// attributes and activity, the remote tuning configuration and the service operations.
#pragma once

#include <array>

#include "server_client/ApiRecord.h"

namespace NakamaHttp {

// --- storage objects with a text value ----------------------------------------------------------
struct ReadStorageObjectId {
    // Collection, key and owner together name one object; two users can hold the same collection
    // and key, so use all three when caching or comparing.
    Text Collection{};
    Text Key{};
    Text UserId{};  // the owner
    NAKAMA_WIRE_FIELDS(ReadStorageObjectId, NAKAMA_F("collection", Collection), NAKAMA_F("key", Key),
                       NAKAMA_F("user_id", UserId))
};

struct ReadStorageObjectsRequest {
    List<ReadStorageObjectId> ObjectIds{std::in_place};
    NAKAMA_WIRE_FIELDS(ReadStorageObjectsRequest, NAKAMA_F("object_ids", ObjectIds))
};

struct StorageObject {
    Text Collection{};
    Text Key{};
    Text UserId{};
    // Since it is a string inside JSON, the document {"hp":10} appears as "{\"hp\":10}" and needs
    // a second parse after the record has been read. StorageObjectJson avoids that step.
    Text Value{};  // the stored JSON document, carried as one string
    // A text, not a number: do not order or increment it. Keep it with the object so that it can
    // go into WriteStorageObject.Version.
    Text Version{};
    Text UpdateTime{};  // as the server sends it
    NAKAMA_WIRE_FIELDS(StorageObject, NAKAMA_F("collection", Collection), NAKAMA_F("key", Key),
                       NAKAMA_F("user_id", UserId), NAKAMA_F("value", Value), NAKAMA_F("version", Version),
                       NAKAMA_F("update_time", UpdateTime))
};

struct StorageObjects {
    // Starts as a present, empty list, so a new record can be appended to at once. Match the
    // results to the ids asked for by their members, not by position.
    List<StorageObject> Objects{std::in_place};
    NAKAMA_WIRE_FIELDS(StorageObjects, NAKAMA_F("objects", Objects))
};

struct WriteStorageObject {
    // There is no owner member here, unlike in ReadStorageObjectId and StorageObject, so copying a
    // read object into a write drops its UserId.
    Text Collection{};
    Text Key{};
    // Must already be serialised JSON; the type takes any text, so malformed content is not
    // noticed here.
    Text Value{};
    // The version travels in a circle: read an object at "v1", write it with Version "v1", and
    // take the new one, say "v2", from the ack for the next write. Keeping "v1" after that would
    // describe a state that is no longer the latest.
    Text Version{};  // the version the writer last saw
    NAKAMA_WIRE_FIELDS(WriteStorageObject, NAKAMA_F("collection", Collection), NAKAMA_F("key", Key),
                       NAKAMA_F("value", Value), NAKAMA_F("version", Version))
};

struct WriteStorageObjectsRequest {
    List<WriteStorageObject> Objects{std::in_place};
    NAKAMA_WIRE_FIELDS(WriteStorageObjectsRequest, NAKAMA_F("objects", Objects))
};

struct StorageObjectAck {
    // Collection, Key and UserId are repeated so that an ack can be matched to its object without
    // relying on the order of the two lists.
    Text Collection{};
    Text Key{};
    Text Version{};  // the object's new version
    Text UserId{};
    NAKAMA_WIRE_FIELDS(StorageObjectAck, NAKAMA_F("collection", Collection), NAKAMA_F("key", Key),
                       NAKAMA_F("version", Version), NAKAMA_F("user_id", UserId))
};

struct StorageObjectAcks {
    // Holds acks, not objects: the written values are not returned, so a caller that needs them
    // keeps its own copy and updates just the version.
    List<StorageObjectAck> Acks{std::in_place};
    NAKAMA_WIRE_FIELDS(StorageObjectAcks, NAKAMA_F("acks", Acks))
};

struct DeleteStorageObjectId {
    // Neither an owner nor a version can be given, so this record cannot express "delete only if
    // unchanged".
    Text Collection{};
    Text Key{};
    NAKAMA_WIRE_FIELDS(DeleteStorageObjectId, NAKAMA_F("collection", Collection), NAKAMA_F("key", Key))
};

struct DeleteStorageObjectsRequest {
    List<DeleteStorageObjectId> ObjectIds{std::in_place};
    NAKAMA_WIRE_FIELDS(DeleteStorageObjectsRequest, NAKAMA_F("object_ids", ObjectIds))
};

// --- storage objects with a JSON-object value ---------------------------------------------------
struct StorageObjectJson {
    // Has the same members and wire keys as StorageObject except for the type of Value: an object
    // here, a string there. The two are therefore not interchangeable, even though their other
    // keys agree.
    Text Collection{};
    Text Key{};
    Text UserId{};
    // The other lists and maps in these records begin with `std::in_place`; this one does not.
    // Test that it is present before looking up a key, as absent and {} are different states.
    Map<std::string, JsonAny> Value{};  // starts absent, not empty
    Text Version{};
    Text UpdateTime{};
    NAKAMA_WIRE_FIELDS(StorageObjectJson, NAKAMA_F("collection", Collection), NAKAMA_F("key", Key),
                       NAKAMA_F("user_id", UserId), NAKAMA_F("value", Value), NAKAMA_F("version", Version),
                       NAKAMA_F("update_time", UpdateTime))
};

struct StorageObjectsJson {
    List<StorageObjectJson> Objects{std::in_place};
    NAKAMA_WIRE_FIELDS(StorageObjectsJson, NAKAMA_F("objects", Objects))
};

struct WriteStorageObjectJson {
    Text Collection{};
    Text Key{};
    // Create the map before inserting into it. To store {"hp":10}, make it present and add the key
    // "hp" with 10; for an object without members, make it present and leave it empty.
    Map<std::string, JsonAny> Value{};  // starts absent
    // Plays the same part as in WriteStorageObject: pass on the version of the StorageObjectJson
    // that the change is based on.
    Text Version{};
    NAKAMA_WIRE_FIELDS(WriteStorageObjectJson, NAKAMA_F("collection", Collection), NAKAMA_F("key", Key),
                       NAKAMA_F("value", Value), NAKAMA_F("version", Version))
};

struct WriteStorageObjectsJsonRequest {
    List<WriteStorageObjectJson> Objects{std::in_place};
    NAKAMA_WIRE_FIELDS(WriteStorageObjectsJsonRequest, NAKAMA_F("objects", Objects))
};

// --- client attributes and activity of a user (times in Unix seconds) ---------------------------
struct ClientPlatform {
    Text Platform{};
    // Signed 32-bit seconds reach up to 2147483647, which is 2038-01-19 03:14:07 UTC. Each
    // attribute has its own time, so a newer version says nothing about the age of the platform
    // entry.
    int32_t UpdatedUnix = 0;
    NAKAMA_WIRE_FIELDS(ClientPlatform, NAKAMA_F("platform", Platform), NAKAMA_F("updated_unix", UpdatedUnix))
};

struct ClientVersion {
    Text Version{};
    int32_t UpdatedUnix = 0;
    NAKAMA_WIRE_FIELDS(ClientVersion, NAKAMA_F("version", Version), NAKAMA_F("updated_unix", UpdatedUnix))
};

struct ClientInstallSource {
    // Independent of InstallSource below: setting one does not update the other, so code that
    // changes the source has to maintain both.
    Map<std::string, int32_t> InstallSourceHistory{std::in_place};
    Text InstallSource{};
    int32_t UpdatedUnix = 0;
    NAKAMA_WIRE_FIELDS(ClientInstallSource, NAKAMA_F("install_source_history", InstallSourceHistory),
                       NAKAMA_F("install_source", InstallSource), NAKAMA_F("updated_unix", UpdatedUnix))
};

struct ClientAttributes {
    // The three parts are separately optional. A user may have a Version but no Platform, so test
    // each one and not just the enclosing record.
    std::optional<ClientPlatform> Platform{};
    std::optional<ClientVersion> Version{};
    std::optional<ClientInstallSource> InstallSource{};
    NAKAMA_WIRE_FIELDS(ClientAttributes, NAKAMA_F("platform", Platform), NAKAMA_F("version", Version),
                       NAKAMA_F("install_source", InstallSource))
};

struct GetUserClientAttributesReq {
    Text UserId{};
    NAKAMA_WIRE_FIELDS(GetUserClientAttributesReq, NAKAMA_F("user_id", UserId))
};

struct GetUserClientAttributesResp {
    // Absent attributes differ from a present record with three absent parts; reading a platform
    // means testing this member first and then its Platform. The type is qualified because the
    // member shares its name.
    std::optional<NakamaHttp::ClientAttributes> ClientAttributes{};
    Text UserId{};
    NAKAMA_WIRE_FIELDS(GetUserClientAttributesResp, NAKAMA_F("client_attributes", ClientAttributes),
                       NAKAMA_F("user_id", UserId))
};

struct DeleteUserClientAttributesReq {
    Text UserId{};
    NAKAMA_WIRE_FIELDS(DeleteUserClientAttributesReq, NAKAMA_F("user_id", UserId))
};

struct DeleteUserClientAttributesResp {
    // An empty answer: the record has no status or count to show whether something was deleted.
    NAKAMA_NO_WIRE_FIELDS()
};

struct GetUserLastActiveTimeReq {
    Text UserId{};
    NAKAMA_WIRE_FIELDS(GetUserLastActiveTimeReq, NAKAMA_F("user_id", UserId))
};

struct GetUserLastActiveTimeResp {
    Text UserId{};
    // 0 is also the starting value, so treat it as "no time known" rather than as activity in
    // 1970.
    int32_t LastActiveTimeUnix = 0;
    NAKAMA_WIRE_FIELDS(GetUserLastActiveTimeResp, NAKAMA_F("user_id", UserId),
                       NAKAMA_F("last_active_time_unix", LastActiveTimeUnix))
};

// --- remote tuning configuration (the document travels as JSON text) -----------------------------
struct GetMarluneConfigReq {
    Text ConfigId{};
    // The answer has no such member, so a caller with several requests under way must remember
    // which feature each one was for.
    Text FeatureId{};
    NAKAMA_WIRE_FIELDS(GetMarluneConfigReq, NAKAMA_F("config_id", ConfigId), NAKAMA_F("feature_id", FeatureId))
};

// Generates three types with identical members, so a configuration answer cannot be passed as a
// request by mistake. Adding a member changes all three, both in C++ and on the wire.
#define NAKAMA_CONFIG_RECORD(Name)                                                                  \
    struct Name {                                                                                   \
        Text ConfigId{};                                                                            \
        Text ConfigJson{};                                                                          \
        NAKAMA_WIRE_FIELDS(Name, NAKAMA_F("config_id", ConfigId), NAKAMA_F("config_json", ConfigJson)) \
    };
// To change a configuration, copy ConfigId and ConfigJson from this answer into
// SetMarluneConfigReq, with the text edited in between. ConfigJson is a string, so it is parsed
// and serialised apart from the record itself.
NAKAMA_CONFIG_RECORD(GetMarluneConfigResp)
NAKAMA_CONFIG_RECORD(SetMarluneConfigReq)
NAKAMA_CONFIG_RECORD(SetMarluneConfigResp)
#undef NAKAMA_CONFIG_RECORD

// --- service records ----------------------------------------------------------------------------
struct EchoResponse {
    List<std::string> Ips{std::in_place};
    NAKAMA_WIRE_FIELDS(EchoResponse, NAKAMA_F("ips", Ips))
};

struct ServerTime {
    // Whole seconds, so a clock offset derived from it is no finer than that: server 1700000100
    // against local 1700000040 gives an offset of 60 seconds, plus or minus the travel time.
    int32_t EpochSeconds = 0;  // the server's Unix time
    NAKAMA_WIRE_FIELDS(ServerTime, NAKAMA_F("epoch_seconds", EpochSeconds))
};

struct SleepReq {
    int32_t Duration = 0;
    NAKAMA_WIRE_FIELDS(SleepReq, NAKAMA_F("duration", Duration))
};

// The answer of the version operation.
struct StringValue {
    Text Value{};
    NAKAMA_WIRE_FIELDS(StringValue, NAKAMA_F("value", Value))
};

struct Rpc {
    Text Id{};
    // One text, so structured arguments have to be serialised before they are assigned.
    Text Payload{};
    // Listed among the wire fields like the other two, so a key set here is part of the record's
    // content.
    Text HttpKey{};
    NAKAMA_WIRE_FIELDS(Rpc, NAKAMA_F("id", Id), NAKAMA_F("payload", Payload), NAKAMA_F("http_key", HttpKey))
};

struct GenericRpcMessageContainer {
    // Qualified because the member hides the struct Rpc inside this record. Test it before reading
    // Id or Payload.
    std::optional<NakamaHttp::Rpc> Rpc{};
    NAKAMA_WIRE_FIELDS(GenericRpcMessageContainer, NAKAMA_F("rpc", Rpc))
};

enum class EnumValue : int32_t { ENUM_VAL_1 = 0, ENUM_VAL_2 = 1 };
// Spells out the pair type because the WireEnumName alias lives in the social records header,
// which is not included here. Each row must keep the number of its enumerator, and the size 2 must
// follow the number of rows.
inline constexpr std::array<std::pair<int32_t, const char*>, 2> kEnumValueNames{{{0, "ENUM_VAL_1"}, {1, "ENUM_VAL_2"}}};
constexpr const auto& WireEnumNames(EnumValue) { return kEnumValueNames; }

struct CodegenEchoSubMessage {
    Map<std::string, int64_t> StringInt64Map{std::in_place};
    List<std::string> RepeatedString{std::in_place};
    int32_t Int32Field = 0;
    // Takes values beyond Int32Field's limit of 2147483647. Above 2^53 a reader that goes through
    // a double loses digits: 9007199254740993 would come back as 9007199254740992, which makes
    // such a number a good test value.
    int64_t Int64Field = 0;
    NAKAMA_WIRE_FIELDS(CodegenEchoSubMessage, NAKAMA_F("string_int64_map", StringInt64Map),
                       NAKAMA_F("repeated_string", RepeatedString), NAKAMA_F("int32_field", Int32Field),
                       NAKAMA_F("int64_field", Int64Field))
};

// Exercises every member kind; the echo check answers it unchanged.
struct CodegenEchoMessage {
    // Same type as FilledMessage and also absent at first; the difference between the two exists
    // only once a caller fills the second.
    std::optional<CodegenEchoSubMessage> NullMessage{};
    std::optional<CodegenEchoSubMessage> FilledMessage{};
    Map<std::string, std::string> StringStringMap{std::in_place};
    Map<std::string, int32_t> StringInt32Map{std::in_place};
    Map<std::string, int64_t> StringInt64Map{std::in_place};
    Map<std::string, double> StringDoubleMap{std::in_place};
    Map<std::string, bool> StringBoolMap{std::in_place};
    Map<std::string, CodegenEchoSubMessage> StringMessageMap{std::in_place};
    // Enum values inside a map, a different path from the single FilledEnum and from the enum
    // lists below.
    Map<std::string, EnumValue> StringEnumMap{std::in_place};
    // JSON object keys are texts, so the key 7 has to be written as "7" and turned back into a
    // number on reading. This map and the next one cover that case.
    Map<int32_t, int32_t> Int32Int32Map{std::in_place};
    Map<int32_t, std::string> Int32StringMap{std::in_place};
    // Each element type has three lists, for no, one and several elements. All of them start
    // empty, so the last two test nothing new until they are filled.
    List<int32_t> Int32ListEmpty{std::in_place};
    List<int32_t> Int32ListSingleItem{std::in_place};
    List<int32_t> Int32ListMultiItem{std::in_place};
    List<int64_t> Int64ListEmpty{std::in_place};
    List<int64_t> Int64ListSingleItem{std::in_place};
    List<int64_t> Int64ListMultiItem{std::in_place};
    List<bool> BoolListEmpty{std::in_place};
    List<bool> BoolListSingleItem{std::in_place};
    List<bool> BoolListMultiItem{std::in_place};
    List<double> DoubleListEmpty{std::in_place};
    List<double> DoubleListSingleItem{std::in_place};
    List<double> DoubleListMultiItem{std::in_place};
    // Nests whole records that contain a map and a list of their own, so these cover containers
    // within containers.
    List<CodegenEchoSubMessage> MessageListEmpty{std::in_place};
    List<CodegenEchoSubMessage> MessageListSingleItem{std::in_place};
    List<CodegenEchoSubMessage> MessageListMultiItem{std::in_place};
    List<std::string> StringListEmpty{std::in_place};
    List<std::string> StringListSingleItem{std::in_place};
    List<std::string> StringListMultiItem{std::in_place};
    List<EnumValue> EnumListEmpty{std::in_place};
    List<EnumValue> EnumListSingleItem{std::in_place};
    List<EnumValue> EnumListMultiItem{std::in_place};
    // Starts out identical to EmptyString. Assign "" to EmptyString explicitly if the check is to
    // tell an empty text from one that was never set.
    Text NullString{};
    // Despite the name, plain numbers and bools cannot be null: this one and the next three hold 0
    // or false.
    int32_t NullInt32 = 0;
    int64_t NullInt64 = 0;
    bool NullBool = false;
    double NullDouble = 0;
    Text EmptyString{};
    Text FilledString{};
    // Starts at the same 0 as NullInt32, so use a nonzero number, and true for FilledBool, to make
    // a lost value visible.
    int32_t FilledInt32 = 0;
    int64_t FilledInt64 = 0;
    bool FilledBool = false;
    double FilledDouble = 0;
    // The default is the value 0; set ENUM_VAL_2 to see that a nonzero enum survives the round
    // trip.
    EnumValue FilledEnum = EnumValue::ENUM_VAL_1;
    // A new member must be added here as well: without an entry it still compiles, but it is not
    // in the tuple, so the echo check would not exercise it.
    NAKAMA_WIRE_FIELDS(CodegenEchoMessage, NAKAMA_F("null_message", NullMessage),
                       NAKAMA_F("filled_message", FilledMessage), NAKAMA_F("string_string_map", StringStringMap),
                       NAKAMA_F("string_int32_map", StringInt32Map), NAKAMA_F("string_int64_map", StringInt64Map),
                       NAKAMA_F("string_double_map", StringDoubleMap), NAKAMA_F("string_bool_map", StringBoolMap),
                       NAKAMA_F("string_message_map", StringMessageMap),
                       NAKAMA_F("string_enum_map", StringEnumMap), NAKAMA_F("int32_int32_map", Int32Int32Map),
                       NAKAMA_F("int32_string_map", Int32StringMap), NAKAMA_F("int32_list_empty", Int32ListEmpty),
                       NAKAMA_F("int32_list_single_item", Int32ListSingleItem),
                       NAKAMA_F("int32_list_multi_item", Int32ListMultiItem),
                       NAKAMA_F("int64_list_empty", Int64ListEmpty),
                       NAKAMA_F("int64_list_single_item", Int64ListSingleItem),
                       NAKAMA_F("int64_list_multi_item", Int64ListMultiItem), NAKAMA_F("bool_list_empty", BoolListEmpty),
                       NAKAMA_F("bool_list_single_item", BoolListSingleItem),
                       NAKAMA_F("bool_list_multi_item", BoolListMultiItem),
                       NAKAMA_F("double_list_empty", DoubleListEmpty),
                       NAKAMA_F("double_list_single_item", DoubleListSingleItem),
                       NAKAMA_F("double_list_multi_item", DoubleListMultiItem),
                       NAKAMA_F("message_list_empty", MessageListEmpty),
                       NAKAMA_F("message_list_single_item", MessageListSingleItem),
                       NAKAMA_F("message_list_multi_item", MessageListMultiItem),
                       NAKAMA_F("string_list_empty", StringListEmpty),
                       NAKAMA_F("string_list_single_item", StringListSingleItem),
                       NAKAMA_F("string_list_multi_item", StringListMultiItem),
                       NAKAMA_F("enum_list_empty", EnumListEmpty),
                       NAKAMA_F("enum_list_single_item", EnumListSingleItem),
                       NAKAMA_F("enum_list_multi_item", EnumListMultiItem), NAKAMA_F("null_string", NullString),
                       NAKAMA_F("null_int32", NullInt32), NAKAMA_F("null_int64", NullInt64),
                       NAKAMA_F("null_bool", NullBool), NAKAMA_F("null_double", NullDouble),
                       NAKAMA_F("empty_string", EmptyString), NAKAMA_F("filled_string", FilledString),
                       NAKAMA_F("filled_int32", FilledInt32), NAKAMA_F("filled_int64", FilledInt64),
                       NAKAMA_F("filled_bool", FilledBool), NAKAMA_F("filled_double", FilledDouble),
                       NAKAMA_F("filled_enum", FilledEnum))
};

}  // namespace NakamaHttp
