/*
 * Builds the revive screen and runs its offer until the battle is either revived or lost. The
 * buttons don't revive or give up themselves: they apply battle commands, and the handlers
 * registered in UpdateData answer them. UpdateData also takes the pause and starts the countdown,
 * which ends in the same GiveUp as the exit button. OnDisable hands back the commands and the
 * pause, so both last no longer than the screen is enabled.
 */
#include "ui/battle/UIReborn.h"

#include "battle/PauseHolders.h"
#include "battle/ReviveRules.h"
#include "config/ConfigManager.h"
#include "core/UtilsText.h"
#include "engine/Tween.h"
#include "engine/ui/UIBuilder.h"
#include "player/UserData.h"
#include "sdk/SDKManager.h"
#include "ui/battle/ScreenCommands.h"
#include "ui/home/HomeUtils.h"

namespace {
// The longest countdown the offer shows; a longer one waits for the player.
constexpr int kShownCountdown = 99;
}  // namespace

engine::GameObject* UIReborn::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    root.Active(false);
    auto* screen = root.go()->AddComponent<UIReborn>();
    screen->layer = 2;
    engine::Handle<UIReborn> self(screen);
    auto on = [self](void (UIReborn::*fn)()) { return engine::Call(self, fn); };
    Home::Backdrop(root);
    engine::UINode panel = root.Panel("Panel", {40, 30, 50, 250}).Size(860, 900).Sprite("Assets/Texture/UI/Common/box.png").Sliced();
    panel.Text("title", "", 60).Key("UIReborn1").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -40).Size(0, 90)
        .Align(engine::TextAnchor::MiddleCenter).Preset("Outline");
    panel.Text("desc", "", 40).Key("UIReborn5").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -150).Size(0, 70)
        .Align(engine::TextAnchor::MiddleCenter);
    screen->txt_remainTime = engine::Handle<engine::Text>(
        panel.Text("txt_remainTime", "", 90).Pos(0, 100).Size(400, 140).Align(engine::TextAnchor::MiddleCenter).Preset("Outline").Get<engine::Text>());
    // Both revive buttons stand in the same spot, at (0, -140). UpdateData shows one and hides the
    // other, so they never cover each other during an offer.
    engine::UINode video = panel.Empty("gem_rv").Pos(0, -140).Size(600, 130);
    Home::Button(video, "btn_reborn", "UIReborn2", {60, 160, 80, 255}).Size(520, 120).OnClick(on(&UIReborn::OnRebornBtnClick));
    screen->gem_rv = video.go()->handle();
    engine::UINode gem = panel.Empty("go_gem").Pos(0, -140).Size(600, 130);
    engine::UINode gemBtn = Home::Button(gem, "btn_gemReborn", "UIReborn3", {150, 60, 200, 255}).Size(520, 120);
    gemBtn.OnClick(on(&UIReborn::OnGemRebornBtnClick));
    gemBtn.Child("Label").Pos(-60, 0);
    gemBtn.Image("gem", "Assets/Texture/Icon/Money/6.png").Pos(110, 0).Size(60, 60).RaycastTarget(false);
    screen->txt_gemRebornNum = engine::Handle<engine::Text>(gemBtn.Text("txt_gemRebornNum", "", 40).Pos(190, 0).Size(120, 60).RaycastTarget(false).Get<engine::Text>());
    screen->go_gem = gem.go()->handle();
    Home::Button(panel, "btn_exit", "UIReborn4", {120, 80, 80, 255}).Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 60).Size(400, 110)
        .OnClick(on(&UIReborn::OnExitClick));
    root.Active(true);
    return root.go();
}

void UIReborn::UpdateData(const ParamArray& param) {
    const bool* gem = ParamAt<bool>(param, 0);
    // A missing flag counts as false, which makes this a video offer.
    const bool showGem = gem && *gem;
    remianTime = Constants::StageRebornRemainTime;
    PauseHolders::Hold(Key);
    HoldScreenCommand(*this, battle::CommandKind::Revive, nullptr, &UIReborn::ReviveByVideo);
    // The gem revive is the one command here with a check. ReviveForGems pays and dereferences the
    // user without testing either, so the two must stay registered as a pair.
    HoldScreenCommand(*this, battle::CommandKind::ReviveGems, &UIReborn::CheckGems, &UIReborn::ReviveForGems);
    HoldScreenCommand(*this, battle::CommandKind::DeclineRevive, nullptr, &UIReborn::Decline);
    if (!showGem) SDKManager::PreLoadVideoReward(RewardVideoType::StageReborn);
    Home::SetActive(go_gem, showGem);
    Home::SetActive(gem_rv, !showGem);
    Home::SetText(txt_gemRebornNum, std::to_string(Constants::RebornGemCount));
    // A countdown of 9999 seconds is an offer that waits for the player: it shows no number and
    // runs no clock. A real countdown shows its seconds and gives up at 0.
    const bool counts = remianTime <= kShownCountdown;
    if (auto* t = txt_remainTime.Get()) t->gameObject()->SetActive(counts);
    if (counts) CoolDown();
}

// One step of the countdown: it shows the seconds and calls itself again a second later with one
// less. Starting from 3 it shows 3, 2 and 1, and the step that finds 0 gives up without showing
// it.
void UIReborn::CoolDown() {
    if (remianTime <= 0) {
        GiveUp();
        return;
    }
    Home::SetText(txt_remainTime, std::to_string(remianTime));
    if (auto* t = txt_remainTime.Get())
        engine::Tweens::PunchScale(t->transform(), {0.5f, 0.5f, 0.5f}, 1, 0, 0.2f).SetUnscaled().SetTarget(t);
    engine::Handle<UIReborn> self(this);
    // The delay runs on unscaled time because the screen itself holds the battle's pause; on
    // scaled time the countdown would stand still with it. The handle covers a screen destroyed
    // before the second is over.
    engine::Tweens::Delay(1, [self] {
        if (auto* s = self.Get()) {
            s->remianTime -= 1;
            s->CoolDown();
        }
    }).SetUnscaled().SetTarget(this);
}

void UIReborn::OnDisable() {
    battle::ReleaseCommands(this);
    PauseHolders::Release(Key);
}

// The shared end of the video path and the gem path; any gems have been paid before it is called.
void UIReborn::Revive() {
    Close();
    ReviveRules::Revive();
}

void UIReborn::OnRebornBtnClick() { battle::Apply(battle::BattleCommand::Of(battle::CommandKind::Revive)); }

void UIReborn::ReviveByVideo(const battle::BattleCommand&) {
    // The video can outlast the screen. The callback then finds an empty handle and revives
    // nothing.
    engine::Handle<UIReborn> self(this);
    SDKManager::ShowRewardVideo(
        [self](bool) {
            if (auto* s = self.Get()) s->Revive();
        },
        RewardVideoType::StageReborn);
}

void UIReborn::OnGemRebornBtnClick() {
    // Only a lack of gems gets an answer, a tip naming the currency; success and any other refusal
    // end here silently.
    if (battle::Apply(battle::BattleCommand::Of(battle::CommandKind::ReviveGems)).why != battle::Refusal::NoGems)
        return;
    const ConfigManager* config = Home::Config();
    Home::OpenUI("UITip", {Utils::FormatLanguage("UITipScript5", config ? config->GetMoneyName(6) : std::string())});
}

battle::Refusal UIReborn::CheckGems(const battle::BattleCommand&) const { return ReviveRules::CheckGems(Home::User()); }

void UIReborn::ReviveForGems(const battle::BattleCommand&) {
    // The payment comes first, since Revive closes the screen and sets the battle going again.
    ReviveRules::PayGems(*Home::User());
    Revive();
}

void UIReborn::OnExitClick() { battle::Apply(battle::BattleCommand::Of(battle::CommandKind::DeclineRevive)); }

void UIReborn::Decline(const battle::BattleCommand&) { GiveUp(); }

void UIReborn::GiveUp() {
    // The battle is over: time stays stopped until the result takes the pause.
    PauseHolders::Release(Key);
    Close();
    ReviveRules::Lose();
}
