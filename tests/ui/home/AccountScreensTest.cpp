// The wait overlay, the settings and language screens, and the login screen: alone on the test
// scene, and with the real server layer of the game started offline.
#include <cstdlib>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "online/SignInSettings.h"
#include "core/EventManager.h"
#include "core/LocalizationManager.h"
#include "engine/Time.h"
#include "tests/ui/home/GameDriver.h"
#include "tests/ui/home/HomeFixture.h"
#include "ui/common/UIMessageBox.h"
#include "ui/common/UITip.h"
#include "ui/home/UILogin.h"
#include "ui/home/UISetting.h"
#include "ui/home/UIWaiting.h"

namespace {

// Takes the manager as a parameter so that fixture tests and GameDriver tests can share it. A null
// manager, no tip screen or a tip without its text all give "<no tip>", so a failed comparison
// prints a readable value instead of crashing on a null pointer.
std::string Tip(UIManager* ui) {
    auto* tip = ui ? dynamic_cast<UITip*>(ui->GetUI("UITip")) : nullptr;
    return tip && tip->text ? tip->text->text() : "<no tip>";
}

class AccountTest : public HomeTest {};

TEST_F(AccountTest, TheOverlayRunsItsActionAndAnnouncesItself) {
    int opens = 0, closes = 0, runs = 0;
    events->OnWaitingOpen += EventHandler<>::Lambda(this, "open", [&] { ++opens; });
    events->OnWaitingClose += EventHandler<>::Lambda(this, "close", [&] { ++closes; });
    Open<UIWaiting>(UIWaiting::Key);
    EXPECT_EQ(opens, 1);
    UIWaiting::Action action = [&] { ++runs; };
    ui->OpenUI(UIWaiting::Key, {action});
    ui->OpenUI(UIWaiting::Key, {});  // the stored action again
    ui->OpenUI(UIWaiting::Key, {42});  // not an action: nothing
    // The first of the three calls above hands over the action and runs it, the empty one runs it
    // again, and 42 adds nothing: 1 + 1 + 0 = 2.
    EXPECT_EQ(runs, 2);
    ui->CloseUI(UIWaiting::Key);
    Frames(2);
    EXPECT_EQ(closes, 1);
}

TEST_F(AccountTest, TheOverlayGivesUpAfterTwentySecondsWithATip) {
    Open<UIWaiting>(UIWaiting::Key);
    // Open has already run three frames, so the overlay is slightly older than this start time
    // says. The half second of margin in the first loop absorbs that, together with the overshoot
    // of stepping ten frames at a time; the second loop steps singly to land just past the limit.
    const double start = engine::Time::unscaledTime();
    while (engine::Time::unscaledTime() < start + UIWaiting::TimeOut - 0.5) Frames(10);
    EXPECT_TRUE(IsOpen(UIWaiting::Key));
    while (engine::Time::unscaledTime() < start + UIWaiting::TimeOut + 0.2) Frames(1);
    Frames(3);
    EXPECT_FALSE(IsOpen(UIWaiting::Key));
    EXPECT_EQ(Tip(ui), "No answer yet. Please try again later.");
}

TEST_F(AccountTest, WorkUnderTheOverlayClosesItWhateverItsOutcome) {
    // Folds the outcome into one bool. Success is tested before Result() is read, so a task that
    // ended in an error counts as false, the same as work that returned false. The two checks
    // inside hold for every outcome: the task has finished and the overlay is gone.
    auto run = [&](std::function<engine::Task<bool>()> work) {
        auto task = UIWaiting::Around(std::move(work), "test");
        Frames(3);
        EXPECT_TRUE(task.IsCompleted());
        EXPECT_FALSE(IsOpen(UIWaiting::Key));
        return task.IsCompletedSuccessfully() && task.Result();
    };
    EXPECT_TRUE(run([] { return engine::Task<bool>::FromResult(true); }));
    // This work throws while it is being called, before it has any task to return; the wrapper
    // must still hand back a completed task and close the overlay.
    EXPECT_FALSE(run([]() -> engine::Task<bool> { throw std::runtime_error("provider exploded"); }));
}

TEST_F(AccountTest, SwitchesFollowTheSettingsAndTheDebugPanelStaysOff) {
    auto* settings = Open<UISetting>(UISetting::Key);
    ASSERT_NE(settings, nullptr);
    // Builds the path of one state picture, for example "Panel/list/sound/switch/root/open". Shown
    // also answers false for a path that does not exist, so a false result means something only
    // beside a true one for the same switch.
    auto shows = [&](const char* sw, const char* state) { return Shown(UISetting::Key, std::string("Panel/list/") + sw + "/switch/root/" + state); };
    EXPECT_TRUE(user->soundOpen());
    EXPECT_TRUE(shows("sound", "open"));
    settings->sound->onClick.Invoke();
    EXPECT_FALSE(user->soundOpen());
    EXPECT_TRUE(shows("sound", "close"));
    EXPECT_FALSE(shows("sound", "open"));
    // The build's debug constant keeps the gold buttons hidden and idle.
    EXPECT_FALSE(settings->go_gm->activeSelf());
    // The balance is compared with itself, so the check does not depend on what a new player
    // starts with.
    const int gold = user->GetMoneyNum(2);
    settings->OnAddMoney2BtnClick10();
    settings->OnAddMoney2BtnClick100();
    EXPECT_EQ(user->GetMoneyNum(2), gold);
    // Hidden: the switch handlers go with it.
    settings->gameObject()->SetActive(false);
    EXPECT_EQ(settings->sound->onClick.listenerCount(), 0);
}

TEST_F(AccountTest, RestoringPurchasesWaitsForTheStore) {
    CorvaneBrume::SetIAPEnabled(true);
    auto* settings = Open<UISetting>(UISetting::Key);
    settings->OnRestorePurchases();
    Frames(1);
    // One frame may leave the overlay still loading instead of open, so either state counts as
    // waiting.
    EXPECT_TRUE(IsOpen(UIWaiting::Key) || ui->isLoading[UIWaiting::Key]);
    Frames(6);
    EXPECT_FALSE(IsOpen(UIWaiting::Key));
    EXPECT_EQ(Tip(ui), "Purchases restored.");
}

TEST_F(AccountTest, TheLanguageListMarksTheCurrentOneAndSwitches) {
    Open<UILanguage>(UILanguage::Key);
    EXPECT_TRUE(Shown(UILanguage::Key, "Panel/list/btn_en/root/selected"));
    EXPECT_FALSE(Shown(UILanguage::Key, "Panel/list/btn_fr/root/selected"));
    // English is already the current language; choosing it again still closes the list and shows
    // the tip.
    dynamic_cast<UILanguage*>(ui->GetUI(UILanguage::Key))->OnLanguageChange(LanguageType::English);
    Frames(3);
    EXPECT_FALSE(IsOpen(UILanguage::Key));
    EXPECT_EQ(Tip(ui), "Language changed to English");
}

// The settings screen stays open under the language list: its own texts follow the switch made
// from it, the e-mail binding's hints among them.
TEST_F(AccountTest, ALanguageSwitchReachesTheSettingsBehindTheList) {
    auto* settings = Open<UISetting>(UISetting::Key);
    // Looks the placeholder up afresh on each call, so the same lambda reads the text before and
    // after the switch. A missing field or placeholder gives "<no hint>".
    auto hint = [settings] {
        auto* field = settings->input_password.Get();
        auto* text = field ? dynamic_cast<engine::Text*>(field->placeholder.Get()) : nullptr;
        return text ? text->shownText() : std::string("<no hint>");
    };
    Frames(2);
    EXPECT_EQ(hint(), "Password");
    Open<UILanguage>(UILanguage::Key);
    dynamic_cast<UILanguage*>(ui->GetUI(UILanguage::Key))->OnLanguageChange(LanguageType::French);
    Frames(3);
    EXPECT_EQ(hint(), "Mot de passe");
    EXPECT_EQ(Tip(ui), "Langue : Français");
    // The fixture starts in English, so the test puts that language back before it ends.
    LocalizationManager::Instance()->SwitchLanguage(LanguageType::English);
}

// ---- with the game's own server layer, offline ----

// The platform's sign-in types for one test (the desktop offers e-mail alone by default).
class LoginTypes {
public:
    // The last argument makes setenv replace a value that is already set.
    explicit LoginTypes(const char* types) { ::setenv(SignInSettings::LoginTypesVariable, types, 1); }
    // Removes the variable outright; a value it held before the test is not brought back.
    ~LoginTypes() { ::unsetenv(SignInSettings::LoginTypesVariable); }
};

TEST(AccountRoad, FailedSignInKeepsTheLoginScreenWithATipAndAWayOn) {
    // Declared before the game so that the variable is set for the whole launch. Locals are
    // destroyed in reverse order, so the game is also torn down before the variable goes.
    const LoginTypes types("Email,Google");
    GameDriver game;
    // Gives the launch at most 2000 frames, about 33 s of game time at 1/60 s each.
    ASSERT_TRUE(game.RunUntilOpen("UIMain"));
    game.UI()->OpenUI(UILogin::Key, {});
    game.Frames(3);
    auto* login = dynamic_cast<UILogin*>(game.UI()->GetUI(UILogin::Key));
    ASSERT_NE(login, nullptr);
    // Google and e-mail are offered here; Apple is not.
    EXPECT_FALSE(login->go_apple->activeSelf());
    EXPECT_TRUE(login->go_google->activeSelf());
    EXPECT_TRUE(login->go_email->activeSelf());
    login->OnLoginBtnClick(1);  // Google has no sign-in on this platform: it fails
    game.Frames(10);
    EXPECT_FALSE(game.Open(UIWaiting::Key));
    EXPECT_TRUE(game.Open(UILogin::Key));
    // A failed sign-in must not move on to loading, which would take the player off the login
    // screen.
    EXPECT_FALSE(game.Open("UILoading"));
    EXPECT_EQ(Tip(game.UI()), "Sign-in failed. Try again, or play without signing in.");
}

TEST(AccountRoad, SettingsOfferTheBindingsAndAFailedDeletionSaysSo) {
    const LoginTypes types("Email,Google");
    GameDriver game;
    ASSERT_TRUE(game.RunUntilOpen("UIMain"));
    game.UI()->OpenUI(UISetting::Key, {});
    game.Frames(3);
    auto* settings = dynamic_cast<UISetting*>(game.UI()->GetUI(UISetting::Key));
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->go_bindApple->activeSelf());
    EXPECT_TRUE(settings->go_bindGoogle->activeSelf());
    EXPECT_TRUE(settings->go_bindEmail->activeSelf());
    EXPECT_EQ(settings->txt_bindGoogle->shownText(), "Link Google");
    EXPECT_EQ(settings->txt_bindEmail->shownText(), "Link E-mail");
    EXPECT_FALSE(settings->go_logout->activeSelf());
    EXPECT_FALSE(settings->go_del->activeSelf());
    // Offline, the deletion cannot reach the server: a tip, and the settings stay.
    settings->OnDeleteBtnClick();
    game.Frames(3);
    auto* box = dynamic_cast<UIMessageBox*>(game.UI()->GetUI(UIMessageBox::Key));
    ASSERT_NE(box, nullptr);
    // The delete handler, called directly because its button is hidden here, first raises a
    // question box; the deletion is attempted once Yes is given.
    box->OnClickYes();
    game.Frames(5);
    EXPECT_TRUE(game.Open(UISetting::Key));
    EXPECT_TRUE(game.Open("UIMain"));
    EXPECT_EQ(Tip(game.UI()), "The account could not be deleted. Please try again later.");
}

}  // namespace
