// URI data escaping for the request pipeline (RFC 3986 unreserved kept, upper-case hex). Base64
// is engine::Base64.
#pragma once

#include <string>
#include <string_view>

namespace NakamaHttp {

class TextCodec {
public:
    static std::string EscapeUriData(std::string_view text);
};

}  // namespace NakamaHttp
