// Save-record decoder: file text (Base64) → JSON → record, and the JSON reader on its own.
// Nothing may crash; whatever a record reads, it writes back as JSON that reads to the same
// record, and the fast writer's text is nlohmann's.
// libFuzzer: -max_len=1048576
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Base64.h"
#include "fuzz/FuzzSupport.h"
#include "online/NakamaStorage.h"
#include "online/NakamaStorageReader.h"
#include "online/NakamaUtils.h"
#include "online/ServerBaseData.h"

namespace {

struct Piece {
    int32_t id = 0;
    std::string name;
    std::vector<float> stats;
};
KEEPLINE_SAVE_VALUE(Piece, id, name, stats)

class FuzzRecord : public ServerBaseData {
public:
    int32_t level = 3;
    int64_t coins = 0;
    bool flag = true;
    double rate = 0.5;
    std::string text = "ctor";
    std::vector<int32_t> list{1};
    std::map<std::string, int32_t> counts;
    std::vector<Piece> pieces;
    std::vector<std::vector<int32_t>> grid;
    void InitFromDefaults() override { level = 1; }
    KEEPLINE_SAVE_RECORD(FuzzRecord, level, coins, flag, rate, text, list, counts, pieces, grid)
};

void CheckRoundTrip(const FuzzRecord& record) {
    const std::string json = record.ToJsonText();
    ServerBaseData::Json tree = ServerBaseData::Json::object();
    record.WriteJson(tree);
    if (json != tree.dump(-1, ' ', false, ServerBaseData::Json::error_handler_t::replace)) __builtin_trap();
    FuzzRecord again;
    if (!NakamaStorageReader::FillFromRawData(again, json)) __builtin_trap();
    if (again.ToJsonText() != json) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLogs();
    const std::string input(reinterpret_cast<const char*>(data), size);

    // As a file's text.
    NakamaStorageBase64EncryptionHandler handler;
    const std::string json = handler.Decrypt(input);
    FuzzRecord fromFile;
    if (NakamaStorageReader::FillFromRawData(fromFile, json)) CheckRoundTrip(fromFile);

    // As JSON straight away (a cloud copy's value).
    FuzzRecord fromCloud;
    if (NakamaStorageReader::FillFromRawData(fromCloud, input)) CheckRoundTrip(fromCloud);

    // The codec itself: encoding then decoding gives the bytes back.
    const auto back = engine::Base64::Decode(engine::Base64::Encode(input));
    if (!back || *back != input) __builtin_trap();
    return 0;
}
