// The game-server answer reader on arbitrary bytes, bound to every answer type of the route
// table: parsing and binding must either succeed or throw WireReadError, and whatever it reads
// must write back, read again and settle on one text.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>
#include <typeindex>
#include <vector>

#include "server_client/ApiRecords.h"
#include "server_client/NakamaRoutes.h"

namespace {

template <class R>
void Check(std::string_view text) {
    std::optional<R> record;
    try {
        record = NakamaHttp::FromWireJson<R>(text);
    } catch (const NakamaHttp::WireReadError&) {
        return;
    }
    if (!record) return;
    // What the client writes it must read back (throwing here is a fault too). One round trip
    // may turn a null list into the empty one the constructor makes; after that it is stable.
    auto once = NakamaHttp::FromWireJson<R>(NakamaHttp::ToWireJson(*record));
    if (!once) __builtin_trap();
    const std::string written = NakamaHttp::ToWireJson(*once);
    auto twice = NakamaHttp::FromWireJson<R>(written);
    if (!twice || NakamaHttp::ToWireJson(*twice) != written) __builtin_trap();
}

}  // namespace

// Every answer type of the route table, each once.
using CheckFn = void (*)(std::string_view);
const std::vector<CheckFn>& AnswerChecks() {
    static const std::vector<CheckFn> checks = [] {
        std::vector<CheckFn> all;
        std::set<std::type_index> seen;
        auto add = [&](std::type_index type, CheckFn check) {
            if (seen.insert(type).second) all.push_back(check);
        };
        using namespace NakamaHttp;
#define KEEPLINE_FUZZ_ANSWER(Name, Req, Resp, ...) add(typeid(Resp), &Check<Resp>);
        NAKAMA_ROUTES_WITH_REQUEST(KEEPLINE_FUZZ_ANSWER)
        NAKAMA_ROUTES_WITHOUT_REQUEST(KEEPLINE_FUZZ_ANSWER)
#undef KEEPLINE_FUZZ_ANSWER
        add(typeid(NakamaHttp::CodegenEchoMessage), &Check<NakamaHttp::CodegenEchoMessage>);
        return all;
    }();
    return checks;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const CheckFn check : AnswerChecks()) check(text);
    return 0;
}
