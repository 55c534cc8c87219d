/*
 * Adds three commands to the scenario scripts that change or print the current player's equipment.
 * Each handler checks its arguments and the data it needs first, and on failure sets `error` and
 * returns false before anything is changed. Number does the parsing for the two commands that take
 * ids, and PrintState gathers the whole printout in one string before writing it.
 */
#include "ui/progression/EquipWords.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/ScenarioScript.h"
#include "player/UserData.h"

namespace {

using engine::ScenarioScript;

// Accepts a word only if all of it is a decimal number within the limits: "12x" stops at the x,
// and an empty word or "+5" does not parse. `out` is untouched on failure. The limits passed in
// must fit 32 bits, as the value is narrowed after the check.
bool Number(const std::string& word, long long low, long long high, int32_t& out) {
    long long value = 0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end || value < low || value > high) return false;
    out = static_cast<int32_t>(value);
    return true;
}

std::string QualityName(int32_t quality) {
    const auto it = Constants::EquipQualityDes.find(static_cast<EquipQuality>(quality));
    // A quality without a name in the table is printed as its number.
    return it == Constants::EquipQualityDes.end() ? std::to_string(quality) : it->second;
}

void PrintState(const UserData& user) {
    std::string out = "equip-state\n";
    for (const EquipData* e : user.GetEquipDatas()) {
        // A worn S piece whose quality 4 has no name would read "piece 7: 1203 4+1 Lv.20 T2 S
        // worn".
        out += "piece " + std::to_string(e->id) + ": " + std::to_string(e->equipId) + " " + QualityName(e->quality) +
               "+" + std::to_string(e->qualityLv) + " Lv." + std::to_string(e->level) + " T" + std::to_string(e->tier) +
               (e->S ? " S" : "") + (user.CheckEquipDressed(e->id) ? " worn" : "") + "\n";
    }
    out += "skins:";
    for (const auto& [pos, id] : user.dressedSkins())
        out += " " + std::to_string(static_cast<int>(pos)) + "=" + std::to_string(id);
    // What the King's preview shows: its parts in view, outer bones first.
    if (const engine::GameObject* king = engine::GameObject::Find("Camera/King")) {
        out += "\npreview:";
        // A queue of nodes whose children are still to be read. Active "Bone" children join its
        // end, and other active children are printed without looking inside them. If the King
        // holds a bone with a Hat and, beside it, a Body, the output is "Body Hat". An inactive
        // child hides everything below it.
        std::vector<const engine::GameObject*> open{king};
        while (!open.empty()) {
            const engine::GameObject* at = open.front();
            open.erase(open.begin());
            for (const engine::GameObject* child : at->children()) {
                if (!child->IsAlive() || !child->activeSelf()) continue;
                if (child->tag() == "Bone")
                    open.push_back(child);
                else
                    out += " " + child->name();
            }
        }
    }
    out += "\ntasks:";
    for (const auto& [sys, types] : user.TaskData())
        for (const auto& [type, task] : types)
            if (type == static_cast<int32_t>(TaskType::UpgradeEquip) ||
                type == static_cast<int32_t>(TaskType::MergeEquip))
                out += " " + std::to_string(sys) + "/" + std::to_string(type) + "=" + std::to_string(task.Count);
    out += "\n";
    std::fputs(out.c_str(), stdout);
    // Flushed at once, so the printout does not sit in the buffer while the script goes on.
    std::fflush(stdout);
}

}  // namespace

void EquipWords::Register() {
    ScenarioScript::RegisterCommand("equip-add", [](const ScenarioScript::Args& a, std::string& error) {
        UserData* user = UserData::Current();
        const ConfigManager* config = ConfigManager::Instance();
        int32_t templateId = 0, level = 0, tier = 0;
        // The size tests come before each index, so a missing argument is never read. Level and
        // tier then stay 0, which the ranges do not accept as input, so 0 can stand for "not
        // given" below.
        const bool ok = !a.empty() && a.size() <= 3 && Number(a[0], 1, 100000000, templateId) &&
                        (a.size() < 2 || Number(a[1], 1, 10000, level)) &&
                        (a.size() < 3 || Number(a[2], 1, 1000, tier));
        if (!ok || !user || !config || !config->GetEquipTemplate(templateId)) {
            error =
                "equip-add needs an equipment template id, an optional level (1-10000) and tier (1-1000), and the "
                "player's data";
            return false;
        }
        // A known template can still yield no equipment, so this second lookup has its own error.
        std::optional<EquipData> piece = config->GetEquipByTemplateId(templateId);
        if (!piece) {
            error = "equip-add: template " + a[0] + " names no equipment";
            return false;
        }
        // "equip-add 1203 20" sets level 20 and leaves the tier as the config lookup gave it.
        if (level > 0) piece->level = level;
        if (tier > 0) piece->tier = tier;
        user->AddNewEquip(*piece);
        return true;
    });
    ScenarioScript::RegisterCommand("skin-add", [](const ScenarioScript::Args& a, std::string& error) {
        UserData* user = UserData::Current();
        const ConfigManager* config = ConfigManager::Instance();
        int32_t id = 0;
        // The id is parsed before GetSkin uses it, and the config is tested before it is called,
        // so the order of these conditions matters.
        if (a.size() != 1 || !Number(a[0], 1, 100000000, id) || !user || !config || !config->GetSkin(id)) {
            error = "skin-add needs the id of a King's skin and the player's data";
            return false;
        }
        user->AddSkin(id);
        return true;
    });
    ScenarioScript::RegisterCommand("equip-state", [](const ScenarioScript::Args& a, std::string& error) {
        const UserData* user = UserData::Current();
        if (!a.empty() || !user) {
            error = "equip-state takes nothing and needs the player's data";
            return false;
        }
        PrintState(*user);
        return true;
    });
}
