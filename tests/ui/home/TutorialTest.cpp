// The tutorial step framework on a test step over a test screen, and the step classes whose
// rules are their own.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/UIGray.h"
#include "engine/AssetCatalogue.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UITest.h"
#include "tests/ui/home/HomeFixture.h"
#include "ui/home/TutorialSteps.h"

namespace {

// A screen with one button that counts its clicks.
class TargetScreen : public UIBase {
public:
    // Raised only by the button's own handler, so it counts the taps that a step really passed
    // through to the control.
    int clicks = 0;
    static engine::GameObject* Build(engine::GameObject* parent, bool pressLook) {
        engine::UINode root = engine::UIBuilder::Node("UITestTarget", parent).Stretch();
        auto* screen = root.go()->AddComponent<TargetScreen>();
        // The handler holds a handle instead of a raw pointer, so a click that arrives after the
        // screen is gone finds null and does nothing.
        engine::Handle<TargetScreen> self(screen);
        engine::UINode button = root.Button("btn", "Go").Pos(0, -200).Size(300, 120);
        button.OnClick([self] {
            if (auto* s = self.Get()) ++s->clicks;
        });
        // UIGray gives the button a press look; a step over such a button delays the click until
        // that look has been replayed.
        if (pressLook) button.go()->AddComponent<UIGray>();
        return root.go();
    }
};

// Puts a one-button target screen and made-up steps into the asset catalogue, so that they open by
// name like the shipped ones. The tests tap by calling the step's OnClick with a position, then
// look at the target's click count, at what is open and at the player's tutorial record.
class TutorialTest : public HomeTest {
protected:
    // Registers the target screen and one step over it. The factories run later, when a screen is
    // opened, so they capture the setting and the flag by value. Every step registered here is
    // built as a plain TutorialCommon.
    void Register(TutorialStepSetting setting, bool pressLook = false) {
        auto& catalogue = engine::AssetCatalogue::Main();
        catalogue.RegisterTemplate("UITestTarget", [pressLook](engine::GameObject* p) { return TargetScreen::Build(p, pressLook); });
        catalogue.RegisterTemplate(setting.name, [setting](engine::GameObject* p) {
            return TutorialCommon::Build<TutorialCommon>(p, setting);
        });
    }
    TargetScreen* Target() { return dynamic_cast<TargetScreen*>(ui->GetUI("UITestTarget")); }
    TutorialCommon* Step(const std::string& name) { return dynamic_cast<TutorialCommon*>(ui->GetUI(name)); }
    // Rebuilds the layout first, because the button's centre is only right once positions have
    // been computed. The target screen must be open.
    engine::Vector2 OnTarget() {
        engine::UILayout::RebuildAll();
        return engine::UITest::CenterOf(Target()->gameObject()->FindChild("btn"));
    }
    // A point near the corner, well away from the button.
    static constexpr engine::Vector2 Beside{5, 5};
};

TEST_F(TutorialTest, TapsPassThroughToTheControlUntilEnoughAreSeen) {
    // The first step wants 2 taps on "btn", then records Reroll and opens TutorialTestB. The
    // second names no screen and no path, so it has no target.
    Register({"TutorialTestA", "UITestTarget", "btn", 2, "click", "TutorialTestB", static_cast<int>(TutorialType::Reroll), {}});
    Register({"TutorialTestB", "", "", 1, "", "", 0, {}});
    // The target opens before the step, which looks for its button on that screen.
    Open<TargetScreen>("UITestTarget");
    TutorialCommon* step = Open<TutorialCommon>("TutorialTestA");
    ASSERT_NE(step, nullptr);
    ASSERT_NE(step->targetBtn.Get(), nullptr);
    step->OnClick(Beside);  // beside the control: ignored
    EXPECT_EQ(Target()->clicks, 0);
    EXPECT_EQ(step->clickNum, 0);
    step->OnClick(OnTarget());
    EXPECT_EQ(Target()->clicks, 1);
    // One of the two required taps has been seen, so the step must still be open.
    EXPECT_TRUE(IsOpen("TutorialTestA"));
    step->OnClick(OnTarget());
    Frames(4);
    EXPECT_EQ(Target()->clicks, 2);
    EXPECT_FALSE(IsOpen("TutorialTestA"));
    EXPECT_TRUE(user->CheckTutorial(static_cast<int>(TutorialType::Reroll)));
    // Its follow-up opened when it went; that one has no target, so any tap counts.
    TutorialCommon* next = Step("TutorialTestB");
    ASSERT_NE(next, nullptr);
    next->OnClick(Beside);
    Frames(2);
    EXPECT_FALSE(IsOpen("TutorialTestB"));
}

TEST_F(TutorialTest, APressLookIsReplayedBeforeTheClickCounts) {
    Register({"TutorialTestA", "UITestTarget", "btn", 1, "click", "", 0, {}}, true);
    Open<TargetScreen>("UITestTarget");
    TutorialCommon* step = Open<TutorialCommon>("TutorialTestA");
    // Taken before the tap, so both time limits below are measured from the tap itself.
    const double start = engine::Time::unscaledTime();
    step->OnClick(OnTarget());
    EXPECT_EQ(Target()->clicks, 0);
    while (engine::Time::unscaledTime() < start + 0.35) Frames(1);
    // The replay is bracketed: at 0.35 seconds the click must still be pending, and soon after 0.5
    // it must have arrived and closed the step.
    EXPECT_EQ(Target()->clicks, 0);
    EXPECT_TRUE(IsOpen("TutorialTestA"));
    while (engine::Time::unscaledTime() < start + 0.5) Frames(1);
    Frames(2);
    EXPECT_EQ(Target()->clicks, 1);
    EXPECT_FALSE(IsOpen("TutorialTestA"));
    EXPECT_TRUE(user->tutorial().empty() || !user->CheckTutorial(0));  // finish 0 records nothing
}

TEST_F(TutorialTest, TheSpeechIsReadToTheEndBeforeTapsCount) {
    Register({"TutorialTestA", "UITestTarget", "btn", 1, "click", "", 0, {"Tutorial7_0Script1", "Tutorial7_0Script2"}});
    Open<TargetScreen>("UITestTarget");
    TutorialCommon* step = Open<TutorialCommon>("TutorialTestA");
    TutorialCommonDialog* dialog = step->dialog.Get();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isTyping);
    step->OnClick(OnTarget());  // completes the line being typed
    EXPECT_FALSE(dialog->isTyping);
    EXPECT_EQ(dialog->dialogueText->text(), "A summon point! Collect enough of them and I will join the fight.");
    step->OnClick(OnTarget());  // the next line
    EXPECT_EQ(dialog->currentLineIndex, 1);
    step->OnClick(OnTarget());  // completes the last line
    EXPECT_TRUE(dialog->isTypeEnd);
    EXPECT_EQ(Target()->clicks, 0);
    step->OnClick(OnTarget());
    Frames(2);
    EXPECT_EQ(Target()->clicks, 1);
    EXPECT_FALSE(IsOpen("TutorialTestA"));
}

TEST_F(TutorialTest, StepsThatRecordWhenHiddenRecordWhenClosedByOthers) {
    // No tap is made here. The steps are closed from outside with CloseUI, so a record can only
    // come from the hiding itself.
    for (const char* name : {"Tutorial5_2", "Tutorial6_2", "Tutorial4_0", "Tutorial2_1"}) {
        ui->OpenUI(name, {});
        Frames(3);
        ASSERT_TRUE(IsOpen(name)) << name;
        ui->CloseUI(name);
        Frames(2);
    }
    // Checked by type after all four steps have closed, so a failure names the missing record
    // rather than the step.
    for (TutorialType t : {TutorialType::Facility, TutorialType::KingEquip, TutorialType::Reroll, TutorialType::Talent})
        EXPECT_TRUE(user->CheckTutorial(static_cast<int>(t))) << static_cast<int>(t);
}

TEST_F(TutorialTest, EveryNamedStepOpens) {
    for (const auto& setting : TutorialSteps::Settings()) {
        if (setting.name == "Tutorial10_1" || setting.name == "Tutorial10_3") continue;  // need a relic
        // Each step gets the same single float; Tutorial1_1, for one, reads a shelf height from
        // it.
        ui->OpenUI(setting.name, {1.0f});
        Frames(3);
        EXPECT_TRUE(IsOpen(setting.name)) << setting.name;
        ui->CloseUI(setting.name);
        Frames(2);
    }
    // Some steps stop the clock, as Tutorial7_0 does, so the scale is put back for the tests that
    // follow.
    engine::Time::SetTimeScale(1);
}

// A step whose target its screen does not hold takes any tap as done and leaves its hand where
// it stood: every named target is a button of its screen's layout. The targets inside lists
// that fill when their screen opens are found by the screens' own scenarios instead.
TEST_F(TutorialTest, EveryStepsTargetIsAButtonOfItsScreen) {
    const std::set<std::string> filledLists{"Tutorial2_1", "Tutorial5_1", "Tutorial6_1", "Tutorial9_1"};
    auto& catalogue = engine::AssetCatalogue::Main();
    int checked = 0;
    for (const auto& setting : TutorialSteps::Settings()) {
        // A step without a screen or a path has no target to look for.
        if (setting.UIName.empty() || setting.Path.empty() || filledLists.count(setting.name)) continue;
        const engine::CatalogueEntry* entry = catalogue.Find(setting.UIName);
        ASSERT_TRUE(entry && entry->factory) << setting.name << ": no screen " << setting.UIName;
        // The factory is called directly instead of opening the screen, so the button is looked
        // for in the bare layout, before any opening code has run.
        engine::GameObject* screen = entry->factory(ui->layers.at(1)->gameObject());
        ASSERT_NE(screen, nullptr) << setting.UIName;
        engine::GameObject* target = screen->FindChild(setting.Path);
        EXPECT_TRUE(target && target->GetComponent<engine::Button>())
            << setting.name << ": " << setting.UIName << " has no button at " << setting.Path;
        // Each screen is removed and a frame run before the next is built, so they do not pile up
        // under the layer.
        engine::Object::Destroy(screen);
        Frames(1);
        ++checked;
    }
    // Keeps the test from passing on nothing if the filter above came to skip nearly every step.
    EXPECT_GE(checked, 10);
    engine::Time::SetTimeScale(1);
}

TEST_F(TutorialTest, RelicStepsWithoutTheirRelicAreSkippedAndNeverAct) {
    engine::LogCapture log;
    ui->OpenUI("Tutorial10_3", {});
    Frames(4);
    EXPECT_FALSE(IsOpen("Tutorial10_3"));
    EXPECT_FALSE(user->CheckTutorial(static_cast<int>(TutorialType::CleanRelics)));
    // Zero is accepted as well, since an earlier opening in the same run may already have used up
    // the one warning.
    EXPECT_LE(log.Count(engine::LogLevel::Warning, "relic of the first kind"), 1u);  // once per run
    // With one on the board, the tap opens its status and the step records the cleaning.
    int opens = 0, clicks = 0;
    // The hook stands in for the board: a relic at the origin with one action that opens its
    // status and one that cleans it, each counted separately.
    TutorialBattle::firstKindRelic = [&](bool) {
        return std::optional<TutorialBattle::Relic>(TutorialBattle::Relic{{0, 0, 0}, [&] { ++opens; }, [&] { ++clicks; }});
    };
    ui->OpenUI("Tutorial10_1", {});
    Frames(3);
    // A tap beside everything is enough here, because the step acts through the relic's action and
    // not through a button.
    Step("Tutorial10_1")->OnClick(Beside);
    Frames(2);
    EXPECT_EQ(opens, 1);
    ui->OpenUI("Tutorial10_3", {});
    Frames(3);
    Step("Tutorial10_3")->OnClick(Beside);
    Frames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(user->CheckTutorial(static_cast<int>(TutorialType::CleanRelics)));
    // The hook is static and its lambda refers to this test's local counters, so it is cleared
    // before they go out of scope.
    TutorialBattle::firstKindRelic = {};
}

TEST_F(TutorialTest, TheDragHintHidesWhileHeldAndClosesOnceSomethingStands) {
    bool placed = false;
    // Reads the local flag on each call, so the test decides when the drag counts as successful.
    TutorialBattle::dragSuccess = [&] { return placed; };
    ui->OpenUI("Tutorial1_1", {300.0f});
    Frames(3);
    auto* hint = dynamic_cast<Tutorial1_1*>(ui->GetUI("Tutorial1_1"));
    ASSERT_NE(hint, nullptr);
    // From the shelf (its height plus the board offset) up to the board.
    EXPECT_FLOAT_EQ(hint->lineTrans->anchoredPosition().y, 300 + Constants::BOX_Y * 100 + Tutorial1_1::LineOffset);
    EXPECT_FLOAT_EQ(hint->handTrans->anchoredPosition().x, Tutorial1_1::HandX);
    Frames(2);
    EXPECT_TRUE(hint->handTrans->gameObject()->activeSelf());
    events->EmitPickUp(nullptr, nullptr);
    EXPECT_FALSE(hint->handTrans->gameObject()->activeSelf());
    // Nothing has been placed yet, so letting go brings the hand back. The same event with placed
    // set to true closes the hint.
    events->EmitDragEnd();
    EXPECT_TRUE(hint->handTrans->gameObject()->activeSelf());
    placed = true;
    events->EmitDragEnd();
    Frames(2);
    EXPECT_FALSE(IsOpen("Tutorial1_1"));
    TutorialBattle::dragSuccess = {};
}

TEST_F(TutorialTest, TheKingsSpeechHoldsTheBattleUntilItsLastLine) {
    // Starts from a running clock, so the 0 below must come from the speech.
    engine::Time::SetTimeScale(1);
    ui->OpenUI("Tutorial7_0", {});
    Frames(3);
    auto* speech = dynamic_cast<Tutorial7_0*>(ui->GetUI("Tutorial7_0"));
    ASSERT_NE(speech, nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // Taps until the speech closes, but at most 4 times, so a speech that never ends fails the
    // check below instead of hanging the test.
    for (int i = 0; i < 4 && IsOpen("Tutorial7_0"); ++i) {
        speech->OnClick();
        Frames(1);
    }
    Frames(2);
    EXPECT_FALSE(IsOpen("Tutorial7_0"));
    EXPECT_TRUE(user->CheckTutorial(static_cast<int>(TutorialType::SummonPoint)));
    // Closing the speech must also set the clock running again, or the battle would stay frozen.
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
