// Start-up cost of the configuration document: loading and indexing the shipped document and two
// generated ones (3.4 MB and four times that, every sheet filled), each against a bare simdjson
// DOM parse of the same bytes. The "ratio" counter is load-and-index time over bare-parse time
// (goal: at most 2, on one reader thread and on the default count).
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <chrono>
#include <memory>
#include <string>
#include <type_traits>

#include "config/ConfigManager.h"
#include "engine/Assets.h"
#include "engine/Log.h"

using namespace QuickType;

namespace {

// Every sheet gets rows with every field written, keys in declaration order as an authoring
// tool writes them. Ids are unique per sheet except in the levelled sheets, where three rows
// share an id (levels 1 to 3).
class DocumentWriter {
public:
    std::string Write(int rowsPerSheet) {
        out_.clear();
        out_ += '{';
        bool firstSheet = true;
        ConfigObject shape;
        shape.ForEachSheet([&](std::string_view property, std::string_view key, const auto& sheet) {
            using R = typename std::decay_t<decltype(sheet)>::value_type;
            if (!firstSheet) out_ += ',';
            firstSheet = false;
            out_ += '"';
            out_ += key;
            out_ += "\":[";
            const bool levelled = property == "Skill" || property == "Trap" || property == "PropLevel" ||
                                  property == "PropUpgrades" || property == "FoodLevel";
            for (int row = 0; row < rowsPerSheet; ++row) {
                if (row) out_ += ',';
                if constexpr (std::is_same_v<R, UntypedValue>) {
                    out_ += row % 2 ? "[1,\"x\",null]" : "{\"a\":2.5}";
                } else {
                    WriteRow<R>(levelled ? row / 3 + 1 : row + 1);
                }
            }
            out_ += ']';
        });
        out_ += '}';
        return out_;
    }

private:
    template <class R>
    void WriteRow(int id) {
        out_ += '{';
        bool first = true;
        for (const RecordField<R>& f : FieldsOf<R>::value) {
            if (!first) out_ += ',';
            first = false;
            out_ += '"';
            out_ += f.key;
            out_ += "\":";
            const bool isId = f.key == "id";
            switch (f.kind) {
                case FieldKind::Int:
                    out_ += std::to_string(isId ? id : Next() % 1000);
                    break;
                case FieldKind::Float:
                    out_ += std::to_string(Next() % 10000 / 100.0).substr(0, 5);
                    break;
                case FieldKind::Text:
                    out_ += isId ? "\"m" + std::to_string(id) + "\"" : "\"" + Word() + "\"";
                    break;
                case FieldKind::IntList:
                    out_ += '[';
                    for (int i = 0, n = 1 + Next() % 5; i < n; ++i)
                        out_ += (i ? "," : "") + std::to_string(Next() % 500);
                    out_ += ']';
                    break;
                case FieldKind::TextList:
                    out_ += "[\"" + Word() + "\",\"" + Word() + "\"]";
                    break;
            }
        }
        out_ += '}';
    }
    unsigned Next() {
        seed_ = seed_ * 1103515245u + 12345u;
        return (seed_ >> 8) & 0xFFFFFF;
    }
    std::string Word() {
        static const char* words[] = {"UIEquipScript4", "Assets/Prefabs/Bullet", "k1", "ui_open",
                                      "Lm12",           "effect_fire_big",       "",   "GenerateMinion"};
        return words[Next() % 8];
    }
    std::string out_;
    unsigned seed_ = 7;
};

// The documents measured: the one the game ships, a generated one of about 3.4 MB with every
// sheet filled, and one four times that, so that the fixed costs per document and the cost
// per byte both show.
enum Doc { kShipped = 0, kGenerated = 1, kGenerated4x = 2 };

// Texts are held as the asset system hands them over, with room past their end.
std::string Padded(std::string text) {
    text.reserve(text.size() + simdjson::SIMDJSON_PADDING);
    return text;
}

std::string Generated(std::size_t atLeast) {
    DocumentWriter writer;
    int rows = 20;
    std::string text = writer.Write(rows);
    while (text.size() < atLeast) text = writer.Write(rows += 4);
    return Padded(std::move(text));
}

const std::string& Document(int64_t which) {
    static const auto shipped = engine::Assets::LoadTextNow("config");
    static const std::string generated = Generated(3'300'000);
    static const std::string generated4x = Generated(4 * generated.size());
    static const std::string none;
    if (which == kShipped) return shipped ? shipped->text : none;
    return which == kGenerated ? generated : generated4x;
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_ConfigBareDomParse(benchmark::State& state) {
    const std::string& text = Document(state.range(0));
    simdjson::padded_string padded(text);
    for (auto _ : state) {
        simdjson::dom::parser parser;
        simdjson::dom::element doc;
        if (parser.parse(padded).get(doc)) state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ConfigBareDomParse)->Arg(kShipped)->Arg(kGenerated)->Arg(kGenerated4x)->Unit(benchmark::kMillisecond);

// Load and index as the game does at start-up, against a bare DOM parse of the same bytes, both
// timed in turn in the same loop so that machine noise hits them alike. The "ratio" counter is
// load time over bare-parse time (goal: at most 2). Arguments: the document, the reader
// threads (0 = the default choice, 1 = the calling thread only).
void BM_ConfigLoadRatio(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    const std::string& text = Document(state.range(0));
    if (text.empty()) {
        state.SkipWithError("no document");
        return;
    }
    ConfigReader::SetThreads(static_cast<unsigned>(state.range(1)));
    simdjson::padded_string padded(text);
    double bare = 0, load = 0;
    auto parse = [&](double* timed) {
        const auto t0 = std::chrono::steady_clock::now();
        simdjson::dom::parser parser;
        simdjson::dom::element doc;
        if (parser.parse(padded).get(doc)) state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(doc);
        if (timed) *timed += Seconds(std::chrono::steady_clock::now() - t0);
    };
    auto loadAndIndex = [&] {
        const auto t0 = std::chrono::steady_clock::now();
        auto manager = std::make_unique<ConfigManager>();
        if (!manager->LoadConfigText(text)) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(manager->RootData());
        load += Seconds(std::chrono::steady_clock::now() - t0);
        manager.reset();  // tearing down is not part of start-up
    };
    // The load leaves its wake behind (helpers of the shared pool still waking to find nothing
    // left, caches full of its tables): an untimed parse takes it, so that the timed parse
    // starts as the load does, the document's bytes warm and no other work running.
    for (auto _ : state) {
        parse(nullptr);
        parse(&bare);
        loadAndIndex();
    }
    state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
    state.counters["bare_ms"] = bare * 1000 / static_cast<double>(state.iterations());
    state.counters["load_ms"] = load * 1000 / static_cast<double>(state.iterations());
    state.counters["ratio"] = load / bare;
    ConfigReader::SetThreads(0);
}
BENCHMARK(BM_ConfigLoadRatio)
    ->ArgNames({"doc", "threads"})
    ->ArgsProduct({{kShipped, kGenerated, kGenerated4x}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
