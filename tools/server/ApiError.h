// The error every route raises to answer a failure: a gRPC status code and a message, sent
// as {"code","message"} with the HTTP status that belongs to the code.
#pragma once

#include <stdexcept>
#include <string>

namespace localserver {

enum class GrpcCode {
    Ok = 0,
    Cancelled = 1,
    Unknown = 2,
    InvalidArgument = 3,
    DeadlineExceeded = 4,
    NotFound = 5,
    AlreadyExists = 6,
    PermissionDenied = 7,
    ResourceExhausted = 8,
    FailedPrecondition = 9,
    Aborted = 10,
    OutOfRange = 11,
    Unimplemented = 12,
    Internal = 13,
    Unavailable = 14,
    DataLoss = 15,
    Unauthenticated = 16,
};

// The mapping the HTTP gateway of the real server uses.
inline int HttpStatusOf(GrpcCode code) {
    switch (code) {
        case GrpcCode::Ok: return 200;
        case GrpcCode::Cancelled: return 499;
        case GrpcCode::InvalidArgument: return 400;
        case GrpcCode::DeadlineExceeded: return 504;
        case GrpcCode::NotFound: return 404;
        case GrpcCode::AlreadyExists: return 409;
        case GrpcCode::PermissionDenied: return 403;
        case GrpcCode::ResourceExhausted: return 429;
        case GrpcCode::FailedPrecondition: return 400;
        case GrpcCode::Aborted: return 409;
        case GrpcCode::OutOfRange: return 400;
        case GrpcCode::Unimplemented: return 501;
        case GrpcCode::Unavailable: return 503;
        case GrpcCode::Unauthenticated: return 401;
        case GrpcCode::Unknown:
        case GrpcCode::Internal:
        case GrpcCode::DataLoss: return 500;
    }
    return 500;
}

class ApiError : public std::runtime_error {
public:
    ApiError(GrpcCode code, const std::string& message) : std::runtime_error(message), code_(code) {}
    GrpcCode Code() const { return code_; }
    int HttpStatus() const { return HttpStatusOf(code_); }

private:
    GrpcCode code_;
};

}  // namespace localserver
