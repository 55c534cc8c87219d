/*
 * Adds the "shop-" commands to the scenario script, so that a script can open shop screens, set up
 * the state they depend on and print what came of it. Each handler first checks its words and the
 * objects it needs; on a mismatch it fills `error` and returns false before changing anything.
 * Otherwise it acts and returns true. Reading commands print one line to standard output, while
 * the others write to the player data, the CorvaneBrume platform layer or the switches in
 * GameLanuch. Register has to run before a script uses these words.
 */
#include "ui/shop/ShopWords.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <map>
#include <string>

#include "core/GameLanuch.h"
#include "core/UIManager.h"
#include "engine/ScenarioScript.h"
#include "platform/CorvaneBrume.h"
#include "player/UserData.h"
#include "ui/common/UICommonReward.h"
#include "ui/home/HomeUtils.h"

namespace {

using engine::ScenarioScript;

// Takes the whole word or nothing: from_chars stops at the first character that is not a digit, so
// "12x" fails on the end check, and an empty word, a leading space or a plus sign fails too. A
// value too large for the type is reported through `ec`. `out` may already hold the parsed value
// when the range check refuses it, so use it only after true.
bool Number(const std::string& word, long long low, long long high, long long& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end && out >= low && out <= high;
}

// A screen name as the catalogue knows them: letters, digits and '_' only.
bool ScreenName(const std::string& word) {
    if (word.empty() || word.size() > 64) return false;
    // isalnum is undefined for negative values, which a plain char can hold for bytes outside
    // ASCII, hence the cast.
    for (char c : word)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

// Exact, case-sensitive match of one of two words; `out` is left untouched when neither matches.
bool OnOff(const std::string& word, const char* on, const char* off, bool& out) {
    if (word != on && word != off) return false;
    out = word == on;
    return true;
}

void Print(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    // Flushed at once, because standard output is usually buffered when it goes to a pipe or a
    // file, and a reader there would otherwise see the line late.
    std::fflush(stdout);
}

}  // namespace

void ShopWords::Register() {
    ScenarioScript::RegisterCommand("shop-open", [](const ScenarioScript::Args& a, std::string& error) {
        long long argument = 0;
        // The order matters: the count is checked before a[0] and a[1] are read, and the optional
        // integer is parsed only when it was given.
        if (a.empty() || a.size() > 2 || !ScreenName(a[0]) ||
            (a.size() == 2 && !Number(a[1], -1000000, 1000000, argument)) || !UIManager::Instance()) {
            error = "shop-open needs a screen name, an optional integer and the screen manager";
            return false;
        }
        ParamArray param;
        // The range check above keeps the value within a million either way, so the cast to int
        // loses nothing. Without the integer the screen gets an empty parameter list.
        if (a.size() == 2) param.push_back(static_cast<int>(argument));
        UIManager::Instance()->OpenUI(a[0], std::move(param));
        return true;
    });
    ScenarioScript::RegisterCommand("shop-state", [](const ScenarioScript::Args& a, std::string& error) {
        const UserData* user = UserData::Current();
        if (!a.empty() || !user) {
            error = "shop-state takes nothing and needs the player's data";
            return false;
        }
        // An ordered map, so the qualities print in ascending order whatever order the equipment
        // is held in.
        std::map<int, int> byQuality;
        int s = 0;
        for (const EquipData* equip : user->GetEquipDatas()) {
            ++byQuality[equip->quality];
            s += equip->S ? 1 : 0;
        }
        std::string equips;
        for (const auto& [quality, count] : byQuality)
            equips +=
                (equips.empty() ? "" : ", ") + std::string("q") + std::to_string(quality) + " " + std::to_string(count);
        // Three pieces of quality 1 and one of quality 2, one of them marked S, end the line with
        // "equipment 4 (q1 3, q2 1, S 1)"; with no equipment it ends with "equipment 0 (S 0)".
        Print("shop-state: pity " + std::to_string(user->storeEquipMainCount()) + ", videos equip " +
              std::to_string(user->storeEquipVideoCount()) + " facility " +
              std::to_string(user->storeFacilityVideoCount()) + ", equipment " +
              std::to_string(user->GetEquipDatas().size()) + " (" + equips + (equips.empty() ? "" : ", ") + "S " +
              std::to_string(s) + ")");
        return true;
    });
    ScenarioScript::RegisterCommand("shop-rewards", [](const ScenarioScript::Args& a, std::string& error) {
        // The cast gives null both when the screen is not there and when the object under that key
        // is of another type, so one test of `popup` covers these cases and a missing manager.
        auto* popup = UIManager::Instance() ? dynamic_cast<UICommonReward*>(UIManager::Instance()->GetUI(UICommonReward::Key))
                                            : nullptr;
        if (!a.empty() || !popup) {
            error = "shop-rewards takes nothing and needs the reward screen open";
            return false;
        }
        std::string line;
        for (const RewardData& r : popup->data)
            line += (line.empty() ? "" : ", ") + std::to_string(r.id) + " x" + std::to_string(r.num);
        std::string equips;
        for (const EquipData& e : popup->equipDatas)
            equips += (equips.empty() ? "" : ", ") + std::to_string(e.equipId) + " q" + std::to_string(e.quality) +
                      (e.S ? " S" : "");
        // A dash stands for an empty list, so both parts are present in every line: two units of
        // id 5 and no equipment print "5 x2; equipment: -".
        Print("shop-rewards: " + (line.empty() ? std::string("-") : line) + "; equipment: " +
              (equips.empty() ? std::string("-") : equips));
        return true;
    });
    ScenarioScript::RegisterCommand("shop-pity", [](const ScenarioScript::Args& a, std::string& error) {
        long long n = 0;
        UserData* user = UserData::Current();
        if (a.size() != 1 || !Number(a[0], 0, 1000000, n) || !user) {
            error = "shop-pity needs a counter (0 to 10^6) and the player's data";
            return false;
        }
        // Overwrites the same counter that shop-state prints as pity.
        user->storeEquipMainCount(static_cast<int32_t>(n));
        return true;
    });
    ScenarioScript::RegisterCommand("shop-purchases", [](const ScenarioScript::Args& a, std::string& error) {
        bool on = false;
        if (a.size() != 1 || !OnOff(a[0], "on", "off", on)) {
            error = "shop-purchases needs on or off";
            return false;
        }
        CorvaneBrume::SetDebugPurchases(on);
        // The two directions differ: "off" also disables purchases themselves, while "on" sets
        // only the debug switch and leaves the enabled flag to others.
        if (!on) CorvaneBrume::SetIAPEnabled(false);
        return true;
    });
    ScenarioScript::RegisterCommand("shop-videos", [](const ScenarioScript::Args& a, std::string& error) {
        bool ok = false;
        if (a.size() != 1 || !OnOff(a[0], "ok", "fail", ok)) {
            error = "shop-videos needs ok or fail";
            return false;
        }
        // The platform switch says whether videos fail, so the word is inverted: "ok" passes
        // false.
        CorvaneBrume::SetRewardedVideoFails(!ok);
        return true;
    });
    ScenarioScript::RegisterCommand("shop-price", [](const ScenarioScript::Args& a, std::string& error) {
        // The product id is not compared with any list, and an empty price text is accepted. Sizes
        // count bytes, so a currency sign of several bytes in UTF-8 uses up more than one of the
        // 16.
        if (a.size() != 2 || a[0].empty() || a[0].size() > 64 || a[1].size() > 16) {
            error = "shop-price needs a product id and a price text (16 characters at most)";
            return false;
        }
        CorvaneBrume::SetLocalizedProductPrice(a[0], a[1]);
        return true;
    });
    ScenarioScript::RegisterCommand("shop-ab", [](const ScenarioScript::Args& a, std::string& error) {
        long long v = 0;
        // Picks the range of the value: avoid-card takes 0 to 100, any other name 0 or 1. So
        // "avoid-card 7" stores 7, while "relic-module 2" is refused.
        const bool flag = a.size() == 2 && a[0] != "avoid-card";
        if (a.size() != 2 || !Number(a[1], 0, flag ? 1 : 100, v)) {
            error = "shop-ab needs a switch (first-charge, relic-module, sweep-month-card: 0 or 1; avoid-card: a type)";
            return false;
        }
        if (a[0] == "first-charge") {
            GameLanuch::fcabConfig.Open = v != 0;
        } else if (a[0] == "relic-module") {
            GameLanuch::rmConfig.Open = v != 0;
        } else if (a[0] == "sweep-month-card") {
            GameLanuch::samcConfig.SweepAndMonthCard = v != 0;
        } else if (a[0] == "avoid-card") {
            GameLanuch::acardConfig.Id = static_cast<int>(v);
        } else {
            // Reached by an unknown name whose value is 0 or 1; with another value the check above
            // has already refused it.
            error = "shop-ab knows first-charge, relic-module, sweep-month-card and avoid-card, not " + a[0];
            return false;
        }
        return true;
    });
    ScenarioScript::RegisterCommand("shop-dice", [](const ScenarioScript::Args& a, std::string& error) {
        long long status = 0, seconds = 0;
        UserData* user = UserData::Current();
        if (a.size() != 2 || !Number(a[0], -1, 1, status) || !Number(a[1], -31536000, 31536000, seconds) || !user) {
            error = "shop-dice needs a status (-1, 0, 1), signed seconds (a year at most) and the player's data";
            return false;
        }
        user->DiceOpenStatus(static_cast<int32_t>(status));
        // The seconds count from the present moment: 3600 sets the finish an hour ahead, and -60
        // sets it a minute in the past.
        user->DiceFinishTime(static_cast<int32_t>(Home::Now() + seconds));
        return true;
    });
    ScenarioScript::RegisterCommand("shop-dice-state", [](const ScenarioScript::Args& a, std::string& error) {
        const UserData* user = UserData::Current();
        if (!a.empty() || !user) {
            error = "shop-dice-state takes nothing and needs the player's data";
            return false;
        }
        // The labels are tied to the money ids by hand: 28 prints as dice, 29 as shells and 30 as
        // pearls.
        Print("shop-dice-state: position " + std::to_string(user->DiceBoardIndex()) + ", dice " +
              std::to_string(user->GetMoneyNum(28)) + ", shells " + std::to_string(user->GetMoneyNum(29)) +
              ", pearls " + std::to_string(user->GetMoneyNum(30)));
        return true;
    });
    ScenarioScript::RegisterCommand("shop-lucky-state", [](const ScenarioScript::Args& a, std::string& error) {
        const UserData* user = UserData::Current();
        if (!a.empty() || !user) {
            error = "shop-lucky-state takes nothing and needs the player's data";
            return false;
        }
        // Reads the spin's stage, credits and free count from the player data, and money 11 under
        // the label grass.
        Print("shop-lucky-state: stage " + std::to_string(user->luckyStage()) + ", credits " +
              std::to_string(user->luckyCredits()) + ", free " + std::to_string(user->luckyFreeCount()) + ", grass " +
              std::to_string(user->GetMoneyNum(11)));
        return true;
    });
    ScenarioScript::RegisterCommand("shop-lucky", [](const ScenarioScript::Args& a, std::string& error) {
        long long status = 0, seconds = 0;
        UserData* user = UserData::Current();
        if (a.size() != 2 || !Number(a[0], -1, 1, status) || !Number(a[1], -31536000, 31536000, seconds) || !user) {
            error = "shop-lucky needs a status (-1, 0, 1), signed seconds (a year at most) and the player's data";
            return false;
        }
        // An opening starts the track afresh, as the event's calendar does.
        user->SetLuckySpin(static_cast<int32_t>(status), static_cast<int32_t>(Home::Now() + seconds));
        return true;
    });
}
