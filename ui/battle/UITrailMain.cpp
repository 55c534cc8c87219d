/*
 * Runs the trail hub on two difficulty numbers, the player's current one and the one in view.
 * Opening the screen loads both, together with a red-dot list indexed by difficulty, and a refresh
 * then derives the stage, preview, rewards and buttons from the viewed number. Browsing changes
 * that number and refreshes again, so the cached wave ids, rewards and claim states belong to the
 * viewed difficulty. Claiming reads those caches, records the claim in the user data, pays the
 * money and redraws. Wave cells reach the claim through the event bus, which the screen listens to
 * while enabled.
 */
#include "ui/battle/UITrailMain.h"

#include "config/ConfigManager.h"
#include "core/EventManager.h"
#include "core/UtilsText.h"
#include "engine/Tween.h"
#include "engine/ui/UIBuilder.h"
#include "player/UserData.h"
#include "ui/GameRoot.h"
#include "ui/common/UICommonItem.h"
#include "ui/home/HomeUtils.h"

namespace {

// Without user data a difficulty counts as locked, so its win reward is neither claimable nor a
// cause for a red dot.
ERewardState WinState(int32_t diff) {
    UserData* user = Home::User();
    return user ? static_cast<ERewardState>(user->GetTrailDiffWinState(diff)) : ERewardState::Lock;
}

}  // namespace

// Builds the tree under an inactive root and activates it last, because OnEnable writes txtTime at
// once and needs the handles to be filled.
engine::GameObject* UITrailMain::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    root.Active(false);
    auto* screen = root.go()->AddComponent<UITrailMain>();
    screen->layer = 0;
    engine::Handle<UITrailMain> self(screen);
    auto on = [self](void (UITrailMain::*fn)()) { return engine::Call(self, fn); };
    root.Panel("Back", {28, 34, 52, 255}).Stretch();
    // With the anchors at x 0 and 1, a width of 0 means the full width of the parent. The height
    // is the font size plus 30, so size 60 gives a box 90 high.
    auto text = [&root](const std::string& name, int size, float y) {
        engine::UINode t = root.Text(name, "", size).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, y).Size(0, size + 30);
        t.Align(engine::TextAnchor::MiddleCenter).Preset("Outline");
        return engine::Handle<engine::Text>(t.Get<engine::Text>());
    };
    screen->txtDiff = text("txtDiff", 60, -120);
    screen->txtTime = text("txtTime", 36, -210);
    screen->imgTheme = engine::Handle<engine::UIImage>(root.Image("imgTheme").Pos(0, 380).Size(600, 400).RaycastTarget(false).Get<engine::UIImage>());
    engine::UINode left = Home::Button(root, "btnLeft", "", {70, 80, 110, 255}).Pos(-440, 380).Size(120, 160);
    left.Child("Label").SetText("<");
    left.OnClick(on(&UITrailMain::OnClickLeft));
    screen->btnLeft = left.go()->handle();
    screen->goRedLeft = left.Panel("goRedLeft", {230, 50, 50, 255}).Anchors({1, 1}, {1, 1}).Size(30, 30).RaycastTarget(false).go()->handle();
    engine::UINode right = Home::Button(root, "btnRight", "", {70, 80, 110, 255}).Pos(440, 380).Size(120, 160);
    right.Child("Label").SetText(">");
    right.OnClick(on(&UITrailMain::OnClickRight));
    screen->btnRight = right.go()->handle();
    screen->goRedRight = right.Panel("goRedRight", {230, 50, 50, 255}).Anchors({1, 1}, {1, 1}).Size(30, 30).RaycastTarget(false).go()->handle();
    engine::UINode win = root.Empty("win").Pos(0, 60).Size(900, 220);
    win.Text("label", "", 36).Key("UITrailMain1").Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f}).Size(360, 60).Align(engine::TextAnchor::MiddleLeft);
    UICommonItem* winItem = UICommonItem::Build(win, "goWinReward");
    engine::UIBuilder::Wrap(winItem->gameObject()).Pos(120, 0);
    screen->goWinReward = engine::Handle<UICommonItem>(winItem);
    engine::UINode claim = Home::Button(win, "goWinCanGet", "UITrailMain2", {230, 150, 40, 255}).Pos(340, 0).Size(200, 90);
    claim.OnClick(on(&UITrailMain::OnClickWinReward));
    screen->goWinCanGet = claim.go()->handle();
    screen->goWinGot = win.Text("goWinGot", "", 34).Key("UITrailMain5").Pos(340, 0).Size(200, 90).Align(engine::TextAnchor::MiddleCenter).go()->handle();
    engine::UINode waves = root.Row("waveRoot", 20).Pos(0, -220).Size(1000, 240);
    waves.ChildAlignment(engine::TextAnchor::MiddleCenter);
    screen->waveRoot = waves.go()->handle();
    screen->txtPlayTimes = text("txtPlayTimes", 40, -1420);
    engine::UINode bottom = root.Empty("Bottom").Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 80).Size(1040, 320);
    engine::UINode play = Home::Button(bottom, "btnPlay", "UIEdit2", {60, 160, 80, 255}).Pos(0, 80).Size(420, 140);
    play.OnClick(on(&UITrailMain::OnClickPlay));
    screen->btnPlay = engine::Handle<engine::Button>(play.Get<engine::Button>());
    Home::Button(bottom, "btnAdd", "UITrailMain6", {200, 140, 50, 255}).Pos(360, 80).Size(240, 110).OnClick(on(&UITrailMain::OnClickAddPlayTimes));
    Home::Button(bottom, "btnCard", "UITrailCard1", {120, 80, 160, 255}).Pos(-360, 80).Size(240, 110).OnClick(on(&UITrailMain::OnClickCard));
    Home::Button(bottom, "btnClose", "UIStandIn1", {180, 90, 60, 255}).Pos(-260, -70).Size(300, 100).OnClick(on(&UITrailMain::OnClickClose));
    Home::Button(bottom, "btnMessage", "UITrailMain7", {90, 90, 110, 255}).Pos(260, -70).Size(300, 100).OnClick(on(&UITrailMain::OnMessageBtnClick));
    root.Active(true);
    return root.go();
}

void UITrailMain::OnEnable() {
    RefreshTime();
    // The wave cells emit this event instead of calling the screen, so without the subscription a
    // tap on a claimable wave would do nothing.
    events_.Add(&EventManager::OnTrailClickReward, this, &UITrailMain::OnClickReward);
}

void UITrailMain::OnDisable() { events_.Clear(); }

void UITrailMain::RefreshTime() {
    const int64_t now = Home::Now();
    // The next local midnight, as the daily reset counts it.
    const int64_t day = 24 * 3600;
    // Integer division drops the started day: with now at 100000, 100000 / 86400 is 1, next is
    // 172800 and 72800 seconds remain. Exactly on a boundary the result is a full day, not zero.
    const int64_t next = (now / day + 1) * day;
    Home::SetText(txtTime, Utils::FormatTime(engine::TimeSpan::FromSeconds(static_cast<double>(next - now))));
    engine::Handle<UITrailMain> self(this);
    // Each run arms the next one a second later. The callback goes through the handle because the
    // screen can be destroyed during the wait, and then the chain ends.
    engine::Tweens::Delay(1, [self] {
        if (auto* s = self.Get()) s->RefreshTime();
    }).SetTarget(this);
}

// Starts the view on the current difficulty and works out the red dots before RefreshDiff, which
// reads them for the arrows.
void UITrailMain::UpdateData(const ParamArray&) {
    UserData* user = Home::User();
    const ConfigManager* config = Home::Config();
    if (!user || !config) return;
    theme = user->TrailTheme();
    viewDiff = curDiff = user->GetTrailDiff();
    diffCount = config->GetTrailChallengeThemeDiffCount(theme);
    // Entry 0 is a filler so that the list can be indexed by difficulty, which starts at 1; three
    // difficulties give four entries.
    diffRedList.assign(1, false);
    for (int32_t d = 1; d <= diffCount; ++d) {
        bool red = WinState(d) == ERewardState::CanGet;
        // An entry with false is a wave that is reached but unclaimed, and one of them is enough
        // for the dot.
        for (const auto& [id, got] : user->GetTrailDiffRewardState(d)) red |= !got;
        diffRedList.push_back(red);
    }
    RefreshPlayTimes();
    RefreshDiff();
}

void UITrailMain::RefreshPlayTimes() {
    UserData* user = Home::User();
    Home::SetText(txtPlayTimes, Utils::FormatLanguage("TrailChallenge2", std::to_string(user ? user->TrailRemainPlayTimes() : 0),
                                                      std::to_string(Constants::TRAIL_FREE_PLAY_TIMES)));
}

// Has to run after viewDiff changes, since the cached stage, rewards and states follow it. If the
// table has no row for the theme and difficulty, it returns early and the earlier contents stay.
void UITrailMain::RefreshDiff() {
    const ConfigManager* config = Home::Config();
    UserData* user = Home::User();
    const QuickType::TrailChallenge* challenge = config ? config->GetTrailChallenge(theme, viewDiff) : nullptr;
    if (!challenge || !user) return;
    stageId = challenge->Stage;
    // The stage may be missing: then the preview stays as it was and the wave lists end up empty.
    const QuickType::StageProperty* stage = config->GetStageProperty(stageId, EBattleType::Trail);
    Home::SetText(txtDiff, Utils::FormatLanguage("TrailChallenge1", viewDiff));
    if (auto* img = imgTheme.Get(); img && stage) img->SetSpriteKey(stage->Preview.str());
    if (auto* item = goWinReward.Get()) item->Show(RewardData(challenge->WinReward, challenge->WinRewardNum), true, true, false);
    RefreshWinRewardState();
    waveRewardStateDic = user->GetTrailDiffRewardState(viewDiff);
    waveIdList.clear();
    waveRewardList.clear();
    if (const auto* rows = stage ? config->GetZombiesTemplate(stage->Template.str()) : nullptr)
        for (const auto& row : *rows)
            if (!row.Rewards.empty() && !row.RewardsNum.empty()) {
                // The two lists are filled in step, so one index gives a wave's id and its reward;
                // RefreshWaves and OnClickReward depend on that. Of several rewards in a row, the
                // first is taken.
                waveIdList.push_back(row.Id);
                waveRewardList.emplace_back(row.Rewards[0], row.RewardsNum[0]);
            }
    RefreshWaves();
    RefreshBtnPlay();
    auto anyRed = [this](int32_t from, int32_t to) {
        for (int32_t d = from; d <= to && d < static_cast<int32_t>(diffRedList.size()); ++d)
            if (d >= 1 && diffRedList[static_cast<std::size_t>(d)]) return true;
        return false;
    };
    Home::SetActive(btnLeft, viewDiff != 1);
    Home::SetActive(goRedLeft, viewDiff != 1 && anyRed(1, viewDiff - 1));
    // With curDiff 3 and diffCount 5, the right arrow shows at 3 and is hidden at 4, one step past
    // the current difficulty. With curDiff 5 it is hidden at 5, the last one.
    const bool right = !(viewDiff == diffCount || viewDiff >= curDiff + 1);
    Home::SetActive(btnRight, right);
    Home::SetActive(goRedRight, right && anyRed(viewDiff + 1, diffCount));
}

// The wave rewards, each with its state: claimed, reached or still ahead.
void UITrailMain::RefreshWaves() {
    engine::GameObject* parent = waveRoot.Get();
    if (!parent) return;
    for (engine::GameObject* child : parent->children()) {
        // Hiding the old cell takes it out of the row at once, even if its destruction is
        // completed later.
        child->SetActive(false);
        engine::Object::Destroy(child);
    }
    for (std::size_t i = 0; i < waveRewardList.size(); ++i) {
        UICommonItem* cell = UICommonItem::Build(engine::UIBuilder::Wrap(parent), "wave" + std::to_string(i));
        cell->Show(waveRewardList[i], true, true, false);
        // No entry means locked, true claimed, and false reached but unclaimed. With the entries
        // {3: true, 6: false}, wave 3 is Got, wave 6 is CanGet and wave 9 is Lock.
        auto it = waveRewardStateDic.find(waveIdList[i]);
        const ERewardState state = it == waveRewardStateDic.end() ? ERewardState::Lock
                                   : it->second                    ? ERewardState::Got
                                                                   : ERewardState::CanGet;
        engine::UINode node = engine::UIBuilder::Wrap(cell->gameObject());
        node.Text("txtWave", std::to_string(i + 1), 28).Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 1}).Size(120, 36).RaycastTarget(false);
        if (state == ERewardState::CanGet) {
            engine::Handle<UITrailMain> self(this);
            node.Button("goCanGet", "", {230, 150, 40, 110}).Stretch().OnClick([self] {
                // The tap does not say which wave it came from: OnClickReward collects all
                // claimable waves of the viewed difficulty, and a claimable win reward with them.
                if (auto* bus = EventManager::Instance()) bus->EmitOnTrailClickReward();
            });
        } else if (state == ERewardState::Got) {
            node.Panel("goGot", {0, 0, 0, 150}).Stretch().RaycastTarget(false);
        }
    }
}

// Lower difficulties and the next one can be viewed but not started, even with plays left.
void UITrailMain::RefreshBtnPlay() {
    UserData* user = Home::User();
    Home::SetUsable(btnPlay.Get(), user && user->TrailRemainPlayTimes() > 0 && viewDiff == curDiff);
}

void UITrailMain::RefreshWinRewardState() {
    const ERewardState state = WinState(viewDiff);
    Home::SetActive(goWinCanGet, state == ERewardState::CanGet);
    Home::SetActive(goWinGot, state == ERewardState::Got);
}

// Has no bounds check of its own; it relies on RefreshDiff hiding the button at difficulty 1.
// OnClickRight relies on it in the same way at the upper limit.
void UITrailMain::OnClickLeft() {
    viewDiff -= 1;
    RefreshDiff();
}

void UITrailMain::OnClickRight() {
    viewDiff += 1;
    RefreshDiff();
}

void UITrailMain::OnClickWinReward() {
    if (WinState(viewDiff) == ERewardState::CanGet) OnClickReward();
}

void UITrailMain::OnClickReward() {
    UserData* user = Home::User();
    const ConfigManager* config = Home::Config();
    if (!user || !config) return;
    std::vector<int32_t> ids;
    std::vector<RewardData> rewards;
    for (std::size_t i = 0; i < waveIdList.size(); ++i)
        if (auto it = waveRewardStateDic.find(waveIdList[i]); it != waveRewardStateDic.end() && !it->second) {
            ids.push_back(waveIdList[i]);
            rewards.push_back(waveRewardList[i]);
        }
    // Money is added after the user data has accepted the claim; paying first could hand out a
    // refused one. The states are then read again so that RefreshWaves draws the cells as claimed.
    // On a refusal the list is emptied, which keeps unpaid waves out of the popup.
    if (user->TrailDiffRewardReceive(viewDiff, ids)) {
        waveRewardStateDic = user->GetTrailDiffRewardState(viewDiff);
        for (const RewardData& r : rewards) user->AddMoney(r.id, r.num, ItemTransactionPlacement::trail_challenge_reward);
        RefreshWaves();
    } else {
        rewards.clear();
    }
    if (WinState(viewDiff) == ERewardState::CanGet)
        if (const QuickType::TrailChallenge* challenge = config->GetTrailChallenge(theme, viewDiff)) {
            const RewardData win(challenge->WinReward, challenge->WinRewardNum);
            rewards.push_back(win);
            user->TrailDiffWinReceive(viewDiff);
            user->AddMoney(win.id, win.num, ItemTransactionPlacement::trail_challenge_reward);
            RefreshWinRewardState();
        }
    if (rewards.empty()) return;
    // The arrows look at difficulties other than the viewed one, so clearing this entry needs no
    // redraw now; it counts once the player moves on.
    if (viewDiff < static_cast<int32_t>(diffRedList.size())) diffRedList[static_cast<std::size_t>(viewDiff)] = false;
    Home::OpenUI("UICommonReward", {Utils::GetLanguage("UICommonReward1"), rewards});
    if (auto* bus = EventManager::Instance()) bus->EmitOnTrailGetRewards();
}

void UITrailMain::OnClickAddPlayTimes() {
    UserData* user = Home::User();
    const ConfigManager* config = Home::Config();
    // The number of purchases made so far picks the price row. When the table has no row for that
    // number, no offer is opened.
    const QuickType::TrailBuyPlay* row = user && config ? config->GetTrailBuyPlay(user->TrailBuyPlayTimes()) : nullptr;
    if (!row) return;
    const std::string money = config->GetMoneyName(row->MoneyId);
    const int32_t id = row->MoneyId, price = row->MoneyNum;
    engine::Handle<UITrailMain> self(this);
    // Runs when the player answers, so the user and the screen are looked up again, and a screen
    // that is gone means no charge. Price and currency are captured by value and stay those of the
    // offer.
    std::function<void(bool)> answer = [self, id, price, money](bool yes) {
        UserData* u = Home::User();
        auto* s = self.Get();
        if (!yes || !u || !s) return;
        // At a price of 50, a balance of 49 gives the tip and changes nothing, while exactly 50 is
        // enough and leaves 0.
        if (u->GetMoneyNum(id) < price) {
            s->PlaySound("ui_error");
            Home::OpenUI("UITip", {Utils::FormatLanguage("UITipScript5", money)});
            return;
        }
        u->AddMoney(id, -price, ItemTransactionPlacement::trail_challenge_buy_play);
        u->TrailBuyPlayTimes(u->TrailBuyPlayTimes() + 1);
        u->TrailRemainPlayTimes(u->TrailRemainPlayTimes() + 1);
        s->RefreshPlayTimes();
        s->RefreshBtnPlay();
    };
    Home::OpenUI("UITrailBuyPlay", {Utils::GetLanguage("TrailChallenge3"), Utils::FormatLanguage("TrailChallenge4", price, money), answer});
}

void UITrailMain::OnClickPlay() {
    UserData* user = Home::User();
    GameRoot* root = GameRoot::Instance();
    if (!user || user->TrailRemainPlayTimes() <= 0 || !root) return;
    // A battle already loading refuses the start: the play stays unused.
    if (root->State().isLoadingGame || root->State().isGaming) return;
    // stageId belongs to the viewed difficulty; RefreshBtnPlay enables the button when that is the
    // current one.
    root->LoadGame(stageId, static_cast<int32_t>(EBattleType::Trail));
    // The flag was down before the call, so if it is up now, this call raised it. Otherwise the
    // hub stays open.
    if (!root->State().isLoadingGame) return;
    user->TrailRemainPlayTimes(user->TrailRemainPlayTimes() - 1);
    PlaySound("ui_play");
    Close();
}

void UITrailMain::OnClickCard() { Home::OpenUI("UITrailCard"); }

void UITrailMain::OnClickClose() {
    Close();
    Home::OpenUI("UIBottom");
    Home::OpenUI("UIMain");
}

void UITrailMain::OnMessageBtnClick() {
    Home::OpenUI("UICommonMessage", {Utils::GetLanguage("UITrailMain3"), Utils::GetLanguage("UITrailMain4")});
}
