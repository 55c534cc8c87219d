/*
 * Registers the scenario words with ScenarioScript, one lambda per word. Each handler checks its
 * arguments first, then drives the input, the store and ads, the player's data or the debug panel,
 * and returns false with a reason in error when it cannot go on. The handlers keep nothing between
 * commands: policies stay in CorvaneBrume and the selected tab in DebugPanel. The order of
 * commands in a script therefore matters, since debug-click and debug-input find their widget only
 * while the panel is open on the right tab.
 */
#include "ui/common/SdkWords.h"

#include <cstdio>
#include <string>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ScenarioScript.h"
#include "engine/Time.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UITest.h"
#include "platform/CorvaneBrume.h"
#include "platform/DebugPanel.h"
#include "player/UserData.h"
#include "ui/home/HomeUtils.h"

namespace {

using engine::ScenarioScript;
using Args = ScenarioScript::Args;

// Matching is case-sensitive. The cast for a … z and 0 … 9 relies on KeyCode using the character's
// own code for those keys, and the F keys rely on F1 … F12 being consecutive: "F5" becomes F1 + 5
// - 1.
std::optional<engine::KeyCode> KeyNamed(const std::string& name) {
    if (name == "Escape") return engine::KeyCode::Escape;
    if (name == "Return") return engine::KeyCode::Return;
    if (name == "Space") return engine::KeyCode::Space;
    if (name.size() == 1 && ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9')))
        return static_cast<engine::KeyCode>(name[0]);
    // The length and digit checks come before std::stoi, which throws on text without a number or
    // on an overflow. "F0" and "F13" pass this test and are turned away by the range check below.
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F' &&
        name.find_first_not_of("0123456789", 1) == std::string::npos) {
        const int n = std::stoi(name.substr(1));
        if (n >= 1 && n <= 12) return static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::F1) + n - 1);
    }
    return std::nullopt;
}

// Joins the arguments of the half-open range [from, to) with single blanks, so "Add", "gold"
// becomes "Add gold". A range reaching past the end stops at the last argument, and an empty range
// gives an empty string.
std::string Joined(const Args& a, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to && i < a.size(); ++i) out += (out.empty() ? "" : " ") + a[i];
    return out;
}

// Formats ids without blanks, {3, 7} as "[3,7]" and an empty list as "[]", so a list stays one
// token in the printed line.
std::string List(const std::vector<int32_t>& ids) {
    std::string out = "[";
    for (std::size_t i = 0; i < ids.size(); ++i) out += (i ? "," : "") + std::to_string(ids[i]);
    return out + "]";
}

// The drawn row of the debug panel's selected tab, or none (with the reason).
engine::GameObject* Row(const std::string& path, std::string& error) {
    if (!DebugPanel::IsOpen()) {
        error = "the debug panel is not open";
        return nullptr;
    }
    // An empty path means the tab has no such row, so the scene search is skipped. That case and a
    // row that is not found end in the same error, which names the selected tab.
    const std::string at = DebugPanel::RowPath(path);
    engine::GameObject* row = at.empty() ? nullptr : engine::UITest::Find(at);
    if (!row) error = "the tab " + DebugPanel::Selected() + " shows no " + path;
    return row;
}

// The result is false in every case, so a handler can set the reason and return in one statement.
bool Fail(std::string& error, std::string why) {
    error = std::move(why);
    return false;
}

}  // namespace

void SdkWords::Register() {
    ScenarioScript::RegisterCommand("key", [](const Args& a, std::string& error) {
        // The count is tested before a[0] is read, so a call without arguments ends in the error
        // below.
        auto key = a.size() == 1 ? KeyNamed(a[0]) : std::nullopt;
        if (!key) return Fail(error, "key needs one key name: F1 … F12, Escape, Return, Space, a … z, 0 … 9");
        const engine::KeyCode k = *key;
        engine::InputDriver::Key(k, true);
        // The release is scheduled for the next frame, so the key counts as held for a frame in
        // between. The lambda takes k by value because it runs after this handler has returned.
        engine::InputDriver::Schedule(engine::Time::frameCount() + 1, [k] { engine::InputDriver::Key(k, false); });
        return true;
    });
    ScenarioScript::RegisterCommand("buy", [](const Args& a, std::string& error) {
        if (a.size() != 1 || a[0].empty() || a[0].size() > 128) return Fail(error, "buy needs one product id");
        if (!CorvaneBrume::IsIAPEnabled()) return Fail(error, "buy: the store is closed");
        // These are the same two steps, in the same order, as UICommonItemAcquisition::OnBuy.
        // Success here means that the purchase was started: no callbacks are passed, so its
        // outcome is not reported to the script.
        Home::OpenUI("UIWaiting", {});
        CorvaneBrume::Purchase(a[0], nullptr, nullptr);
        return true;
    });
    ScenarioScript::RegisterCommand("store", [](const Args& a, std::string& error) {
        if (a.size() != 1) return Fail(error, "store needs complete|fail|defer[:FRAMES], open, closed or approve");
        // open, closed and approve are handled before the policy parsing because they act at once
        // and are no outcomes. The switch set here is the one that "buy" and OnBuy test.
        if (a[0] == "open" || a[0] == "closed") {
            CorvaneBrume::SetIAPEnabled(a[0] == "open");
            return true;
        }
        if (a[0] == "approve") {
            CorvaneBrume::ApproveDeferredPurchases();
            return true;
        }
        std::string word;
        std::optional<int> frames;
        // A word that cannot be split and a word that names no outcome both end as nullopt, so one
        // check covers both.
        const auto outcome =
            CorvaneBrume::SplitPolicyWord(a[0], word, frames) ? CorvaneBrume::StoreOutcomeNamed(word) : std::nullopt;
        if (!outcome)
            return Fail(error, "store: " + a[0] + " is none of complete, fail, defer[:FRAMES], open, closed, approve");
        // The current policy is read, changed and written back, so what the word leaves out is
        // kept: after "fail:30", a plain "complete" still waits 30 frames.
        StorePolicy policy = CorvaneBrume::PurchasePolicy();
        policy.outcome = *outcome;
        if (frames) policy.frames = *frames;
        CorvaneBrume::SetStorePolicy(policy);
        return true;
    });
    ScenarioScript::RegisterCommand("ads", [](const Args& a, std::string& error) {
        if (a.size() != 2 || (a[0] != "rv" && a[0] != "fs"))
            return Fail(error, "ads needs rv or fs and rewarded|aborted|failed[:FRAMES]");
        const bool rv = a[0] == "rv";
        // The policy is read from the same ad kind it is written back to below, so setting rv
        // leaves fs alone, and an absent FRAMES keeps that kind's own delay.
        AdPolicy policy = rv ? CorvaneBrume::RewardedVideoPolicy() : CorvaneBrume::InterstitialPolicy();
        std::string word;
        std::optional<int> frames;
        const auto outcome =
            CorvaneBrume::SplitPolicyWord(a[1], word, frames) ? CorvaneBrume::AdOutcomeNamed(word) : std::nullopt;
        if (!outcome) return Fail(error, "ads: " + a[1] + " is none of rewarded, aborted, failed[:FRAMES]");
        policy.outcome = *outcome;
        if (frames) policy.frames = *frames;
        rv ? CorvaneBrume::SetRewardedVideoPolicy(policy) : CorvaneBrume::SetInterstitialPolicy(policy);
        return true;
    });
    ScenarioScript::RegisterCommand("purchases", [](const Args& a, std::string& error) {
        const UserData* user = UserData::Current();
        if (!a.empty() || !user) return Fail(error, "purchases takes nothing and needs the player's data");
        std::vector<int32_t> cards;
        // Only the keys are listed, here the card types and below the gift ids; the values stored
        // with them are not printed.
        for (const auto& [type, card] : user->cards()) cards.push_back(static_cast<int32_t>(type));
        std::vector<int32_t> gifts;
        for (const auto& [id, parts] : user->gift3D()) gifts.push_back(id);
        // The strings made by List are temporaries that live until the end of this whole
        // statement, so their c_str() pointers stay valid during the call. The format and the
        // arguments must be kept in step by hand; the gems figure is the amount held of currency
        // id 6.
        std::printf(
            "purchases: anyIAP=%d cards=%s chapterPacks=%s moneyPacks=%s passes=%s gifts3D=%s firstCharge=%s gems=%d "
            "interstitials=%d adBreaks=%d videos=%d\n",
            user->AnyIAP() ? 1 : 0, List(cards).c_str(), List(user->chapterPack()).c_str(),
            List(user->MoneyPackIds()).c_str(), List(user->passOpened()).c_str(), List(gifts).c_str(),
            List(user->firstChargeIds()).c_str(), user->GetMoneyNum(6), user->ViewInterstitialCount(),
            user->InterstitialSkipShowCount(), user->ViewVideoCount());
        // Output to a pipe or file is usually buffered in blocks, so without the flush the line
        // could reach a reader much later than the command ran.
        std::fflush(stdout);
        return true;
    });
    ScenarioScript::RegisterCommand("debug-panel", [](const Args& a, std::string& error) {
        if (a.size() != 1 || (a[0] != "open" && a[0] != "close")) return Fail(error, "debug-panel needs open or close");
        // Checked after the arguments, so a misspelt word is reported as such even in a build
        // without the panel.
        if (!DebugPanel::Available()) return Fail(error, "debug-panel: this build has no debug panel");
        a[0] == "open" ? DebugPanel::Open() : DebugPanel::Close();
        return true;
    });
    ScenarioScript::RegisterCommand("debug-tab", [](const Args& a, std::string& error) {
        // All arguments form one title, so a tab name with blanks needs no quoting.
        const std::string title = Joined(a, 0, a.size());
        if (title.empty() || !DebugPanel::Select(title)) return Fail(error, "debug-tab: no tab '" + title + "'");
        return true;
    });
    ScenarioScript::RegisterCommand("debug-click", [](const Args& a, std::string& error) {
        const std::string path = Joined(a, 0, a.size());
        if (path.empty()) return Fail(error, "debug-click needs FOLDOUT/LABEL");
        engine::GameObject* row = Row(path, error);
        // Row has already written the reason, so it is passed on unchanged.
        if (!row) return false;
        // The most specific target wins: a button, then a toggle, then the row itself, which is
        // how a foldout's header is reached.
        engine::GameObject* target = row->FindChild("button");
        if (!target) target = row->FindChild("toggle");
        if (!target) target = row;
        if (!engine::UITest::Click(target)) return Fail(error, "debug-click: " + path + " is covered or hidden");
        return true;
    });
    ScenarioScript::RegisterCommand("debug-input", [](const Args& a, std::string& error) {
        if (a.size() < 2) return Fail(error, "debug-input needs FOLDOUT/LABEL and a text");
        // The last argument is the text and everything before it is the path: "Player/Add gold
        // 500" types "500" into "Player/Add gold".
        engine::GameObject* row = Row(Joined(a, 0, a.size() - 1), error);
        if (!row) return false;
        engine::GameObject* field = row->FindChild("input");
        auto* input = field ? field->GetComponent<engine::InputField>() : nullptr;
        if (!input) return Fail(error, "debug-input: " + Joined(a, 0, a.size() - 1) + " is no input field");
        // Clears the old content so that the typed text replaces it instead of joining it. The
        // quiet form keeps the field's listeners from seeing an empty value in between.
        input->SetTextWithoutNotify("");
        if (!engine::UITest::Type(engine::UITest::PathOf(field), a.back()))
            return Fail(error, "debug-input: the field is covered or hidden");
        return true;
    });
}
