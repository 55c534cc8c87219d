// What the sign-in providers share when a server request fails: "already exists" (gRPC 6)
// means the platform account belongs to another server account.
#pragma once

#include <exception>
#include <string>

#include "server_client/ApiResponseException.h"

namespace authprovider {

inline constexpr int32_t kAlreadyExists = 6;

// The API-response error inside `error`, or none.
inline const NakamaHttp::ApiResponseException* AsApiError(const std::exception_ptr& error, std::exception_ptr& holder) {
    holder = error;
    try {
        if (holder) std::rethrow_exception(holder);
    } catch (const NakamaHttp::ApiResponseException& e) {
        return &e;  // lives as long as `holder`
    } catch (...) {
    }
    return nullptr;
}

inline std::string MessageOf(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const NakamaHttp::ApiResponseException& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "unknown error";
}

}  // namespace authprovider
