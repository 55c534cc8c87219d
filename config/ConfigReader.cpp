// Design: one simdjson DOM parse validates the whole text, then a single walk fills the
// records. Each record type has a field table (RecordField.h) in column order; a cursor
// over it makes the usual case, a row writing its members in that order, one comparison per
// member. Any other order falls back to a scan for the exact key, then one ignoring case.
// Sheets of a large document are read on a few threads at once (each fills its own member of
// the root; the DOM is only read), helped by the shared worker pool; the fault reported is still
// the first in document order.
// Nothing is kept from a document that fails anywhere.
#include "config/ConfigReader.h"

#include <simdjson.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <thread>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "config/ConfigObject.h"
#include "engine/ThreadPool.h"

using namespace QuickType;
namespace dom = simdjson::dom;

std::string ConfigError::ToString() const {
    std::string out;
    if (!sheet.empty()) {
        out += sheet;
        if (row >= 0) out += "[" + std::to_string(row) + "]";
        if (!key.empty()) out += "." + key;
        out += ": ";
    } else if (!key.empty()) {
        out += key + ": ";
    }
    out += message;
    return out;
}

namespace {

struct ReadContext {
    std::string_view sheet;
    int row = -1;
    ConfigError* error = nullptr;

    [[gnu::noinline, gnu::cold]] bool Fail(std::string_view key, std::string message) {
        error->sheet = std::string(sheet);
        error->row = row;
        error->key = std::string(key);
        error->message = std::move(message);
        return false;
    }
};

const char* KindName(dom::element_type type) {
    switch (type) {
        case dom::element_type::ARRAY:
            return "an array";
        case dom::element_type::OBJECT:
            return "an object";
        case dom::element_type::INT64:
        case dom::element_type::UINT64:
            return "an integer";
        case dom::element_type::DOUBLE:
            return "a number with a fraction or exponent";
        case dom::element_type::STRING:
            return "a string";
        case dom::element_type::BOOL:
            return "a boolean";
        case dom::element_type::NULL_VALUE:
            return "null";
    }
    return "an unknown value";
}

[[gnu::noinline, gnu::cold]] bool FailExpected(ReadContext& ctx, std::string_view key, const char* expected,
                                               dom::element found, const char* where = "") {
    std::string message = std::string("expects ") + expected + ", found " + KindName(found.type());
    if (found.type() != dom::element_type::ARRAY && found.type() != dom::element_type::OBJECT)
        message += " " + simdjson::minify(found);
    return ctx.Fail(key, message + where);
}

// Keys are short; comparing them inline beats a call to memcmp for each member.
inline bool SameKey(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const char* p = a.data();
    const char* q = b.data();
    std::size_t n = a.size();
    for (; n >= 8; n -= 8, p += 8, q += 8) {
        uint64_t x, y;
        std::memcpy(&x, p, 8);
        std::memcpy(&y, q, 8);
        if (x != y) return false;
    }
    for (; n > 0; --n)
        if (*p++ != *q++) return false;
    return true;
}

// Keys are ASCII; folding only A to Z keeps the match independent of the C locale.
char FoldCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (FoldCase(a[i]) != FoldCase(b[i])) return false;
    return true;
}

// The per-value readers are flattened so that simdjson's element accessors inline into them;
// the walk is most of the cost of a load besides the parse itself.
#define KEEPLINE_HOT [[gnu::flatten]]

KEEPLINE_HOT bool ReadInt(dom::element v, int32_t& out, ReadContext& ctx, std::string_view key) {
    int64_t x = 0;
    if (v.get_int64().get(x) == simdjson::SUCCESS) [[likely]] {
        if (x >= std::numeric_limits<int32_t>::min() && x <= std::numeric_limits<int32_t>::max()) [[likely]] {
            out = static_cast<int32_t>(x);
            return true;
        }
        return FailExpected(ctx, key, "a 32-bit integer", v, " out of range");
    }
    if (v.type() == dom::element_type::UINT64) return FailExpected(ctx, key, "a 32-bit integer", v, " out of range");
    return FailExpected(ctx, key, "an integer", v);
}

KEEPLINE_HOT bool ReadFloat(dom::element v, float& out, ReadContext& ctx, std::string_view key) {
    double d = 0;
    if (v.get_double().get(d) != simdjson::SUCCESS) [[unlikely]]
        return FailExpected(ctx, key, "a number", v);
    float f = static_cast<float>(d);
    if (!std::isfinite(f)) [[unlikely]]
        return ctx.Fail(key, "number is outside the range of a float");
    out = f;
    return true;
}

KEEPLINE_HOT bool ReadText(dom::element v, Text& out, ReadContext& ctx, std::string_view key) {
    if (v.type() == dom::element_type::STRING) {
        out = Text(v.get_string().value_unsafe());
        return true;
    }
    if (v.type() == dom::element_type::NULL_VALUE) {
        out.Reset();
        return true;
    }
    return FailExpected(ctx, key, "a string", v);
}

KEEPLINE_HOT bool ReadIntList(dom::element v, List<int32_t>& out, ReadContext& ctx, std::string_view key) {
    if (v.type() == dom::element_type::NULL_VALUE) {
        out.Reset();
        return true;
    }
    if (v.type() != dom::element_type::ARRAY) return FailExpected(ctx, key, "an array of integers", v);
    dom::array array = v.get_array().value_unsafe();
    out.SetEmpty();
    auto& items = out.items();
    items.reserve(array.size());
    for (dom::element e : array) {
        int32_t x = 0;
        if (!ReadInt(e, x, ctx, key)) return false;
        items.push_back(x);
    }
    return true;
}

KEEPLINE_HOT bool ReadTextList(dom::element v, List<std::string>& out, ReadContext& ctx, std::string_view key) {
    if (v.type() == dom::element_type::NULL_VALUE) {
        out.Reset();
        return true;
    }
    if (v.type() != dom::element_type::ARRAY) return FailExpected(ctx, key, "an array of strings", v);
    dom::array array = v.get_array().value_unsafe();
    out.SetEmpty();
    auto& items = out.items();
    items.reserve(array.size());
    for (dom::element e : array) {
        if (e.type() != dom::element_type::STRING) return FailExpected(ctx, key, "an array of strings", e, " in it");
        items.emplace_back(e.get_string().value_unsafe());
    }
    return true;
}

template <class R>
const RecordField<R>* FindField(std::span<const RecordField<R>> fields, std::string_view key) {
    for (const auto& f : fields)
        if (SameKey(f.key, key)) return &f;
    for (const auto& f : fields)
        if (EqualsIgnoringCase(f.key, key)) return &f;
    return nullptr;
}

template <class R>
bool ReadField(R& row, const RecordField<R>& f, dom::element v, ReadContext& ctx, std::string_view key) {
    switch (f.kind) {
        case FieldKind::Int:
            return ReadInt(v, row.*(f.asInt), ctx, key);
        case FieldKind::Float:
            return ReadFloat(v, row.*(f.asFloat), ctx, key);
        case FieldKind::Text:
            return ReadText(v, row.*(f.asText), ctx, key);
        case FieldKind::IntList:
            return ReadIntList(v, row.*(f.asIntList), ctx, key);
        case FieldKind::TextList:
            return ReadTextList(v, row.*(f.asTextList), ctx, key);
    }
    return false;
}

template <class R>
KEEPLINE_HOT bool ReadRecord(R& row, dom::object object, ReadContext& ctx) {
    constexpr std::span<const RecordField<R>> fields = FieldsOf<R>::value;
    std::size_t next = 0;
    for (dom::key_value_pair member : object) {
        const RecordField<R>* f = nullptr;
        if (next < fields.size() && SameKey(fields[next].key, member.key)) {
            f = &fields[next];
        } else {
            f = FindField(fields, member.key);
            if (!f) continue;  // a key that names no field
        }
        next = static_cast<std::size_t>(f - fields.data()) + 1;
        if (!ReadField(row, *f, member.value, ctx, member.key)) return false;
    }
    return true;
}

template <auto Member>
bool ReadSheetMember(ConfigObject& root, dom::element v, ReadContext& ctx) {
    using Sheet = std::remove_reference_t<decltype(root.*Member)>;
    using R = typename Sheet::value_type;
    Sheet& sheet = root.*Member;
    sheet.Reset();
    if (v.type() == dom::element_type::NULL_VALUE) return true;
    if (v.type() != dom::element_type::ARRAY)
        return ctx.Fail("", std::string("a sheet must be an array of rows, found ") + KindName(v.type()));
    dom::array array = v.get_array().value_unsafe();
    sheet.SetEmpty();
    auto& rows = sheet.items();
    rows.reserve(array.size());
    for (dom::element e : array) {
        ctx.row = static_cast<int>(rows.size());
        if constexpr (std::is_same_v<R, UntypedValue>) {
            rows.push_back(UntypedValue{simdjson::minify(e)});
        } else {
            if (e.type() != dom::element_type::OBJECT)
                return ctx.Fail("", std::string("a row must be an object, found ") + KindName(e.type()));
            R& row = rows.emplace_back();
            if (!ReadRecord(row, e.get_object().value_unsafe(), ctx)) return false;
        }
    }
    ctx.row = -1;
    return true;
}

struct SheetEntry {
    std::string_view key;
    std::string_view property;
    bool (*read)(ConfigObject&, dom::element, ReadContext&);
};

constexpr SheetEntry kSheets[] = {
#define KEEPLINE_CONFIG_SHEET_ENTRY(R, property, key) {key, #property, &ReadSheetMember<&ConfigObject::property>},
    KEEPLINE_CONFIG_SHEETS(KEEPLINE_CONFIG_SHEET_ENTRY)
#undef KEEPLINE_CONFIG_SHEET_ENTRY
};

std::string Lowered(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = FoldCase(c);
    return out;
}

struct SheetLookup {
    std::unordered_map<std::string_view, const SheetEntry*> exact;
    std::unordered_map<std::string, const SheetEntry*> folded;
    SheetLookup() {
        for (const auto& s : kSheets) {
            exact.emplace(s.key, &s);
            folded.emplace(Lowered(s.key), &s);
        }
    }
    const SheetEntry* Find(std::string_view key) const {
        if (auto it = exact.find(key); it != exact.end()) return it->second;
        if (auto it = folded.find(Lowered(key)); it != folded.end()) return it->second;
        return nullptr;
    }
};

}  // namespace

namespace {

struct SheetTask {
    const SheetEntry* spec;
    dom::element value;
    ConfigError error;
    bool ok = true;
};

void RunTask(ConfigObject& root, SheetTask& task) {
    ReadContext ctx;
    ctx.sheet = task.spec->property;
    ctx.error = &task.error;
    task.ok = task.spec->read(root, task.value, ctx);
}

// Sheets fill distinct members of the root, so they can be read side by side once the DOM is
// built; the DOM is only read. Small documents are not worth it.
constexpr std::size_t kParallelFrom = 512 * 1024;
std::atomic<unsigned> g_threads{0};

// The helpers come from the shared worker pool, so a load starts no thread. The calling thread
// reads too and takes every sheet no helper has begun, then waits only for the sheets helpers are
// in the middle of: a busy pool or a busy machine costs at most one sheet's time, never a thread's
// start or its wake-up. A helper that starts after the load is over finds nothing left to take
// and touches nothing but this shared state.
struct SharedRead {
    ConfigObject* root = nullptr;
    SheetTask* tasks = nullptr;
    std::size_t count = 0;
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};

    void Work() {
        for (std::size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < count;) {
            RunTask(*root, tasks[i]);
            if (done.fetch_add(1, std::memory_order_acq_rel) + 1 == count) done.notify_all();
        }
    }
};

void RunTasks(ConfigObject& root, std::vector<SheetTask>& tasks, std::size_t size) {
    const unsigned chosen = g_threads.load();
    const unsigned threads = chosen ? chosen : std::min(4u, std::max(1u, std::thread::hardware_concurrency()));
    if (size < kParallelFrom || threads == 1 || tasks.size() < 2) {
        for (SheetTask& task : tasks) {
            RunTask(root, task);
            if (!task.ok) return;
        }
        return;
    }
    auto shared = std::make_shared<SharedRead>();
    shared->root = &root;
    shared->tasks = tasks.data();
    shared->count = tasks.size();
    engine::ThreadPool& pool = engine::ThreadPool::Shared();
    const std::size_t helpers = std::min<std::size_t>(threads - 1, pool.Size());
    for (std::size_t t = 0; t < helpers; ++t) pool.Post([shared] { shared->Work(); });
    shared->Work();
    for (std::size_t d; (d = shared->done.load(std::memory_order_acquire)) < shared->count;)
        shared->done.wait(d, std::memory_order_acquire);
}

}  // namespace

void ConfigReader::SetThreads(unsigned threads) { g_threads = threads; }

ConfigReadResult ConfigReader::ReadPadded(const char* data, std::size_t size, dom::parser& parser) {
    ConfigReadResult result;
    dom::element doc;
    if (auto err = parser.parse(data, size, false).get(doc)) {
        result.error.message = std::string("not valid JSON: ") + simdjson::error_message(err);
        return result;
    }
    if (doc.type() != dom::element_type::OBJECT) {
        result.error.message = std::string("the document must be an object of sheets, found ") + KindName(doc.type());
        return result;
    }
    static const SheetLookup lookup;
    std::vector<SheetTask> tasks;
    bool repeated = false;  // a sheet written twice: the later one stands, read in order
    dom::object sheets = doc.get_object().value_unsafe();
    for (dom::key_value_pair member : sheets) {
        const SheetEntry* spec = lookup.Find(member.key);
        if (!spec) continue;  // a key that names no sheet
        for (const SheetTask& task : tasks) repeated = repeated || task.spec == spec;
        tasks.push_back({spec, member.value, {}});
    }
    auto root = std::make_unique<ConfigObject>();
    RunTasks(*root, tasks, repeated ? 0 : size);
    for (SheetTask& task : tasks) {
        if (!task.ok) {  // the first fault in document order
            result.error = std::move(task.error);
            return result;
        }
    }
    result.root = std::move(root);
    return result;
}

ConfigReadResult ConfigReader::Read(const std::string& text, dom::parser& parser) {
    if (text.capacity() - text.size() >= simdjson::SIMDJSON_PADDING)
        return ReadPadded(text.data(), text.size(), parser);
    simdjson::padded_string padded(text);
    return ReadPadded(padded.data(), padded.size(), parser);
}

ConfigReadResult ConfigReader::Read(std::string_view text) {
    dom::parser parser;
    simdjson::padded_string padded(text);
    return ReadPadded(padded.data(), padded.size(), parser);
}
