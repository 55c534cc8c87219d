/*
 * Keeps one static Panel that holds the debug tabs and handles to the canvas showing them. Opening
 * makes the tabs from the registry, fills their Screens, builds the canvas if there is none, then
 * draws the tab bar and the selected tab's rows. The Screens are the model: a row's handler
 * changes its widget or runs its callback, and the list is drawn afresh instead of being patched.
 * Titles, Select and ScreenOf also make the tabs on demand, so they work before the canvas exists.
 * No lock guards the Panel, so its functions belong on the main thread.
 */
#include "platform/DebugPanel.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/FrameHooks.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/MainThread.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "engine/SystemServices.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UITest.h"
#include "platform/CorvaneBrumeDebugger.h"
#include "platform/CustomDebugger.h"
#include "platform/DeveloperTools.h"

namespace {

constexpr float kRow = 96;
constexpr engine::Color kInk{230, 235, 245, 255};
constexpr engine::Color kDim{150, 160, 180, 255};

struct Tab {
    std::unique_ptr<CustomDebugger> debugger;
    Screen screen;
    std::string title;
    int order = 0;
    // True once SetupScreen has run; Touched sets it back to false to force a new fill.
    bool filled = false;
};

struct Panel {
    std::vector<Tab> tabs;
    bool made = false;
    // Index into the sorted tabs, -1 until MakeTabs finds at least one.
    int selected = -1;
    bool open = false;
    int hook = 0;
    // Handles, not pointers, because the canvas can be destroyed elsewhere; code that uses them
    // checks Get for null or asks IsAlive.
    engine::Handle<engine::GameObject> root, tabsRow, content;
};

Panel& P() {
    static Panel panel;
    return panel;
}

// The made flag goes back to false only through Reset, so a type registered after the first call
// gets no tab until then.
void MakeTabs() {
    auto& p = P();
    if (p.made) return;
    p.made = true;
    // The SDK's own tab is always there.
    CustomDebuggerRegistry::Register<CorvaneBrumeDebugger>();
    for (auto& debugger : CustomDebuggerRegistry::CreateAll()) {
        if (!debugger) continue;
        Tab tab;
        tab.title = debugger->GetTitle();
        tab.order = debugger->GetOrderIndex();
        tab.debugger = std::move(debugger);
        p.tabs.push_back(std::move(tab));
    }
    // The sort must be stable for ties to keep registration order: orders 5, 0, 5 come out as
    // second, first, third. The SDK's own tab, unless registered earlier, follows the others of
    // its order.
    std::stable_sort(p.tabs.begin(), p.tabs.end(), [](const Tab& a, const Tab& b) { return a.order < b.order; });
    if (!p.tabs.empty()) p.selected = 0;
}

// Open passes shown as true; Redraw and ScreenOf pass false, which leaves a filled tab alone.
// Clearing the Screen destroys the widgets that drawn rows point to, so a refill of the visible
// tab has to be followed by Redraw before one of those rows is used.
void Fill(Tab& tab, bool shown) {
    if (tab.filled && !(shown && tab.debugger->ReSetupScreenOnShown())) return;
    tab.screen.Clear();
    tab.debugger->SetupScreen(tab.screen);
    tab.filled = true;
}

Tab* SelectedTab() {
    auto& p = P();
    return p.selected >= 0 && p.selected < static_cast<int>(p.tabs.size()) ? &p.tabs[p.selected] : nullptr;
}

// The loop variable is unsigned because isalnum is undefined for negative char values. "Item Num"
// becomes "ItemNum", and a text of punctuation alone becomes empty.
std::string Clean(const std::string& text) {
    std::string out;
    for (unsigned char c : text)
        if (std::isalnum(c)) out += static_cast<char>(c);
    return out;
}

// Every drawn row, by its widget: the header of its foldout and its own label.
void ForEachDrawn(const Screen& screen, const std::function<void(std::size_t, const std::string& foldout)>& visit) {
    // One level of grouping is tracked: a new header replaces the current one and CloseFoldout
    // returns to the top level. With a closed header at 0, its widgets at 1 and 2, CloseFoldout at
    // 3 and a label at 4, visit runs for 0 and 4.
    std::string foldout;
    bool open = true;
    const auto& widgets = screen.widgets();
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const DebugWidget& w = widgets[i];
        if (w.kind == DebugWidget::Kind::OpenFoldout) {
            foldout = w.label;
            open = w.on;
            // A header is visited even when closed, or there would be no row to open it with. Its
            // foldout argument is empty, so it is named by its own title.
            visit(i, {});
            continue;
        }
        if (w.kind == DebugWidget::Kind::CloseFoldout) {
            foldout.clear();
            open = true;
            continue;
        }
        if (open) visit(i, foldout);
    }
}

void Redraw();

// After a widget acted: a tab that shows the state of the moment is filled and drawn again.
void Touched() {
    // The checks sit inside the posted work because the callback may have closed the panel or
    // chosen another tab. Redraw does the refill, since filled is false by then.
    engine::MainThread::Post([] {
        Tab* tab = SelectedTab();
        if (!tab || !DebugPanel::IsOpen() || !tab->debugger->ReSetupScreenOnShown()) return;
        tab->filled = false;
        Redraw();
    });
}

engine::UINode Caption(engine::UINode row, const std::string& text, float width) {
    return row.Text("caption", text, 36, kInk)
        .Anchors({0, 0}, {0, 1})
        .Pivot({0, 0.5f})
        .Pos(24, 0)
        .Size(width, 0)
        .Align(engine::TextAnchor::MiddleLeft)
        .Wrap(false);
}

// Pass the element inside the tab's Screen, not a copy: the foldout and toggle handlers write the
// new state through its address. The other handlers capture copies of what they need.
void DrawRow(engine::UINode content, DebugWidget& w, const std::string& name) {
    using K = DebugWidget::Kind;
    engine::UINode row = content.Panel(name, {34, 40, 58, 255}).Layout(-1, kRow);
    switch (w.kind) {
        case K::OpenFoldout: {
            row.Color({58, 70, 104, 255});
            Caption(row, std::string(w.on ? "- " : "+ ") + w.label, 900).FontSize(40);
            DebugWidget* widget = &w;
            row.go()->AddComponent<engine::Button>();
            // The flag lives in the Screen, so it outlasts this row, which Redraw drops and
            // replaces. A refill sets it back to what SetupScreen passes.
            row.OnClick([widget] {
                widget->on = !widget->on;
                Redraw();
            });
            break;
        }
        case K::Label:
            Caption(row, w.label, w.value.empty() ? 940 : 460);
            if (!w.value.empty())
                row.Text("value", w.value, 36, kDim)
                    .Anchors({0.5f, 0}, {1, 1})
                    .Stretch(480, 0, 24, 0)
                    .Align(engine::TextAnchor::MiddleRight);
            break;
        case K::Button: {
            row.Color({0, 0, 0, 0});
            auto cb = w.onClick;
            // Touched follows the callback, so that a refill shows the state the callback left
            // behind.
            row.Button("button", w.label, {70, 110, 200, 255}).Stretch(16, 6, 16, 6).OnClick([cb] {
                if (cb) cb();
                Touched();
            });
            break;
        }
        case K::InputField: {
            Caption(row, w.label, 360);
            engine::UINode field = row.InputField("input", w.value).Stretch(400, 10, 24, 10);
            // The current text is put in without notifying, so that drawing the row does not count
            // as an edit.
            if (w.refreshText)
                if (auto* f = field.Get<engine::InputField>()) f->SetTextWithoutNotify(w.refreshText());
            auto cb = w.onText;
            field.OnEndEdit([cb](const std::string& text) {
                if (cb) cb(text);
                Touched();
            });
            break;
        }
        case K::Toggle: {
            // A refresh function outranks the stored flag, which goes stale when the setting is
            // changed somewhere other than this row.
            const bool on = w.refreshToggle ? w.refreshToggle() : w.on;
            auto cb = w.onToggle;
            DebugWidget* widget = &w;
            row.Toggle("toggle", w.label, on).Stretch(24, 10, 24, 10).OnToggle([cb, widget](bool value) {
                // Stored before the callback runs, because a refill started from the callback
                // would leave this pointer dangling.
                widget->on = value;
                if (cb) cb(value);
                Touched();
            });
            break;
        }
        case K::CopyToClipboard: {
            Caption(row, w.label, 220);
            row.Text("value", w.value, 30, kDim)
                .Stretch(250, 0, 230, 0)
                .Align(engine::TextAnchor::MiddleLeft)
                .Wrap(false);
            const std::string value = w.value;
            row.Button("copy", "Copy", {70, 110, 200, 255})
                .Anchors({1, 0.5f}, {1, 0.5f})
                .Pivot({1, 0.5f})
                .Pos(-16, 0)
                .Size(200, 80)
                .OnClick([value] { engine::Clipboard::SetText(value); });
            break;
        }
        case K::CloseFoldout: break;
    }
}

// The children go at the end of the frame; hidden and nameless until then, so that the rows
// drawn in their place are the only ones a path finds.
void DropChildren(engine::GameObject* parent) {
    // Loops over a copy of the child list, so changes to the parent's children cannot upset the
    // iteration.
    for (engine::GameObject* child : std::vector<engine::GameObject*>(parent->children())) {
        child->SetActive(false);
        child->SetName("");
        engine::Object::Destroy(child);
    }
}

void DrawTabs() {
    auto& p = P();
    engine::GameObject* bar = p.tabsRow.Get();
    if (!bar) return;
    DropChildren(bar);
    engine::UINode row = engine::UIBuilder::Wrap(bar);
    for (std::size_t i = 0; i < p.tabs.size(); ++i) {
        const bool chosen = static_cast<int>(i) == p.selected;
        const std::string title = p.tabs[i].title;
        engine::UINode tab = row.Button("tab_" + Clean(title), title,
                                        chosen ? engine::Color{200, 140, 50, 255} : engine::Color{60, 70, 100, 255});
        // Captures the title, not a position; Select looks it up again and redraws this bar, which
        // replaces the clicked button.
        tab.OnClick([title] { DebugPanel::Select(title); });
        tab.Child("Label").FontSize(30);
    }
}

void Redraw() {
    auto& p = P();
    engine::GameObject* content = p.content.Get();
    if (!content) return;
    DropChildren(content);
    Tab* tab = SelectedTab();
    if (!tab) {
        engine::UIBuilder::Wrap(content).Text("empty", "No tabs are registered.", 36, kDim).Layout(-1, kRow);
        return;
    }
    // A tab marked stale is filled here, after its old rows are dropped and before new ones take
    // pointers to its widgets.
    Fill(*tab, false);
    engine::UINode list = engine::UIBuilder::Wrap(content);
    std::vector<std::string> used;
    ForEachDrawn(tab->screen, [&](std::size_t i, const std::string& foldout) {
        DebugWidget& w = tab->screen.widgets()[i];
        std::string name =
            w.kind == DebugWidget::Kind::OpenFoldout ? Clean(w.label) : DebugPanel::RowName(foldout, w.label);
        // The same caption twice in one group: the later rows are numbered.
        const std::string base = name;
        // Three rows "Add" under "Item" become Item_Add, Item_Add2 and Item_Add3. The search goes
        // on until a name is free, so a real caption "Add2" after them becomes Item_Add22.
        for (int n = 2; std::find(used.begin(), used.end(), name) != used.end(); ++n) name = base + std::to_string(n);
        used.push_back(name);
        DrawRow(list, w, name);
    });
}

void Build() {
    auto& p = P();
    // A canvas that still lives is reused; one destroyed in the meantime is built again at the
    // next Open.
    if (p.root.IsAlive()) return;
    engine::UINode root = engine::UIBuilder::Canvas(DebugPanel::Name, {1080, 1920}, 0, DebugPanel::SortingOrder);
    engine::SceneManager::DontDestroyOnLoad(root.go());
    root.Panel("Backdrop", {0, 0, 0, 150}).Stretch();
    engine::UINode window = root.Panel("Window", {20, 24, 36, 245}).Stretch(30, 60, 30, 90);
    engine::UINode header = window.Panel("Header", {40, 48, 72, 255}).Top(120);
    header.Text("title", "Debug panel", 52, kInk)
        .Stretch(30, 0, 200, 0)
        .Align(engine::TextAnchor::MiddleLeft)
        .Preset("Outline");
    header.Button("btn_close", "Close", {180, 70, 60, 255})
        .Anchors({1, 0.5f}, {1, 0.5f})
        .Pivot({1, 0.5f})
        .Pos(-16, 0)
        .Size(180, 90)
        .OnClick([] { DebugPanel::Close(); });
    // Three tabs a row: two rows hold the SDK's, the game's and the ad network's tabs.
    engine::UINode tabs = window.Grid("Tabs", {318, 84}, {10, 10}, 3).Top(190, 126).Padding(16, 16, 4, 4);
    tabs.ChildAlignment(engine::TextAnchor::UpperLeft);
    // The 326 clears what lies above: 126 down to the tab bar, 190 for the bar and a gap of 10.
    // Two rows of tabs need 2 x 84, 10 between them and 4 at either edge, 186 in all, so a third
    // row would not fit.
    engine::UINode body = window.ScrollView("Body").Stretch(10, 10, 10, 326);
    engine::UINode content = body.Child("Viewport/Content");
    auto* column = content.go()->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(8);
    content.ControlChildSize(true, true).ExpandChildren(true, false).FitContent(false, true);
    p.root = root.go()->handle();
    p.tabsRow = tabs.go()->handle();
    p.content = content.go()->handle();
}

}  // namespace

bool DebugPanel::Available() { return platform::DeveloperTools; }

void DebugPanel::Install() {
    auto& p = P();
    // A nonzero hook means the key is already listened to; a second listener would toggle the
    // panel twice for one press.
    if (!Available() || p.hook) return;
    p.hook = engine::FrameHooks::Add(engine::FramePhase::AfterUpdate, [] {
        if (engine::Input::GetKeyDown(HotKey)) Toggle();
    });
}

void DebugPanel::Uninstall() {
    auto& p = P();
    if (p.hook) engine::FrameHooks::Remove(p.hook);
    p.hook = 0;
}

// Calling this while the panel is open fills and draws it again. The tabs are filled with shown
// set here, ahead of Redraw, whose own Fill then finds nothing to do.
void DebugPanel::Open() {
    if (!Available()) return;
    auto& p = P();
    MakeTabs();
    for (Tab& tab : p.tabs) Fill(tab, true);
    Build();
    p.open = true;
    if (auto* root = p.root.Get()) root->SetActive(true);
    DrawTabs();
    Redraw();
}

// Hides the canvas and keeps it with the tabs, the selection and the foldout states for the next
// Open.
void DebugPanel::Close() {
    auto& p = P();
    p.open = false;
    if (auto* root = p.root.Get()) root->SetActive(false);
}

void DebugPanel::Toggle() {
    if (IsOpen())
        Close();
    else
        Open();
}

// The open flag alone is not enough: if the canvas was destroyed, this is false and Toggle opens a
// new one.
bool DebugPanel::IsOpen() { return P().open && P().root.IsAlive(); }

std::vector<std::string> DebugPanel::Titles() {
    std::vector<std::string> titles;
    if (!Available()) return titles;
    MakeTabs();
    for (const Tab& tab : P().tabs) titles.push_back(tab.title);
    return titles;
}

// While the panel is closed this just records the choice, which the next Open draws. With equal
// titles the first tab in panel order is taken.
bool DebugPanel::Select(const std::string& title) {
    if (!Available()) return false;
    MakeTabs();
    auto& p = P();
    for (std::size_t i = 0; i < p.tabs.size(); ++i)
        if (p.tabs[i].title == title) {
            p.selected = static_cast<int>(i);
            if (IsOpen()) {
                DrawTabs();
                Redraw();
            }
            return true;
        }
    return false;
}

std::string DebugPanel::Selected() {
    Tab* tab = SelectedTab();
    return tab ? tab->title : std::string();
}

// Works with the panel closed, since filling needs no canvas. The pointer holds until Reset;
// pointers to its widgets hold until the next refill.
Screen* DebugPanel::ScreenOf(const std::string& title) {
    if (!Available()) return nullptr;
    MakeTabs();
    for (Tab& tab : P().tabs)
        if (tab.title == title) {
            Fill(tab, false);
            return &tab.screen;
        }
    return nullptr;
}

std::string DebugPanel::RowName(const std::string& foldout, const std::string& label) {
    return foldout.empty() ? Clean(label) : Clean(foldout) + "_" + Clean(label);
}

std::string DebugPanel::RowPath(const std::string& path) {
    auto& p = P();
    engine::GameObject* content = p.content.Get();
    if (!IsOpen() || !content) return {};
    // Splits at the first slash, so "Item/Add" looks for Item_Add and "Item" for the header
    // itself. Numbered rows are reached by their number, as in "Item/Add2".
    const auto slash = path.find('/');
    const std::string name =
        slash == std::string::npos ? Clean(path) : RowName(path.substr(0, slash), path.substr(slash + 1));
    for (engine::GameObject* child : content->children())
        if (child->IsAlive() && child->name() == name) return engine::UITest::PathOf(child);
    return {};
}

void DebugPanel::Reset() {
    auto& p = P();
    // Must come before the Panel is replaced, because the hook's id is stored there and the
    // listener could not be removed without it. The hot-key then stays off until Install is called
    // again.
    Uninstall();
    if (auto* root = p.root.Get()) engine::Object::Destroy(root);
    p = Panel{};
}
