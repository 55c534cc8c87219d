// The game-server answer reader on arbitrary bytes: parsing and binding to the richest records
// must either succeed or throw WireReadError, and whatever it reads must write back, read
// again and settle on one text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "server_client/ApiRecords.h"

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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Check<NakamaHttp::CodegenEchoMessage>(text);
    Check<NakamaHttp::StorageObjectsJson>(text);
    Check<NakamaHttp::GetPlayerProfilesResp>(text);
    Check<NakamaHttp::Account>(text);
    return 0;
}
