// The debug panel: the registered tabs in their order beside the SDK's own, each filled once or
// at every opening as it asks, its foldouts, and each kind of widget acting through the drawn
// panel as a tap or typing would; the hot-key opens and closes it.
#include <gtest/gtest.h>

#include "engine/FrameHooks.h"
#include "engine/Input.h"
#include "engine/MainThread.h"
#include "engine/SceneManager.h"
#include "engine/SystemServices.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UITest.h"
#include "platform/CustomDebugger.h"
#include "platform/DebugPanel.h"

namespace {

// Drives the debug panel with two sample tabs whose callbacks write into g_acted, the record the
// assertions read back. The fixture empties the tab registry and the panel, registers the tabs
// anew for each test and clears it all afterwards, because this state outlives a single test.
// Widgets are reached by the path of their drawn row, so a row that is not drawn cannot be tapped.
struct Acted {
    std::vector<std::string> log;
    int fills = 0;
    int refills = 0;
};
Acted g_acted;

class ToolsTab : public CustomDebugger {
public:
    std::string GetTitle() override { return "Tools"; }
    int GetOrderIndex() override { return 5; }
    void SetupScreen(Screen& screen) override {
        ++g_acted.fills;
        screen.Label("Build", "dev");
        // The three widgets up to CloseFoldout belong to this foldout, which starts closed; their
        // rows are addressed as "Money/...".
        screen.OpenFoldout("Money", false);
        screen.InputField("Amount:", "", [](const std::string& t) { g_acted.log.push_back("amount " + t); });
        screen.Button("Give", [] { g_acted.log.push_back("give"); });
        screen.Toggle("Rich", false, [](bool on) { g_acted.log.push_back(on ? "rich on" : "rich off"); });
        screen.CloseFoldout();
        screen.CopyToClipboard("Id:", "player-42");
    }
};

class LiveTab : public CustomDebugger {
public:
    bool ReSetupScreenOnShown() override { return true; }
    std::string GetTitle() override { return "Live"; }
    int GetOrderIndex() override { return 1; }
    void SetupScreen(Screen& screen) override {
        // Counted before the label is built, so the label shows the number of the current fill.
        ++g_acted.refills;
        screen.Label("Fills", std::to_string(g_acted.refills));
    }
};

class DebugPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!DebugPanel::Available()) GTEST_SKIP() << "a release build has no debug panel";
        g_acted = {};
        engine::MainThread::Bind();
        CustomDebuggerRegistry::Clear();
        DebugPanel::Reset();
        CustomDebuggerRegistry::Register<ToolsTab>();
        CustomDebuggerRegistry::Register<LiveTab>();
        CustomDebuggerRegistry::Register<ToolsTab>();  // a second registration is ignored
    }
    void TearDown() override {
        DebugPanel::Reset();
        CustomDebuggerRegistry::Clear();
        engine::SceneManager::Reset();
        engine::MainThread::Clear();
    }
    // Looks up the row's path at the moment of the tap, then clicks the row itself or the named
    // part inside it. An undrawn row has an empty path and yields false.
    static bool Tap(const std::string& row, const char* part = nullptr) {
        const std::string at = DebugPanel::RowPath(row);
        if (at.empty()) return false;
        return engine::UITest::Click(part ? at + "/" + part : at);
    }
};

TEST_F(DebugPanelTest, TabsComeInTheirOrderAndFillAsTheyAsk) {
    EXPECT_EQ(DebugPanel::Titles(), (std::vector<std::string>{"Live", "Tools", "SDK"}));
    DebugPanel::Open();
    DebugPanel::Close();
    DebugPanel::Open();
    // Tools has not been selected yet, so its one fill came without a visit to the tab.
    EXPECT_EQ(g_acted.fills, 1) << "filled once";
    EXPECT_EQ(g_acted.refills, 2) << "filled at each opening";
    EXPECT_EQ(DebugPanel::Selected(), "Live");
    EXPECT_TRUE(engine::UITest::Click(std::string(DebugPanel::Name) + "/Window/Tabs/tab_Tools"));
    EXPECT_EQ(DebugPanel::Selected(), "Tools");
    EXPECT_FALSE(DebugPanel::Select("Nowhere"));
}

TEST_F(DebugPanelTest, WidgetsActThroughTheDrawnPanel) {
    DebugPanel::Open();
    DebugPanel::Select("Tools");
    EXPECT_FALSE(DebugPanel::RowPath("Build").empty());
    EXPECT_TRUE(DebugPanel::RowPath("Money/Give").empty()) << "a closed foldout draws nothing of its own";
    ASSERT_TRUE(Tap("Money"));
    ASSERT_TRUE(Tap("Money/Give", "button"));
    ASSERT_TRUE(Tap("Money/Rich", "toggle"));
    // Looked up only now: until the tap on Money the row is not drawn and its path is empty.
    const std::string field = DebugPanel::RowPath("Money/Amount:") + "/input";
    ASSERT_TRUE(engine::UITest::Type(field, "250"));
    ASSERT_TRUE(Tap("Id:", "copy"));
    // The log follows the order of the taps, not that of the widgets, and the typed text arrives
    // in one callback.
    EXPECT_EQ(g_acted.log, (std::vector<std::string>{"give", "rich on", "amount 250"}));
    EXPECT_EQ(engine::Clipboard::GetText(), "player-42");
    // The model is the same headless: the tab's widgets in the order it added them.
    const Screen* screen = DebugPanel::ScreenOf("Tools");
    ASSERT_NE(screen, nullptr);
    // Both ends of the foldout count: label, open, input, button, toggle, close and copy make
    // seven.
    EXPECT_EQ(screen->widgets().size(), 7u);
    EXPECT_EQ(screen->widgets()[1].kind, DebugWidget::Kind::OpenFoldout);
}

TEST_F(DebugPanelTest, TheHotKeyOpensAndClosesThePanel) {
    DebugPanel::Install();
    // Each round presses and releases the key in separate frames. The press flips the panel and
    // the release must leave it alone, so the second round's press closes it.
    for (bool open : {true, false}) {
        engine::InputDriver::BeginFrame();
        engine::InputDriver::Key(DebugPanel::HotKey, true);
        engine::FrameHooks::Run(engine::FramePhase::AfterUpdate);
        EXPECT_EQ(DebugPanel::IsOpen(), open);
        engine::InputDriver::BeginFrame();
        engine::InputDriver::Key(DebugPanel::HotKey, false);
        engine::FrameHooks::Run(engine::FramePhase::AfterUpdate);
        EXPECT_EQ(DebugPanel::IsOpen(), open);
    }
    // TearDown undoes neither Install nor the driver's keys, so the test does it itself.
    DebugPanel::Uninstall();
    engine::InputDriver::Reset();
}

}  // namespace
