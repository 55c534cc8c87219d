// The publisher SDK's in-app debug panel: an overlay above every screen and ad that shows one
// tab at a time of those registered with CustomDebuggerRegistry (the game's GM tab, the ad
// network's tabs, the SDK stand-in's own), each tab's widgets in a scrolling list. F9 opens and
// closes it in the window; headless the same widgets are drawn, so scripts and tests tap and
// type into them as a player would. It exists in developer builds only (DeveloperTools.h): in a
// release build nothing opens it.
//
// Design note: the panel creates every tab from the registry when it first opens, orders them
// by GetOrderIndex (ties keep registration order) and fills each tab's Screen once, or each time
// the panel opens for a tab whose ReSetupScreenOnShown says so. The drawn list is rebuilt from
// the selected tab's Screen whenever a tab is chosen or a foldout opens or closes: a foldout's
// widgets are drawn only while it is open. Rows are named after their foldout and label with
// everything but letters and digits dropped ("Item_Num", "Level_Change"), so a UI path reaches
// each one: CorvaneBrumeDebugPanel/Window/Body/Viewport/Content/Item_Add.
#pragma once

#include <string>
#include <vector>

#include "engine/Input.h"

class Screen;

class DebugPanel {
public:
    static constexpr const char* Name = "CorvaneBrumeDebugPanel";
    static constexpr int SortingOrder = 2000;
    static constexpr engine::KeyCode HotKey = engine::KeyCode::F9;

    // This build has the panel.
    static bool Available();
    // Listens to the hot-key from now on (the game executable, in developer builds).
    static void Install();
    static void Uninstall();

    static void Open();
    static void Close();
    static void Toggle();
    static bool IsOpen();

    // Tab titles in panel order (the tabs are made on the first call or opening).
    static std::vector<std::string> Titles();
    // Shows the tab with that title; false when there is none.
    static bool Select(const std::string& title);
    static std::string Selected();
    // The widget list of the tab with that title, or none.
    static Screen* ScreenOf(const std::string& title);
    // The drawn row of the selected tab for "Foldout/Label" (or "Label" outside any foldout),
    // as its UI path; empty when it is not drawn (its foldout is closed, or no such widget).
    static std::string RowPath(const std::string& path);
    // The row name a foldout and a label get ("Item", "Add" -> "Item_Add").
    static std::string RowName(const std::string& foldout, const std::string& label);
    // Forgets the tabs and closes the panel (a registry change, tests).
    static void Reset();
};
