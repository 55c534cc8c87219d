// The wire JSON of the game-server client: reading a cloud-save answer of twenty records and
// writing a save-record write request, the two shapes the game sends and receives most.
#include <benchmark/benchmark.h>

#include "server_client/ApiRecords.h"

namespace {

// Builds one record's text, itself a JSON object: {"field0":0,"field1":1234, up to
// "field39":48126, then a name. The name holds escaped quotes and an escaped newline, so that
// string escapes are part of what is measured.
std::string SaveValue() {
    std::string value = "{";
    for (int i = 0; i < 40; ++i) {
        if (i) value += ',';
        value += "\"field" + std::to_string(i) + "\":" + std::to_string(i * 1234) + "";
    }
    // The comma needs no check here, since forty fields always precede the name.
    return value + ",\"name\":\"Tom \\\"the\\\" builder\\n\"}";
}

std::string StorageAnswer() {
    NakamaHttp::StorageObjects objects;
    for (int i = 0; i < 20; ++i) {
        objects.Objects->push_back(NakamaHttp::StorageObject{"PlayerData", "ServerRecord" + std::to_string(i), "user-1",
                                                             SaveValue(), "v" + std::to_string(i),
                                                             "2026-12-26T10:00:00Z"});
    }
    return NakamaHttp::ToWireJson(objects);
}

void BM_ReadStorageAnswer(benchmark::State& state) {
    // Made once by the client's own writer, outside the loop, so only the reading is timed.
    const std::string answer = StorageAnswer();
    for (auto _ : state) {
        auto objects = NakamaHttp::FromWireJson<NakamaHttp::StorageObjects>(answer);
        benchmark::DoNotOptimize(objects);
    }
    // Counts the wire text's bytes, so the report gives parsing throughput as well as time per
    // answer.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * answer.size()));
}
BENCHMARK(BM_ReadStorageAnswer);

void BM_WriteSaveRequest(benchmark::State& state) {
    NakamaHttp::WriteStorageObjectsRequest request;
    // The request is filled before the loop and only read in it; each iteration writes the same
    // single object.
    request.Objects->push_back(NakamaHttp::WriteStorageObject{"PlayerData", "ServerStageData", SaveValue(), "v1"});
    for (auto _ : state) {
        std::string body = NakamaHttp::ToWireJson(request);
        benchmark::DoNotOptimize(body);
    }
}
BENCHMARK(BM_WriteSaveRequest);

}  // namespace
