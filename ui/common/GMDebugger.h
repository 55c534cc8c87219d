// The game's cheat tab "GM" of the publisher SDK's debug panel: six closed groups of number
// inputs and buttons that jump the stage progress, add money and equipment, set the running
// battle's gold or win it, reset facilities, the dice event and the privilege cards, copy the
// player's data and load prepared data sets. Also here: the trusted-clock shifts (SROptions) and
// their tab "TrustedTime". Both tabs exist in developer builds only (the panel's).
//
// Design note: the items are built once, with the tab; the entered values live in statics for
// the rest of the process, so a value typed once stays for the next button. Every action reads
// the player and the battle of the moment: buttons that change player data do nothing before it
// exists, the battle buttons nothing outside a battle.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/CustomDebugger.h"

class GMDebugger : public CustomDebugger {
public:
    enum class EDebugType { Button = 0, Input = 1, Clipboard = 2 };
    struct InputInfo {
        std::string name;
        std::function<void(int)> valueFunc;
    };
    struct ButtonInfo {
        std::string name;
        std::function<void()> btnFunc;
    };
    struct ClipboardInfo {
        std::string name;
        std::function<std::string()> getFunc;
    };
    struct DebugItem {
        EDebugType type = EDebugType::Button;
        InputInfo inputInfo;
        ButtonInfo buttonInfo;
        ClipboardInfo clipboardInfo;
    };
    struct DebugInfo {
        std::string folder;
        std::vector<DebugItem> items;
    };

    static inline int level = 0;
    static inline int itemId = 0;
    static inline int itemNum = 0;
    static inline int equipId = 0;
    static inline int silverNum = 10000;

    std::vector<DebugInfo> infoList;

    GMDebugger();
    std::string GetTitle() override { return "GM"; }
    int GetOrderIndex() override { return 0; }
    void SetupScreen(Screen& screen) override;

    // Registers the GM and TrustedTime tabs with the panel (developer builds).
    static void Register();
    // Reads a decimal int, or logs "input <name> format error!" and gives none.
    static std::optional<int> ParseInput(const std::string& name, const std::string& text);
};

// The trusted clock's debug shifts; each marks the clock as debugged.
class SROptions {
public:
    static constexpr const char* Category = "TrustedTime";
    static void ResetToNow();
    static void AddOneDay();
    static void AddOneHour();
    static void MinusOneHour();
};

class SROptionsDebugger : public CustomDebugger {
public:
    // Shows the clock of the moment at each opening.
    bool ReSetupScreenOnShown() override { return true; }
    std::string GetTitle() override { return SROptions::Category; }
    int GetOrderIndex() override { return 1; }
    void SetupScreen(Screen& screen) override;
};
