// The error of a game-server answer whose HTTP status is not a success: the HTTP status, the
// server's message and gRPC status code, and what the answer carried under "error".
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

namespace NakamaHttp {

class ApiResponseException : public std::runtime_error {
public:
    ApiResponseException(int httpStatusCode, const std::string& message, int32_t grpcStatusCode);

    int HttpStatusCode() const { return httpStatusCode_; }
    int32_t GrpcStatusCode() const { return grpcStatusCode_; }  // 0 when the answer names none
    const std::string& Message() const { return message_; }
    // Members of the answer's "error" object as texts (non-texts as their JSON), or the key
    // "error" holding the text when "error" was a text.
    std::map<std::string, std::string>& Data() { return data_; }
    const std::map<std::string, std::string>& Data() const { return data_; }

    bool IsUnAuthenticated() const { return grpcStatusCode_ == 16 || httpStatusCode_ == 401; }

    // ApiResponseException(HttpStatusCode=Unauthorized, Message='m', GrpcStatusCode=16)
    std::string ToString() const;

    // The status's name (OK, NotFound, Unauthorized ...), or its number when it has none.
    static std::string StatusName(int httpStatusCode);

private:
    int httpStatusCode_;
    int32_t grpcStatusCode_;
    std::string message_;
    std::map<std::string, std::string> data_;
};

// A request that cannot be built (no session, a path member without value, no request where
// its members are read). Raised before anything is sent.
class RequestBuildError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

}  // namespace NakamaHttp
