/*
 * Describes debug entries as data and draws them on a panel. The constructor fills infoList with
 * folders of items, each holding a closure, and SetupScreen turns each item into a widget
 * according to its type. Input closures store parsed numbers in statics that the button closures
 * read when pressed, so a value has to be entered before its button is used. SROptionsDebugger
 * draws a second tab that shifts the trusted clock, and Register hands both tabs to the registry.
 */
#include "ui/common/GMDebugger.h"

#include <charconv>

#include "battle/BattleRoot.h"
#include "battle/BattleScenario.h"
#include "battle/board/GameData.h"
#include "config/ConfigManager.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "online/TrustedTime.h"
#include "player/OldUserData.h"
#include "player/UserData.h"
#include "ui/GameRoot.h"

namespace {

// Money id whose balance "Reset Dice Activity" takes away.
constexpr int kDiceShell = 29;

// Like Button and Copy below, sets the type together with the one info struct that belongs to it.
// SetupScreen reads only the struct the type names, so the two must agree; the other structs stay
// empty.
GMDebugger::DebugItem Input(std::string name, std::function<void(int)> fn) {
    GMDebugger::DebugItem item;
    item.type = GMDebugger::EDebugType::Input;
    item.inputInfo = {std::move(name), std::move(fn)};
    return item;
}

GMDebugger::DebugItem Button(std::string name, std::function<void()> fn) {
    GMDebugger::DebugItem item;
    item.type = GMDebugger::EDebugType::Button;
    item.buttonInfo = {std::move(name), std::move(fn)};
    return item;
}

GMDebugger::DebugItem Copy(std::string name, std::function<std::string()> fn) {
    GMDebugger::DebugItem item;
    item.type = GMDebugger::EDebugType::Clipboard;
    item.clipboardInfo = {std::move(name), std::move(fn)};
    return item;
}

// Runs `fn` with the player's data, when it exists.
std::function<void()> WithUser(std::function<void(UserData&)> fn) {
    // The player is looked up at each call instead of being captured, so a closure stored in
    // infoList does not hold on to an old player.
    return [fn = std::move(fn)] {
        if (UserData* user = UserData::Current()) fn(*user);
    };
}

// Loads a prepared data set (the old single-record form) into the player's data.
void LoadDataSet(UserData& user, const char* key) {
    auto asset = engine::Assets::LoadTextNow(key);
    if (!asset) {
        engine::Log::Warning(std::string("GM: no text asset ") + key);
        return;
    }
    std::string error;
    // Parsing is finished before anything is saved, so a missing asset or unreadable text leaves
    // the player's data as it was.
    auto data = OldUserData::Parse(asset->text, &error);
    if (!data) {
        engine::Log::Warning(std::string("GM: the data set ") + key + " does not read: " + error);
        return;
    }
    user.SaveOther(*data);
}

}  // namespace

std::optional<int> GMDebugger::ParseInput(const std::string& name, const std::string& text) {
    std::string_view digits(text);
    while (!digits.empty() && (digits.front() == ' ' || digits.front() == '\t')) digits.remove_prefix(1);
    while (!digits.empty() && (digits.back() == ' ' || digits.back() == '\t')) digits.remove_suffix(1);
    // std::from_chars takes a leading minus but not a plus, so the plus is dropped here: " +42 "
    // reads as 42.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Requiring the parse to reach the end refuses trailing characters: "12a" yields 12 but stops
    // at the "a". A number too large for int comes back as an error code, and text of blanks only
    // is caught by the empty test.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) {
        engine::Log::Info("input " + name + " format error!");
        return std::nullopt;
    }
    return value;
}

GMDebugger::GMDebugger() {
    // These lambdas need no captures because the values are static members. Typing 5 stores it in
    // level, and a later press of "Change" calls ChangeLevel(5).
    infoList.push_back({"Level", {Input("Level:", [](int v) { level = v; }), Button("Change", WithUser([](UserData& u) {
                                                                                        u.ChangeLevel(level);
                                                                                    }))}});
    infoList.push_back({"Item",
                        {Input("Id:", [](int v) { itemId = v; }), Input("Num:", [](int v) { itemNum = v; }),
                         Button("Add", WithUser([](UserData& u) {
                                    u.AddMoney(itemId, itemNum, ItemTransactionPlacement::gm, true);
                                }))}});
    infoList.push_back({"Equip",
                        {Input("Id:", [](int v) { equipId = v; }),
                         Button("Add", WithUser([](UserData& u) {
                                    const ConfigManager* config = u.Config();
                                    // Without a configuration, or with an id that yields no
                                    // equipment, the press adds nothing.
                                    if (auto equip = config ? config->GetEquipByTemplateId(equipId) : std::nullopt)
                                        u.AddNewEquip(*equip);
                                })),
                         Button("Remove All Equip", WithUser([](UserData& u) {
                                    // Both lists are emptied before the single save, so no worn
                                    // entry outlasts the equipment list.
                                    u.equipDatas().clear();
                                    u.dressedEquips().clear();
                                    u.SaveRecord<ServerEquipData>();
                                }))}});
    infoList.push_back({"Battle",
                        {Input("Stage Silver:", [](int v) { silverNum = v; }),
                         Button("Only Stage Can Set",
                                [] {
                                    if (GameData* battle = BattleRoot::Current().gameData) battle->SetGold(silverNum);
                                }),
                         Button("Game win (only in stage)",
                                [] {
                                    GameRoot* root = GameRoot::Instance();
                                    if (!root || !root->State().isGaming) return;
                                    // The win screen flow runs only if the battle accepts the win;
                                    // any refusal leaves the root alone.
                                    if (battle::MarkWon() == battle::Refusal::None) root->GameWin();
                                }),
                         Button("Show player hit num", [] { battle::ShowPlayerHitNumbers(); })}});
    infoList.push_back({"Game Play",
                        {Button("Clear Facility Level", WithUser([](UserData& u) {
                                    u.facilityLevel().clear();
                                    u.SaveRecord<ServerFacilityData>();
                                })),
                         Button("Reset Dice Activity", WithUser([](UserData& u) {
                                    u.DiceBoardIndex(0);
                                    u.ResetTask(1);
                                    u.ResetActivityGiftData(1);
                                    // Removes the balance by adding its negative: with 37 held,
                                    // the amount passed is -37.
                                    u.AddMoney(kDiceShell, -u.GetMoneyNum(kDiceShell),
                                               ItemTransactionPlacement::dice_activity, true);
                                    u.ResetFundData(10);
                                    u.ResetFundData(11);
                                })),
                         Button("Remove All VIP", WithUser([](UserData& u) {
                                    // The list is cleared in memory first, because the save that
                                    // follows has to write the emptied one.
                                    u.cards().clear();
                                    u.SaveRecord<ServerPurchaseData>();
                                    u.AnyIAP(false);
                                }))}});
    infoList.push_back({"Game Data",
                        {Copy("Data:",
                              [] {
                                  const UserData* user = UserData::Current();
                                  return user ? user->GetData() : std::string();
                              }),
                         Button("Delete", WithUser([](UserData& u) { u.DeleteData(); })),
                         Button("Set Intermediate UserData(Restart the game immediately)",
                                WithUser([](UserData& u) { LoadDataSet(u, "md"); })),
                         Button("Set Advanced UserData(Restart the game immediately)",
                                WithUser([](UserData& u) { LoadDataSet(u, "hd"); })),
                         Button("Reset InterstitialSkipShowCount", WithUser([](UserData& u) {
                                    u.InterstitialSkipShowCount(0);
                                    u.AnyIAP(false);
                                }))}});
}

void GMDebugger::SetupScreen(Screen& screen) {
    for (const DebugInfo& info : infoList) {
        screen.OpenFoldout(info.folder, false);
        for (const DebugItem& item : info.items) {
            switch (item.type) {
                case EDebugType::Button: screen.Button(item.buttonInfo.name, item.buttonInfo.btnFunc); break;
                case EDebugType::Input: {
                    // Copied so that the callback, which is kept by the screen after this loop,
                    // owns its name and function.
                    const InputInfo input = item.inputInfo;
                    screen.InputField(input.name, "", [input](const std::string& text) {
                        // Text that does not parse skips the setter, so the previously stored
                        // number stays in force.
                        if (auto value = ParseInput(input.name, text)) input.valueFunc(*value);
                    });
                    break;
                }
                case EDebugType::Clipboard:
                    // The screen takes finished text here, not a function, so getFunc runs during
                    // setup.
                    screen.CopyToClipboard(item.clipboardInfo.name, item.clipboardInfo.getFunc());
                    break;
            }
        }
        // Closes the folder opened at the top of the loop; without the pair, the next folder would
        // open inside this one.
        screen.CloseFoldout();
    }
}

void GMDebugger::Register() {
    CustomDebuggerRegistry::Register<GMDebugger>();
    CustomDebuggerRegistry::Register<SROptionsDebugger>();
}

// These wrappers take no arguments, so SetupScreen can pass their addresses straight to the
// buttons.
void SROptions::ResetToNow() { TrustedTime::DEBUG_resetTime(); }
void SROptions::AddOneDay() { TrustedTime::DEBUG_addHours(24); }
void SROptions::AddOneHour() { TrustedTime::DEBUG_addHours(1); }
void SROptions::MinusOneHour() { TrustedTime::DEBUG_addHours(-1); }

void SROptionsDebugger::SetupScreen(Screen& screen) {
    screen.OpenFoldout(SROptions::Category, true);
    // The label holds text made during setup and the buttons below do not rewrite it, so a shifted
    // time appears when the tab is set up again.
    screen.Label("Trusted time:", std::to_string(TrustedTime::Timestamp()));
    screen.Button("Reset To Now", &SROptions::ResetToNow);
    screen.Button("Add One Day", &SROptions::AddOneDay);
    screen.Button("Add One Hour", &SROptions::AddOneHour);
    screen.Button("Minus One Hour", &SROptions::MinusOneHour);
    screen.CloseFoldout();
}
