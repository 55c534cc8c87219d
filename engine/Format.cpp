#include "engine/Format.h"

namespace engine {

void FormatArg::AppendTo(std::string& out, std::string_view) const {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) out += v;
            else if constexpr (std::is_same_v<T, bool>) out += v ? "True" : "False";
            else if constexpr (std::is_same_v<T, TimeSpan>) out += std::to_string(v.ticks);
            else out += std::to_string(v);
        },
        value_);
}

void AppendFormat(std::string& out, std::string_view format, std::span<const FormatArg> args) {
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}') {
            std::size_t n = static_cast<std::size_t>(format[i + 1] - '0');
            if (n >= args.size()) throw FormatError("missing argument");
            args[n].AppendTo(out, {});
            i += 2;
        } else {
            out += format[i];
        }
    }
}

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    AppendFormat(out, format, args);
    return out;
}

std::string ToString(const FormatArg& value, std::string_view format) {
    std::string out;
    value.AppendTo(out, format);
    return out;
}

}  // namespace engine
