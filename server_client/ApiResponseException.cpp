/*
 * Holds the HTTP status, the server's message and the gRPC code of a failed call, and renders them
 * as one line of text. The constructor fills these once; ToString later passes the stored HTTP
 * status through StatusName and joins the parts. StatusName is a pure lookup that needs no
 * exception object, so it also works for a bare status number.
 */
#include "server_client/ApiResponseException.h"

namespace NakamaHttp {

// The message is kept twice: the std::runtime_error base serves it through what(), and message_
// lets Message() return a std::string reference. data_ is not a parameter and starts empty, so the
// entries are added afterwards through the non-const Data().
ApiResponseException::ApiResponseException(int httpStatusCode, const std::string& message,
                                           int32_t grpcStatusCode)
    : std::runtime_error(message),
      httpStatusCode_(httpStatusCode),
      grpcStatusCode_(grpcStatusCode),
      message_(message) {}

// For status 404, message "no user" and gRPC code 5 the result is
// ApiResponseException(HttpStatusCode=NotFound, Message='no user', GrpcStatusCode=5). The message
// goes in unescaped, and the entries of Data() are left out.
std::string ApiResponseException::ToString() const {
    return "ApiResponseException(HttpStatusCode=" + StatusName(httpStatusCode_) + ", Message='" + message_ +
           "', GrpcStatusCode=" + std::to_string(grpcStatusCode_) + ")";
}

// Some names differ from the usual HTTP reason phrases, such as Redirect for 302 where HTTP says
// Found, so compare the numeric status rather than this text.
std::string ApiResponseException::StatusName(int code) {
    switch (code) {
        case 100: return "Continue";
        case 101: return "SwitchingProtocols";
        case 102: return "Processing";
        case 103: return "EarlyHints";
        case 200: return "OK";
        case 201: return "Created";
        case 202: return "Accepted";
        case 203: return "NonAuthoritativeInformation";
        case 204: return "NoContent";
        case 205: return "ResetContent";
        case 206: return "PartialContent";
        case 207: return "MultiStatus";
        case 208: return "AlreadyReported";
        case 226: return "IMUsed";
        case 300: return "Ambiguous";
        case 301: return "Moved";
        case 302: return "Redirect";
        case 303: return "RedirectMethod";
        case 304: return "NotModified";
        case 305: return "UseProxy";
        case 306: return "Unused";
        case 307: return "TemporaryRedirect";
        case 308: return "PermanentRedirect";
        case 400: return "BadRequest";
        case 401: return "Unauthorized";
        case 402: return "PaymentRequired";
        case 403: return "Forbidden";
        case 404: return "NotFound";
        case 405: return "MethodNotAllowed";
        case 406: return "NotAcceptable";
        case 407: return "ProxyAuthenticationRequired";
        case 408: return "RequestTimeout";
        case 409: return "Conflict";
        case 410: return "Gone";
        case 411: return "LengthRequired";
        case 412: return "PreconditionFailed";
        case 413: return "RequestEntityTooLarge";
        case 414: return "RequestUriTooLong";
        case 415: return "UnsupportedMediaType";
        case 416: return "RequestedRangeNotSatisfiable";
        case 417: return "ExpectationFailed";
        case 421: return "MisdirectedRequest";
        case 422: return "UnprocessableEntity";
        case 423: return "Locked";
        case 424: return "FailedDependency";
        case 426: return "UpgradeRequired";
        case 428: return "PreconditionRequired";
        case 429: return "TooManyRequests";
        case 431: return "RequestHeaderFieldsTooLarge";
        case 451: return "UnavailableForLegalReasons";
        case 500: return "InternalServerError";
        case 501: return "NotImplemented";
        case 502: return "BadGateway";
        case 503: return "ServiceUnavailable";
        case 504: return "GatewayTimeout";
        case 505: return "HttpVersionNotSupported";
        case 506: return "VariantAlsoNegotiates";
        case 507: return "InsufficientStorage";
        case 508: return "LoopDetected";
        case 510: return "NotExtended";
        case 511: return "NetworkAuthenticationRequired";
        // Covers unlisted numbers, including 0 and negatives: 418 gives "418" and -1 gives "-1",
        // so the result is never empty.
        default: return std::to_string(code);
    }
}

}  // namespace NakamaHttp
