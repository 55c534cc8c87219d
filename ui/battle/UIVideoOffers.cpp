/*
 * Offers the player three rewards in exchange for a video. The popups share one frame, fill
 * themselves from their parameters or the user data, and can announce their video placement ahead
 * of the tap. A tap hands a callback to a replaceable show function, and the callback carries on
 * once the video is over. By then the popup may be gone, so the callback captures what it needs or
 * looks it up again.
 */
#include "ui/battle/UIVideoOffers.h"

#include "core/EventManager.h"
#include "core/UIGray.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/UIBuilder.h"
#include "player/UserData.h"
#include "ui/common/UISpriteLoader.h"
#include "ui/home/HomeUtils.h"
#include "ui/home/TutorialSteps.h"

namespace {

// Gives an empty string when the parameter is missing. The text is copied out because the pointer
// may refer to the local storage, which ends with this call.
std::string TextArg(const ParamArray& param, size_t index) {
    std::string storage;
    const std::string* text = TextParamAt(param, index, storage);
    return text ? *text : std::string();
}

// A missing action becomes an empty function, so callers test it before running it.
std::function<void()> ActionArg(const ParamArray& param, size_t index) {
    const auto* action = ParamAt<std::function<void()>>(param, index);
    return action ? *action : std::function<void()>{};
}

// Callers hang their content on the returned panel, not on the root, so that it sits inside the
// frame.
engine::UINode Popup(engine::UINode root, UIBase* screen, float height) {
    screen->layer = 2;
    Home::Backdrop(root);
    engine::UINode panel = root.Panel("Panel", {40, 48, 70, 250}).Size(900, height);
    Home::CloseButton(panel, screen);
    return panel;
}

}  // namespace

void RewardVideos::PreLoadVideoReward(RewardVideoType type) {
    if (preLoad) preLoad(type);
}

// Without an installed show function the callback is dropped, not called with false, so the popup
// that asked stays open.
void RewardVideos::ShowRewardVideo(std::function<void(bool)> callback, RewardVideoType type) {
    if (!show) {
        engine::Log::Warning("RewardVideos: no video service; placement " + std::to_string(static_cast<int>(type)));
        return;
    }
    show(std::move(callback), type);
}

// ---- UIMonthCard ----

void UIMonthCard::UpdateData(const ParamArray&) {
    // Later updates are ignored. A second pass, after this screen has paused the game, could find
    // time stopped, set isRun to false and so lose the resume in OnDestroy.
    if (opened_) return;
    opened_ = true;
    // Remembers whether time was running, so that a game already paused by something else is not
    // resumed when this popup goes.
    isRun = engine::Time::timeScale() > 0;
    if (isRun) TutorialBattle::PauseGame();
    PlaySound("ui_tips");
    if (auto* item = vipCardItem.Get()) item->Init();
    Home::SetText(txt_trialTime, Utils::FormatLanguage("Shiyong2", Constants::TrialSpeedUpTime));
    const UserData* user = Home::User();
    // With no trials left the button turns gray, the video icon is hidden, the remaining-time text
    // is shown and no video is announced. A missing user counts as none left.
    const bool none = !user || user->battleSpeedRemainCount() <= 0;
    Utils::UpdateGray(btn_battleSpeedTrial.Get(), none);
    Home::SetActive(go_lock, !none);
    if (auto* t = txt_time.Get()) t->gameObject()->SetActive(none);
    if (!none) RewardVideos::PreLoadVideoReward(RewardVideoType::BattleSpeed);
}

void UIMonthCard::Update() {
    auto* time = go_time.Get();
    if (!time || !time->activeInHierarchy()) return;
    if (const UserData* user = Home::User()) Home::SetText(txt_time, user->GetRemainingTimeFormatted());
}

void UIMonthCard::OnBattleSpeedTrialClick() {
    const UserData* user = Home::User();
    // Checked before the video starts, so that nobody watches one for a trial that is used up.
    if (!user || user->battleSpeedRemainCount() <= 0) {
        engine::Log::Info("remain count <= 0");
        return;
    }
    engine::Handle<UIMonthCard> self(this);
    RewardVideos::ShowRewardVideo(
        [self](bool success) {
            // The user is looked up again because this runs later. A failed video leaves the
            // count, the speed and the popup as they are.
            UserData* u = Home::User();
            if (!success || !u) return;
            Home::PlaySound("ui_reroll");
            u->battleSpeedRemainCount(u->battleSpeedRemainCount() - 1);
            u->AddBattleSpeedTrial();
            // Sent after the trial is recorded, so a listener that reads the user data finds it
            // there. With 3 trials before the video, the count is 2 by now. The popup is needed
            // just for the closing below, so the grant does not depend on it.
            if (auto* events = Home::Events()) events->EmitOnBattleSpeedChanged(TrialSpeed);
            if (auto* s = self.Get()) s->Close();
        },
        RewardVideoType::BattleSpeed);
}

void UIMonthCard::OnDestroy() {
    if (isRun) TutorialBattle::ResumeGame();
}

engine::GameObject* UIMonthCard::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    auto* screen = root.go()->AddComponent<UIMonthCard>();
    engine::UINode panel = Popup(root, screen, 1200);
    engine::UINode cards = panel.Column("card", 0).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -120).Size(-60, 540);
    cards.ControlChildSize(true, true).ExpandChildren(true, false);
    screen->vipCardItem = engine::Handle<UIVipCardItem>(UIVipCardItem::Build(cards, PrivilegeCardType::Month));
    engine::Handle<UIMonthCard> self(screen);
    engine::UINode trial = Home::Button(panel, "btn_battleSpeedTrial", "", {70, 150, 200, 255})
                               .Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 120).Size(520, 140);
    trial.OnClick([self] {
        if (auto* s = self.Get()) s->OnBattleSpeedTrialClick();
    });
    screen->btn_battleSpeedTrial = engine::Handle<engine::Button>(trial.Get<engine::Button>());
    screen->txt_trialTime = engine::Handle<engine::Text>(trial.Child("Label").Get<engine::Text>());
    engine::UINode lock = trial.Image("go_lock", "Assets/Texture/UI/video.png").Anchors({0, 0.5f}, {0, 0.5f}).Pos(50, 0).Size(70, 70);
    // The icon lies on the button; closed to raycasts, it lets taps through to it.
    lock.RaycastTarget(false);
    screen->go_lock = engine::Handle<engine::GameObject>(lock.go());
    engine::UINode time = panel.Empty("go_time").Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 40).Size(520, 60);
    engine::UINode text = time.Text("txt_time", "", 30).Stretch().Align(engine::TextAnchor::MiddleCenter);
    screen->txt_time = engine::Handle<engine::Text>(text.Get<engine::Text>());
    screen->go_time = engine::Handle<engine::GameObject>(time.go());
    return root.go();
}

// ---- UIExchangeCoinVideo ----

void UIExchangeCoinVideo::OnEnable() {
    PlaySound("ui_tips");
    // The placement is fixed for this popup, so it can be announced without waiting for
    // UpdateData.
    RewardVideos::PreLoadVideoReward(RewardVideoType::GiftReroll);
}

void UIExchangeCoinVideo::UpdateData(const ParamArray& param) {
    Home::SetText(txt_content, TextArg(param, 0));
    Home::SetText(txt_residue, TextArg(param, 1));
    onSure = ActionArg(param, 2);
}

void UIExchangeCoinVideo::OnClickSure() {
    engine::Handle<UIExchangeCoinVideo> self(this);
    // The action is copied into the callback, so it can still run if the popup is destroyed before
    // the video ends.
    auto action = onSure;
    RewardVideos::ShowRewardVideo(
        [self, action](bool) {
            if (action) action();
            if (auto* s = self.Get()) s->Close();
        },
        RewardVideoType::GiftReroll);
}

engine::GameObject* UIExchangeCoinVideo::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    // Held inactive until the handles are set, so that OnEnable runs on a finished popup.
    root.Active(false);
    auto* screen = root.go()->AddComponent<UIExchangeCoinVideo>();
    engine::UINode panel = Popup(root, screen, 700);
    engine::UINode content = panel.Text("txt_content", "", 38).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -140).Size(-80, 200);
    content.Align(engine::TextAnchor::MiddleCenter).Wrap(true);
    screen->txt_content = engine::Handle<engine::Text>(content.Get<engine::Text>());
    engine::UINode residue = panel.Text("txt_residue", "", 30).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -350).Size(-80, 60);
    residue.Align(engine::TextAnchor::MiddleCenter);
    screen->txt_residue = engine::Handle<engine::Text>(residue.Get<engine::Text>());
    engine::Handle<UIExchangeCoinVideo> self(screen);
    Home::Button(panel, "btn_sure", "UIGameResult5", {70, 170, 90, 255}).Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 60).Size(420, 130)
        .OnClick([self] {
            if (auto* s = self.Get()) s->OnClickSure();
        });
    root.Active(true);
    return root.go();
}

// ---- UIPropVideo ----

void UIPropVideo::UpdateData(const ParamArray& param) {
    Home::SetText(txt_content, TextArg(param, 0));
    const auto* facility = ParamAt<bool>(param, 1);
    // True picks the facility placement; false or a missing flag picks the cell one. This has to
    // come before the preload, and OnClickGet uses the same field, so the announced and the shown
    // placement agree.
    rvtype = facility && *facility ? RewardVideoType::BattleAdvancedFacility : RewardVideoType::BattleAdvancedCell;
    RewardVideos::PreLoadVideoReward(rvtype);
    const std::string icon = TextArg(param, 2);
    // An empty address leaves the image as it is.
    if (!icon.empty()) UISpriteLoader::Load(img_icon.Get(), icon, true);
    onGet = ActionArg(param, 3);
}

void UIPropVideo::OnClickGet() {
    engine::Handle<UIPropVideo> self(this);
    // A copy, since another UpdateData could replace onGet while the video plays, or the popup
    // could be gone.
    auto action = onGet;
    RewardVideos::ShowRewardVideo(
        [self, action](bool) {
            if (action) action();
            if (auto* s = self.Get()) s->Close();
        },
        rvtype);
}

engine::GameObject* UIPropVideo::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    auto* screen = root.go()->AddComponent<UIPropVideo>();
    engine::UINode panel = Popup(root, screen, 800);
    engine::UINode icon = panel.Image("img_icon").Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, -130).Size(200, 200);
    icon.RaycastTarget(false);
    screen->img_icon = engine::Handle<engine::UIImage>(icon.Get<engine::UIImage>());
    engine::UINode content = panel.Text("txt_content", "", 36).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -360).Size(-80, 160);
    content.Align(engine::TextAnchor::MiddleCenter).Wrap(true);
    screen->txt_content = engine::Handle<engine::Text>(content.Get<engine::Text>());
    engine::Handle<UIPropVideo> self(screen);
    Home::Button(panel, "btn_get", "UIGameResult5", {70, 170, 90, 255}).Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 60).Size(420, 130)
        .OnClick([self] {
            if (auto* s = self.Get()) s->OnClickGet();
        });
    return root.go();
}
