/*
 * Shows the outcome of a battle, pays its rewards and leaves the battle. UpdateData takes the
 * arguments and runs Show once, which settles the result, chooses the win or loss view and, after
 * a short delay, has ShowRewards fill the reward cells. The player then leaves through OK,
 * possibly after an ad, or through the reward video that doubles the payment. Both ways share the
 * flag isGet, so the rewards kept in the member are paid by whichever finishes first. Since the
 * screen holds the pause, its animations run on unscaled time.
 */
#include "ui/battle/UIGameResult.h"

#include "battle/BattleResult.h"
#include "battle/BattleRoot.h"
#include "battle/PauseHolders.h"
#include "battle/board/GameData.h"
#include "config/ConfigManager.h"
#include "core/GameLanuch.h"
#include "core/LocalizationManager.h"
#include "core/UtilsText.h"
#include "engine/ObjectCopy.h"
#include "engine/Tween.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "player/ServerRecords.h"
#include "player/UserData.h"
#include "sdk/SDKManager.h"
#include "ui/GameRoot.h"
#include "ui/common/UIRewardItem.h"
#include "ui/home/HomeUtils.h"

engine::GameObject* UIGameResult::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    // Inactive while it is being built, so that the component wakes with its handles already set.
    root.Active(false);
    auto* screen = root.go()->AddComponent<UIGameResult>();
    screen->layer = 2;
    engine::Handle<UIGameResult> self(screen);
    Home::Backdrop(root, {0, 0, 0, 200});
    engine::UINode panel = root.Panel("Panel", {40, 40, 60, 250}).Size(900, 1100).Sprite("Assets/Texture/UI/Common/box.png").Sliced();
    // A won battle: the crown over the panel and the word; a lost one: the banner of its language.
    engine::UINode win = panel.Text("winObj", "", 90).Key("UIGameResult1").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -90).Size(0, 130);
    win.Align(engine::TextAnchor::MiddleCenter).Preset("Outline").Color({255, 220, 90, 255});
    win.Image("crown", "Assets/Texture/Game/king.png").Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 0.5f}).Pos(0, 70).Size(200, 200).RaycastTarget(false);
    screen->winObj = win.go()->handle();
    engine::UINode lose = panel.Empty("loseObj").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -30).Size(0, 190);
    lose.Text("title", "", 90).Key("UIGameResult2").Stretch().Align(engine::TextAnchor::MiddleCenter).Preset("Outline").Color({230, 90, 90, 255});
    // The 10 by 10 size is only provisional: Show gives the image its real size once the sprite
    // for the player's language is known, and keeps it hidden if there is none.
    engine::UINode fail = lose.Image("img_gameFail").Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).Size(10, 10).RaycastTarget(false);
    fail.Active(false);
    screen->img_gameFail = engine::Handle<engine::UIImage>(fail.Get<engine::UIImage>());
    screen->loseObj = lose.go()->handle();
    engine::UINode waveBack = panel.Panel("waveBack", {20, 20, 34, 220}).Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, -240).Size(520, 90).Sprite("Assets/Texture/UI/Common/panel_dark.png").Sliced();
    waveBack.RaycastTarget(false);
    engine::UINode wave = waveBack.Text("waveTxt", "", 50).Stretch().Preset("Outline");
    wave.Align(engine::TextAnchor::MiddleCenter);
    screen->waveTxt = engine::Handle<engine::Text>(wave.Get<engine::Text>());
    engine::UINode area = panel.Empty("rewardParent").Anchors({0, 0.5f}, {1, 0.5f}).Pos(0, 0).Size(-80, 440);
    area.Text("title", "", 40).Key("UIGameResult4").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, 60).Align(engine::TextAnchor::MiddleCenter).Preset("Outline").Color({255, 220, 90, 255});
    area.Panel("inset", {20, 20, 34, 200}).Stretch(0, 0, 0, 70).Sprite("Assets/Texture/UI/Common/panel_dark.png").Sliced().RaycastTarget(false);
    engine::UINode grid = area.Grid("rewardItems", {180, 200}, {20, 10}, 4).Stretch(0, 0, 0, 90);
    grid.ChildAlignment(engine::TextAnchor::UpperCenter);
    screen->rewardParent = area.go()->handle();
    // This one cell is both the first reward's place and the template that ShowRewards copies for
    // the others.
    UIRewardItem* cell = UIRewardItem::Build(grid, "item0");
    screen->rewardTemplate = cell->gameObject()->handle();
    engine::UINode buttons = panel.Empty("Buttons").Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 60).Size(800, 200);
    engine::UINode ok = Home::Button(buttons, "btn_ok", "UIGameResult5", {60, 160, 80, 255}).Pos(-200, 0).Size(340, 120);
    ok.OnClick([self] {
        if (auto* s = self.Get()) s->OnOkClick();
    });
    engine::UINode twice = Home::Button(buttons, "go_double", "UIGameResult6", {200, 140, 50, 255}).Pos(200, 0).Size(340, 120);
    twice.OnClick([self] {
        if (auto* s = self.Get()) s->OnDoubleClick();
    });
    twice.Child("Label").Pos(0, 15);
    screen->txt_doubleNum = engine::Handle<engine::Text>(twice.Text("txt_doubleNum", "", 26).Pos(0, -35).Size(320, 34).RaycastTarget(false).Get<engine::Text>());
    screen->go_double = twice.go()->handle();
    root.Active(true);
    return root.go();
}

bool UIGameResult::Won() { return BattleResult::Won(BattleRoot::Current()); }

void UIGameResult::UpdateData(const ParamArray& param) {
    // When the argument is absent, isForceQuit keeps its value.
    if (const bool* quit = ParamAt<bool>(param, 0)) isForceQuit = *quit;
    isGet = false;
    // Show counts the task, saves the record and advances the player's progress, none of which may
    // happen twice for one battle. A repeated call therefore only updates the arguments.
    if (!shown_) Show();
}

// The show step, once the arguments are in (the opening call comes after creation).
void UIGameResult::Show() {
    shown_ = true;
    BattleRoot& battle = BattleRoot::Current();
    battle.Snapshot().Delete();
    PauseHolders::Hold(Key);
    UserData* user = Home::User();
    const bool won = Won();
    if (won && user) user->DoneTaskType(TaskType::PlayLevel, 1);
    const bool offer = BattleResult::OffersDouble(battle, user);
    Home::SetActive(go_double, offer);
    // Alone, the OK button takes the middle.
    if (engine::GameObject* buttons = go_double ? go_double->transform()->parent()->gameObject() : nullptr)
        if (auto* ok = buttons->FindChild("btn_ok"))
            if (auto* rect = ok->GetComponent<engine::RectTransform>())
                rect->SetAnchoredPosition({offer ? -200.0f : 0.0f, 0});
    if (offer) SDKManager::PreLoadVideoReward(RewardVideoType::StageDoubleReward);
    Home::SetText(txt_doubleNum, Utils::FormatLanguage("UIGameResult7", user ? user->stageRewardDoubleCount() : 0,
                                                       Constants::StageRewardDoubleCount));
    if (user) user->SaveRecord<ServerStageData>();
    // The view.
    Home::SetActive(winObj, won);
    Home::SetActive(loseObj, !won);
    // Builds the pair for the wave text: 7 waves cleared of 20 read as 7/20. The win and loss
    // views both use it.
    const std::string cleared =
        std::to_string(BattleResult::WavesCleared(battle)) + "/" + std::to_string(BattleResult::MaxWave(battle));
    if (won) {
        Home::SetText(waveTxt, Utils::FormatLanguage("UIGameResult3", cleared));
        PlaySound("ui_gameWin");
        // Progress moves on when the victory is shown, not when the reward is collected. It comes
        // after OffersDouble, which has looked at the user before this change.
        if (user) BattleResult::AdvanceProgress(battle, *user);
    } else {
        if (auto* img = img_gameFail.Get(); img && LocalizationManager::Instance()) {
            img->SetSpriteKey(LocalizationManager::Instance()->GetLocalizationSpritePath(
                "Assets/Texture/Localization/GameFail/game_fail-{0}.png"));
            // The banner says it in the player's language; the plain word stays for a language without one.
            const bool banner = img->sprite() && !img->sprite()->placeholder();
            if (banner) {
                // The native size has to be set first, as it supplies the proportions. The picture
                // is then scaled to a width of 600: a 1200 by 400 sprite gives a factor of 0.5 and
                // ends at 600 by 200. The width test above avoids dividing by zero.
                img->SetNativeSize();
                if (auto* rect = img->GetComponent<engine::RectTransform>(); rect && rect->sizeDelta().x > 0) {
                    const float k = 600.0f / rect->sizeDelta().x;
                    rect->SetSizeDelta({rect->sizeDelta().x * k, rect->sizeDelta().y * k});
                }
            }
            img->gameObject()->SetActive(banner);
            // Banner and plain title exclude each other, so the defeat is announced exactly once.
            if (engine::GameObject* title = loseObj ? loseObj->FindChild("title") : nullptr) title->SetActive(!banner);
        }
        Home::SetText(waveTxt, Utils::FormatLanguage("UIGameResult3", cleared));
        PlaySound("ui_gameDefeat");
    }
    engine::Handle<UIGameResult> self(this);
    // The delay ignores the time scale, because the pause held above could otherwise keep it from
    // ending. The handle covers the case that the screen is gone before the 0.4 seconds are over.
    engine::Tweens::Delay(0.4f, [self] {
        if (auto* s = self.Get()) s->ShowRewards();
    }).SetUnscaled().SetTarget(this);
}

void UIGameResult::ShowRewards() {
    BattleRoot& battle = BattleRoot::Current();
    GameRoot* root = GameRoot::Instance();
    // The result is kept in the member, and Pay later works from it, so what is paid starts from
    // the same rewards as the cells display.
    rewards =
        BattleResult::Rewards(battle, root ? root->userData.get() : nullptr, Home::Config(), trailTheme, trailDiff);
    engine::GameObject* first = rewardTemplate.Get();
    engine::GameObject* parent = first ? first->transform()->parent()->gameObject() : nullptr;
    // The children are copied into a list first, because Instantiate below adds to the same parent
    // and would change the collection during the loop.
    std::vector<engine::GameObject*> cells;
    if (parent)
        for (engine::GameObject* child : parent->children()) cells.push_back(child);
    std::size_t i = 0;
    for (const auto& [id, amount] : rewards) {
        if (!parent) break;
        // Existing cells are used before new ones are made. With six rewards and only the template
        // present, five copies are added, named item1 to item5.
        if (i >= cells.size()) {
            engine::GameObject* copy = engine::Instantiate(first, parent);
            copy->SetName("item" + std::to_string(i));
            cells.push_back(copy);
        }
        engine::GameObject* cell = cells[i];
        cell->SetActive(true);
        if (auto* item = cell->GetComponent<UIRewardItem>()) item->Show(id, amount);
        // Each cell starts at size zero and pops up in turn, 0.2 seconds apart after an initial
        // 0.5: the third one, with i at 2, begins after 0.9 seconds.
        cell->transform()->SetLocalScale({0, 0, 0});
        engine::Tweens::Scale(cell->transform(), 1.0f, 0.2f).SetDelay(0.5f + 0.2f * static_cast<float>(i)).SetUnscaled().SetTarget(cell);
        ++i;
    }
    // Cells beyond the number of rewards are hidden. With no rewards that includes the template,
    // and the whole area with its title goes too.
    for (; i < cells.size(); ++i) cells[i]->SetActive(false);
    Home::SetActive(rewardParent, !rewards.empty());
    rewardsShown = true;
}

void UIGameResult::OnOkClick() {
    // The ad's callback pays and leaves (once: GetRewards ignores a second call).
    engine::Handle<UIGameResult> self(this);
    // The ad's outcome is ignored, so the normal reward does not depend on it. rewardTimes is read
    // when the callback runs, not when the button is clicked.
    auto pay = [self](bool) {
        if (auto* s = self.Get()) s->GetRewards(s->rewardTimes);
    };
    if (isForceQuit && !SDKManager::CheckSkipInterstitial(InterstitialType::ForceExitGame))
        SDKManager::TriggerInterstitial(InterstitialType::ForceExitGame, pay);
    if (SDKManager::CheckSkipInterstitial(InterstitialType::EndGame))
        GetRewards(rewardTimes);
    else
        SDKManager::TriggerInterstitial(InterstitialType::EndGame, pay);
}

void UIGameResult::Pay(int32_t times, bool byVideo) {
    UserData* user = Home::User();
    const ConfigManager* config = Home::Config();
    // Without user data or config nothing is paid, yet the callers still go on to Leave, so the
    // player is not stuck on this screen.
    if (!user || !config) return;
    // A payment by video goes through PayDoubled and does not read times; otherwise times is
    // handed on to Pay. Either way the gold returned is added to the running total in GameRoot.
    const int32_t gold =
        byVideo ? BattleResult::PayDoubled(rewards, *user, *config) : BattleResult::Pay(rewards, times, *user, *config);
    if (auto* root = GameRoot::Instance()) root->totalGold += gold;
}

void UIGameResult::Leave() {
    if (auto* root = GameRoot::Instance()) root->ExitGame();
    Home::CloseUI("Tutorial3_0");
    Close();
}

void UIGameResult::GetRewards(int32_t times) {
    if (isGet) return;
    // Set before paying, so a second tap or a late ad callback finds it set and returns at once.
    isGet = true;
    PlaySound("ui_reroll");
    Pay(times);
    Leave();
}

void UIGameResult::OnDoubleClick() {
    engine::Handle<UIGameResult> self(this);
    SDKManager::ShowRewardVideo(
        [self](bool) {
            auto* s = self.Get();
            // The video ends some time after the click. By then the screen may be gone or OK may
            // have paid already, and in both cases nothing more is given.
            if (!s || s->isGet) return;
            s->isGet = true;
            s->PlaySound("ui_reroll");
            s->Pay(2, true);
            s->Leave();
        },
        RewardVideoType::StageDoubleReward);
}
