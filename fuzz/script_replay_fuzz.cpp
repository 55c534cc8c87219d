// Scenario scripts and battle records of arbitrary bytes: each reader answers a result or an
// error, never crashes or grows without bound, and a record it reads writes back to the same
// record. The first byte picks the reader.
#include <cstddef>
#include <cstdint>
#include <string>

#include "battle/BattleRecord.h"
#include "engine/ScenarioScript.h"

namespace {

void RegisterWords() {
    using engine::ScenarioScript;
    ScenarioScript::RegisterCondition("home", [] { return false; });
    ScenarioScript::RegisterPoint("cell", 2, [](const ScenarioScript::Args&, std::string&) {
        return std::optional<engine::Vector2>();
    });
    ScenarioScript::RegisterCommand(
        "stage", [](const ScenarioScript::Args&, std::string&) { return true; },
        [](const ScenarioScript::Args& a) { return a.size() == 1 ? std::string() : std::string("stage N"); });
    ScenarioScript::RegisterCommand("dump", [](const ScenarioScript::Args&, std::string&) { return true; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = (RegisterWords(), true);
    (void)registered;
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string error;
    if (data[0] % 2 == 0) {
        if (!engine::ScenarioScript::Load(text, error) && error.empty()) __builtin_trap();
        return 0;
    }
    BattleRecord record;
    if (!BattleRecord::Parse(text, record, error)) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    BattleRecord again;
    if (!BattleRecord::Parse(record.Write(), again, error) || again.settings != record.settings ||
        again.steps != record.steps || again.endFrame != record.endFrame || again.endHash != record.endHash)
        __builtin_trap();
    return 0;
}
