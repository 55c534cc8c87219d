#include "server_client/NakamaRoutes.h"

#include "server_client/ApiResponseException.h"
#include "server_client/TextCodec.h"

namespace NakamaHttp {

void PathArgs::Set(const char* name, const NakamaHttp::Text& value) {
    if (!value) throw RequestBuildError(std::string("the path parameter {") + name + "} has no value");
    values_.emplace_back(name, TextCodec::EscapeUriData(*value));
}

void QueryText::Append(const char* name, std::string_view value) {
    text_ += name;
    text_ += '=';
    text_ += TextCodec::EscapeUriData(value);
    text_ += '&';
}

void QueryText::Add(const char* name, const std::optional<bool>& value) {
    if (value) Append(name, *value ? "true" : "false");
}

void QueryText::Add(const char* name, const std::optional<int32_t>& value) {
    if (value) Append(name, std::to_string(*value));
}

void QueryText::Add(const char* name, int32_t value) { Append(name, std::to_string(value)); }

void QueryText::Add(const char* name, const NakamaHttp::Text& value) {
    if (value) Append(name, *value);
}

void QueryText::Add(const char* name, const List<std::string>& values) {
    if (!values) return;
    for (const auto& value : *values) Append(name, value);
}

}  // namespace NakamaHttp
