// Reading request members and writing answers the way the game server's HTTP gateway does:
// snake_case keys, numbers accepted bare or quoted, and zero values (empty texts and lists,
// 0, false) left out of answers.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace localserver::wire {

using nlohmann::json;

// Members of a request object; absent or null give the default, a value of the wrong
// kind raises ApiError InvalidArgument naming the key.
std::string Str(const json& obj, const char* key);
std::optional<std::string> OptStr(const json& obj, const char* key);
bool Bool(const json& obj, const char* key, bool fallback = false);
std::optional<bool> OptBool(const json& obj, const char* key);
std::int64_t Int(const json& obj, const char* key, std::int64_t fallback = 0);
std::vector<std::string> StrList(const json& obj, const char* key);
// The member as an object; absent or null give an empty object.
json Obj(const json& obj, const char* key);
// The member as an array; absent or null give an empty array.
json Arr(const json& obj, const char* key);

// Query values (already decoded).
bool ParseBool(const std::string& key, const std::string& text);
std::int64_t ParseInt(const std::string& key, const std::string& text);

void Put(json& out, const char* key, const std::string& value);
void Put(json& out, const char* key, const char* value);
void Put(json& out, const char* key, std::int64_t value);
void Put(json& out, const char* key, int value);
void Put(json& out, const char* key, bool value);
void Put(json& out, const char* key, const std::vector<std::string>& values);
// Objects and arrays; left out when empty.
void PutJson(json& out, const char* key, json value);

std::int64_t Now();
// "2026-01-02T03:04:05Z"
std::string Rfc3339(std::int64_t unixSeconds);

}  // namespace localserver::wire
