/*
 * Adds scenario-script commands that print a screen's texts, change the player's money and set the
 * clock, and has the other word groups register theirs. Each command here checks its arguments
 * first; on a bad call it fills `error` and returns false without changing anything. ui-texts
 * filters the text dump of the UI line by line, while the others act on the current player data or
 * the wall clock.
 */
#include "ui/home/MetaWords.h"

#include <charconv>
#include <cstdio>
#include <sstream>
#include <string>

#include "engine/ScenarioScript.h"
#include "engine/WallClock.h"
#include "engine/ui/UITest.h"
#include "player/UserData.h"
#include "ui/common/SdkWords.h"
#include "ui/progression/EquipWords.h"
#include "ui/progression/FacilityTalentWords.h"
#include "ui/progression/RelicsWords.h"
#include "ui/shop/ShopWords.h"

namespace {

using engine::ScenarioScript;

// The whole word must be the number: "12x" stops at the x and fails, and so do an empty word, a
// leading plus sign and a value too big for long long. After a failure `out` may still have been
// written, as with the 12 of "12x".
bool Number(const std::string& word, long long& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// The text="…" of a dump line, or nothing.
bool TextOf(const std::string& line, std::string& text) {
    const auto at = line.find(" text=\"");
    if (at == std::string::npos) return false;
    // 7 is the length of the searched mark, from its leading space to its opening quote.
    const auto from = at + 7;
    // The text runs to the quote before the next field (texts may hold quotes).
    const auto next = line.find("\" ", from);
    // Without a next field the text is the last one, and the line's last quote closes it.
    const auto end = next == std::string::npos ? line.rfind('"') : next;
    // If the closing quote is missing, the last quote is the opening one, just before `from`, and
    // the line counts as having no text.
    if (end == std::string::npos || end < from) return false;
    text = line.substr(from, end - from);
    return true;
}

}  // namespace

void MetaWords::Register() {
    SdkWords::Register();
    EquipWords::Register();
    FacilityTalentWords::Register();
    RelicsWords::Register();
    ScenarioScript::RegisterCommand("ui-texts", [](const ScenarioScript::Args& a, std::string& error) {
        if (a.size() != 1) {
            error = "ui-texts needs one UI path";
            return false;
        }
        const std::string& root = a[0];
        std::istringstream dump(engine::UITest::Dump());
        std::string line, out;
        bool found = false;
        while (std::getline(dump, line)) {
            // A line without a space gives npos, and `substr` then takes the whole line as the
            // path.
            const auto space = line.find(' ');
            const std::string path = line.substr(0, space);
            // The added slash keeps out siblings that share a prefix: for the root "Main/Top",
            // "Main/Top/Coin" passes and "Main/TopBar" does not.
            if (path != root && path.rfind(root + "/", 0) != 0) continue;
            // Set before the active and text tests, so a path that is in the dump but has no text
            // to show prints just its heading and is no error.
            found = true;
            std::string text;
            if (line.find(" active=1") == std::string::npos || !TextOf(line, text)) continue;
            // The extra 1 drops the slash: "Main/Top/Coin" under "Main/Top" becomes "Coin".
            const std::string below = path == root ? "." : path.substr(root.size() + 1);
            out += below + ": " + text + "\n";
        }
        if (!found) {
            error = "ui-texts: " + root + " is not shown";
            return false;
        }
        std::fputs(("ui-texts " + root + "\n" + out).c_str(), stdout);
        std::fflush(stdout);
        return true;
    });
    ScenarioScript::RegisterCommand("money", [](const ScenarioScript::Args& a, std::string& error) {
        long long id = 0, num = 0;
        UserData* user = UserData::Current();
        // The count is tested first, so a[0] and a[1] are read only when they exist. The limits
        // keep both casts below lossless, as 10^9 fits in an int32_t.
        if (a.size() != 2 || !Number(a[0], id) || !Number(a[1], num) || id < 0 || id > 100000 || num < -1000000000 ||
            num > 1000000000 || !user) {
            error = "money needs a money id, a signed amount (at most 10^9) and the player's data";
            return false;
        }
        user->AddMoney(static_cast<int32_t>(id), static_cast<int32_t>(num), ItemTransactionPlacement::gm);
        return true;
    });
    ScenarioScript::RegisterCommand("clock", [](const ScenarioScript::Args& a, std::string& error) {
        long long seconds = 0;
        if (a.size() != 1 || !Number(a[0], seconds) || seconds < 0 || seconds > 32503680000LL) {
            error = "clock needs Unix seconds (0 to year 3000)";
            return false;
        }
        // The clock takes milliseconds. The upper limit on the seconds keeps the product near 3.25
        // * 10^13, far inside long long.
        engine::WallClock::Fix(seconds * 1000);
        return true;
    });
    ScenarioScript::RegisterCommand("clock-add", [](const ScenarioScript::Args& a, std::string& error) {
        long long seconds = 0;
        if (a.size() != 1 || !Number(a[0], seconds) || seconds < -3153600000LL || seconds > 3153600000LL) {
            error = "clock-add needs signed seconds (at most 100 years)";
            return false;
        }
        // Starts from what the clock reads now, including an earlier "clock" or "clock-add", so
        // repeated jumps add up.
        engine::WallClock::Fix(engine::WallClock::NowMilliseconds() + seconds * 1000);
        return true;
    });
    ShopWords::Register();
}
