/*
 * Adds scenario commands that write the player's facility and talent state directly, close a
 * screen or print the walkers. The handlers check their words first, then look up the player or
 * screen, and write last, so a refused command returns false with its error text before it has
 * changed anything. They capture nothing and fetch the player or UI manager anew at each run, so
 * Register needs no player yet.
 */
#include "ui/progression/FacilityTalentWords.h"

#include <charconv>
#include <cstdio>
#include <string>

#include "config/ConfigManager.h"
#include "core/UIManager.h"
#include "engine/ScenarioScript.h"
#include "player/UserData.h"
#include "ui/progression/UITalent.h"

namespace {

using engine::ScenarioScript;

// Accepts a word only when the whole of it is a decimal number from min to max, both included.
// from_chars stops at the first foreign character, so "12x" leaves ptr short of end and fails; an
// empty word, a leading plus and a value too large for int fail too.
bool Number(const std::string& word, int& out, int min, int max) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end && out >= min && out <= max;
}

// The player's data and configuration of the running game, or an error.
bool Player(UserData*& user, std::string& error, const char* word) {
    user = UserData::Current();
    if (user && user->Config()) return true;
    error = std::string(word) + " needs the player's data";
    return false;
}

}  // namespace

void FacilityTalentWords::Register() {
    ScenarioScript::RegisterCommand("facility", [](const ScenarioScript::Args& a, std::string& error) {
        int id = 0, level = 0;
        UserData* user = nullptr;
        if (a.size() != 2 || !Number(a[0], id, 1, 1000000) || !Number(a[1], level, 1, 1000)) {
            error = "facility needs a facility id and a level (1 to 1000)";
            return false;
        }
        if (!Player(user, error, "facility")) return false;
        // The level 1 row proves that the id exists and is also what UnlockProp takes, so an
        // unknown id is refused before the save is touched.
        const QuickType::PropLevel* first = user->Config()->GetPropLevel(id, 1);
        if (!first) {
            error = "facility " + a[0] + " is not in the configuration";
            return false;
        }
        user->UnlockProp(*first);
        // Written after the unlock, so the level asked for is the last one set here.
        if (auto record = user->Get<ServerFacilityData>()) {
            record->facilityLevel[id] = level;
            record->Save();
        }
        return true;
    });
    ScenarioScript::RegisterCommand("talent", [](const ScenarioScript::Args& a, std::string& error) {
        int type = 0, level = 0;
        UserData* user = nullptr;
        if (a.size() != 2 || !Number(a[0], type, 1, 3) || !Number(a[1], level, 0, 1000)) {
            error = "talent needs a track (1 wall, 2 attack, 3 hit points) and a level (0 to 1000)";
            return false;
        }
        if (!Player(user, error, "talent")) return false;
        if (auto record = user->Get<ServerTalentData>()) {
            record->talentLv[static_cast<TalentType>(type)] = level;
            record->Save();
        }
        return true;
    });
    ScenarioScript::RegisterCommand("talent-stage", [](const ScenarioScript::Args& a, std::string& error) {
        int stage = 0;
        UserData* user = nullptr;
        if (a.size() != 1 || !Number(a[0], stage, 1, 1000)) {
            error = "talent-stage needs a stage (1 to 1000)";
            return false;
        }
        if (!Player(user, error, "talent-stage")) return false;
        user->talentStage(stage);
        return true;
    });
    ScenarioScript::RegisterCommand("talent-exp", [](const ScenarioScript::Args& a, std::string& error) {
        int exp = 0;
        UserData* user = nullptr;
        if (a.size() != 1 || !Number(a[0], exp, 0, 1000000)) {
            error = "talent-exp needs an experience (0 to 10^6)";
            return false;
        }
        if (!Player(user, error, "talent-exp")) return false;
        auto record = user->Get<ServerTalentData>();
        if (!record) return true;
        // mark becomes the largest ExpMax the experience has reached, whatever the order of the
        // rows. With rows at 100, 300 and 600, an experience of 350 gives 300 and one of 50 leaves
        // 0.
        int32_t mark = 0;
        for (const auto* row : user->Config()->GetTalentRewards())
            if (row->ExpMax <= exp && row->ExpMax > mark) mark = row->ExpMax;
        record->talentExp = exp;
        record->talentRewardMaxExp = mark;
        record->Save();
        return true;
    });
    ScenarioScript::RegisterCommand("close-screen", [](const ScenarioScript::Args& a, std::string& error) {
        UIManager* ui = UIManager::Instance();
        if (a.size() != 1 || !ui || !ui->GetUI(a[0])) {
            error = "close-screen needs the name of an open screen";
            return false;
        }
        ui->CloseUI(a[0]);
        return true;
    });
    ScenarioScript::RegisterCommand("walkers", [](const ScenarioScript::Args&, std::string& error) {
        UIManager* ui = UIManager::Instance();
        // A missing manager, a closed screen and a screen of another type all end in a null npc,
        // so the one test below covers them.
        auto* talent = ui ? dynamic_cast<UITalent*>(ui->GetUI(UITalent::Key)) : nullptr;
        UITalentNpc* npc = talent ? talent->npc.Get() : nullptr;
        if (!npc) {
            error = "walkers needs the talent screen";
            return false;
        }
        std::fputs(npc->Describe().c_str(), stdout);
        std::fflush(stdout);
        return true;
    });
}
