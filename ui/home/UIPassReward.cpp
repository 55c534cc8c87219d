/*
 * Shows the milestone track and the announcement gift, and pays out both. The track hangs on one
 * number, the player's passRewardId: Refresh reads it to fill slots, reward cells and the claim
 * button, OnClickGet advances it and pays, and the closing of a common reward popup leads to
 * ClickEnd, which plays the chest animation and refreshes again. The screen keeps no progress of
 * its own, so Refresh redraws purely from player and config data. The announcement works the same
 * way from a claimed flag on the player, and signals the hub's popup queue when it is disabled.
 */
#include "ui/home/UIPassReward.h"

#include <set>

#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "core/EventManager.h"
#include "core/GameLanuch.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/ui/UIBuilder.h"
#include "player/UserData.h"
#include "ui/GameRoot.h"
#include "ui/home/HomeUtils.h"

namespace {

// Null means either no config or no row for the id. Callers count on this, because Refresh asks
// for ids from one before to two after the current one and so runs off the ends of the table.
const QuickType::PassRewardData* Milestone(int32_t id) {
    const ConfigManager* config = Home::Config();
    return config ? config->GetPassRewardData(id) : nullptr;
}

}  // namespace

// ---- UIPassReward ----

bool UIPassReward::Claimable(const QuickType::PassRewardData& d) {
    const UserData* user = Home::User();
    if (!user) return false;
    const int32_t level = user->level();
    // With level 5, hiddenLevel 0 and wave 11, a milestone at stage 4 passes whatever its wave,
    // stage 5 wave 10 passes (10 < 11), and stage 5 wave 11 does not, because the wave comparison
    // is strict. With hiddenLevel 1 all of stage 5 passes, since 5 < 6.
    return d.stage < level + user->hiddenLevel() || (d.stage == level && d.wave < user->wave());
}

void UIPassReward::UpdateData(const ParamArray&) {
    // The track is positioned by the current milestone id alone, so the three paging buttons are
    // switched off at each opening.
    for (const auto& button : {btn_left, btn_right, btn_right1}) Home::SetUsable(button.Get(), false);
    Refresh();
    if (auto* top = goTop.Get()) {
        // The third top bar entry appears only when sweep is both unlocked at the player's level
        // and switched on in the remote settings.
        const bool sweep = Home::Unlocked(Constants::SweepUnlockLevel, Home::Level()) && GameLanuch::samcConfig.SweepAndMonthCard;
        top->Init(sweep ? std::vector<int32_t>{6, 2, 14} : std::vector<int32_t>{6, 2}, false);
    }
}

// Fills one slot of the track, or hides it when the id has no milestone. A slot index past the end
// is ignored.
void UIPassReward::SetContent(int32_t id, size_t slot) {
    if (slot >= slots.size()) return;
    engine::GameObject* go = slots[slot].Get();
    if (!go) return;
    const QuickType::PassRewardData* d = Milestone(id);
    if (!d) {
        go->SetActive(false);
        return;
    }
    if (auto* stage = go->FindChild("root/stage")) stage->GetComponent<engine::Text>()->SetText(Home::MapName(d->stage));
    if (auto* wave = go->FindChild("root/wave"))
        wave->GetComponent<engine::Text>()->SetText(Utils::FormatLanguage("UIPassRewardScript1", d->wave));
    // Needed because the slot may have been hidden by an earlier call for an id without a
    // milestone.
    go->SetActive(true);
}

void UIPassReward::Refresh() {
    const UserData* user = Home::User();
    // Without a player the first milestone is displayed; the button still stays off because
    // Claimable returns false.
    const int32_t i = user ? user->passRewardId() : 1;
    const QuickType::PassRewardData* d = Milestone(i);
    bool claimable = false;
    if (d) {
        // The current milestone lands in the second slot. With i = 5 the slots show 4, 5, 6 and 7;
        // with i = 1 the first slot asks for id 0 and is hidden if the config has no such row.
        for (size_t s = 0; s < 4; ++s) SetContent(i - 1 + static_cast<int32_t>(s), s);
        claimable = Claimable(*d);
    } else {
        // Every milestone claimed: the last two stay on display.
        d = Milestone(i - 1);
        // If the table ends at 20 and the id has moved on to 21, slots 0 and 1 show 19 and 20, the
        // rest are hidden, and claimable stays false so that 20 cannot be claimed again.
        SetContent(i - 2, 0);
        SetContent(i - 1, 1);
        for (size_t s = 2; s < slots.size(); ++s) Home::SetActive(slots[s], false);
    }
    if (!d) {
        // Static, so the warning is logged once per run of the program however often Refresh comes
        // through here.
        static bool said = false;
        if (!said) engine::Log::Warning("UIPassReward: no milestone " + std::to_string(i) + " nor the one before; nothing to show");
        said = true;
        for (const auto& slot : slots) Home::SetActive(slot, false);
        // Clears the texts, which would otherwise keep the values of the last milestone shown.
        Home::SetText(txt_tittle, "");
        Home::SetText(txt_tips, "");
    } else {
        const std::string map = Home::MapName(d->stage);
        Home::SetText(txt_tittle, map);
        Home::SetText(txt_tips, Utils::FormatLanguage("UIPassRewardScript2", map, d->wave));
    }
    for (size_t k = 0; k < items.size(); ++k) {
        UICommonItem* cell = items[k].Get();
        if (!cell) continue;
        // The test of d covers the case above where no milestone was found: every cell is then
        // hidden.
        if (d && k < d->rewards.size()) {
            cell->Show(d->rewards[k], true, true, false);
            cell->gameObject()->SetActive(true);
            // The cells pop in one after another, starting after 0.1, 0.2, 0.3 and 0.4 seconds.
            // The growth is visible after ClickEnd has shrunk them to zero; this tween is also
            // what brings them back to full size, so a Refresh must follow that shrinking.
            engine::Tweens::Scale(cell->transform(), 1.0f, 0.2f)
                .SetDelay(static_cast<float>(k + 1) * 0.1f)
                .SetUnscaled()
                .SetTarget(cell->gameObject());
        } else {
            cell->gameObject()->SetActive(false);
        }
    }
    Home::SetUsable(btn_get.Get(), claimable);
}

// Checks the milestone afresh from player data instead of relying on the button state, so a click
// that arrives after the id has moved on is judged against the next milestone.
void UIPassReward::OnClickGet() {
    UserData* user = Home::User();
    if (!user) return;
    const QuickType::PassRewardData* d = Milestone(user->passRewardId());
    if (!d || !Claimable(*d)) return;
    // An own copy of the list, used both for the payout and for the popup, independent of the
    // config row.
    const std::vector<RewardData> rewards = d->rewards;
    engine::Log::Info("UIPassReward: claimed stage " + std::to_string(d->stage) + " wave " + std::to_string(d->wave));
    // The id advances before the payout, so anything that reacts to the money already sees this
    // milestone as claimed.
    user->AddPassRewardId();
    for (const RewardData& r : rewards) user->AddMoney(r.id, r.num, ItemTransactionPlacement::pass_reward, true);
    Home::OpenUI("UICommonReward", {Utils::GetLanguage("UICommonReward1"), rewards});
}

// Runs when a common reward popup closes, by which time OnClickGet has moved the id on, so d is
// the next milestone. The animation is played only if that milestone exists, its stage is not
// above the player's level and there is an animator; otherwise the screen is just redrawn.
void UIPassReward::ClickEnd() {
    const UserData* user = Home::User();
    const QuickType::PassRewardData* d = user ? Milestone(user->passRewardId()) : nullptr;
    auto* a = anim.Get();
    if (!d || d->stage > Home::Level() || !a) {
        Refresh();
        return;
    }
    // Zero scale hides the old rewards during the animation and gives Refresh a start value to
    // grow the new ones from.
    for (const auto& h : items)
        if (auto* cell = h.Get()) cell->transform()->SetLocalScale({0, 0, 0});
    a->Play("run");
    // The callbacks run later, so they hold handles and look the screen up again instead of
    // keeping a raw this.
    engine::Handle<UIPassReward> self(this);
    StartRoutine(GameRoot::AnimCompleteCallback(GameRoot::ReaderOf(a), "run", [self] {
        auto* s = self.Get();
        auto* animator = s ? s->anim.Get() : nullptr;
        if (!animator) return;
        // The switch to the next milestone happens between the two clips: "run" ends with the old
        // content, "run2" plays over the new, and then the animator returns to "idle".
        s->Refresh();
        animator->Play("run2");
        engine::Handle<engine::Animator> handle(animator);
        s->StartRoutine(GameRoot::AnimCompleteCallback(GameRoot::ReaderOf(animator), "run2", [handle] {
            if (auto* last = handle.Get()) last->Play("idle");
        }));
    }));
}

void UIPassReward::OnEnable() {
    // Subscribed only while enabled, and OnDisable removes the same object and method pair, so
    // reopening the screen does not make ClickEnd run twice per popup.
    if (auto* events = Home::Events())
        events->OnCommonRewardDisable += EventHandler<>::Bind(this, &UIPassReward::ClickEnd);
}

void UIPassReward::OnDisable() {
    if (auto* events = Home::Events())
        events->OnCommonRewardDisable -= EventHandler<>::Bind(this, &UIPassReward::ClickEnd);
}

engine::GameObject* UIPassReward::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    auto* screen = root.go()->AddComponent<UIPassReward>();
    screen->layer = 2;
    engine::Handle<UIPassReward> self(screen);
    root.Panel("Background", {26, 40, 60, 255}).Stretch().Sprite("Assets/Texture/UI/Common/screen.png");
    engine::UINode panel = root.Empty("Panel").Stretch(30, 30, 30, 170);
    Home::CloseButton(panel, screen);
    engine::UINode title = panel.Text("txt_tittle", "", 56).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -20).Size(0, 90);
    title.Align(engine::TextAnchor::MiddleCenter).Preset("Outline");
    screen->txt_tittle = engine::Handle<engine::Text>(title.Get<engine::Text>());
    engine::UINode track = panel.Row("track", 16).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -150).Size(-40, 260);
    track.ControlChildSize(true, true).ExpandChildren(true, true);
    // Four slots, matching the four ids Refresh fills. The second has its own colour because the
    // current milestone is placed there, and the names "root/stage" and "root/wave" are the paths
    // SetContent searches for.
    for (int s = 1; s <= 4; ++s) {
        engine::UINode slot = track.Panel("obj_item" + std::to_string(s), s == 2 ? engine::Color{90, 120, 70, 255} : engine::Color{52, 62, 92, 255});
        engine::UINode inner = slot.Empty("root").Stretch();
        inner.Text("stage", "", 32).Anchors({0, 0.5f}, {1, 1}).Pos(0, 0).Size(0, 0).Align(engine::TextAnchor::MiddleCenter);
        inner.Text("wave", "", 28).Anchors({0, 0}, {1, 0.5f}).Pos(0, 0).Size(0, 0).Align(engine::TextAnchor::MiddleCenter);
        screen->slots.emplace_back(slot.go());
    }
    engine::UINode arrows = panel.Row("arrows", 20).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -430).Size(-40, 90);
    arrows.ControlChildSize(true, true).ExpandChildren(true, true);
    auto arrow = [&](const char* name, const char* text) {
        engine::UINode b = Home::Button(arrows, name, "", {60, 80, 120, 255});
        // The arrows are plain symbols, so the text is set directly and the button gets an empty
        // language key.
        b.Child("Label").SetText(text);
        return engine::Handle<engine::Button>(b.Get<engine::Button>());
    };
    screen->btn_left = arrow("btn_left", "<");
    screen->btn_right = arrow("btn_right", ">");
    screen->btn_right1 = arrow("btn_right1", ">>");
    engine::UINode rewards = panel.Row("items", 24).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -560).Size(-40, 220);
    rewards.ControlChildSize(false, false).ExpandChildren(false, false).ChildAlignment(engine::TextAnchor::MiddleCenter);
    for (int k = 0; k < 4; ++k) screen->items.emplace_back(UICommonItem::Build(rewards, "item" + std::to_string(k)));
    engine::UINode tips = panel.Text("txt_tips", "", 36).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -820).Size(-80, 120);
    tips.Align(engine::TextAnchor::MiddleCenter).Wrap(true);
    screen->txt_tips = engine::Handle<engine::Text>(tips.Get<engine::Text>());
    engine::UINode get = Home::Button(panel, "btn_get", "UIGameResult5", {70, 170, 90, 255})
                             .Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, -980).Size(420, 140);
    get.OnClick([self] {
        if (auto* s = self.Get()) s->OnClickGet();
    });
    screen->btn_get = engine::Handle<engine::Button>(get.Get<engine::Button>());
    engine::UINode chest = panel.Image("anim", "Assets/Texture/UI/pass_chest.png").Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, -1160).Size(260, 260);
    chest.RaycastTarget(false);
    // The clip names must match those ClickEnd plays.
    screen->anim = engine::Handle<engine::Animator>(Home::AddAnimator(chest.go(), {"idle", "run", "run2"}, 0.5f));
    screen->goTop = engine::Handle<UITop>(UITop::Build(root));
    return root.go();
}

// ---- UIAnnouncement ----

void UIAnnouncement::UpdateData(const ParamArray&) {
    // Marked as seen on opening, whether or not the gift is then claimed.
    if (UserData* user = Home::User()) user->AnnouncementShowToday(true);
    Refresh();
}

void UIAnnouncement::Refresh() {
    const UserData* user = Home::User();
    // No player counts as claimed, which leaves the button disabled.
    const bool claimed = !user || user->AnnouncementRewardClaimed();
    if (auto* b = btnClaim.Get()) Home::SetUsable(b, !claimed);
    if (auto* t = txtClaim.Get()) t->SetKey(claimed ? "UIVipCardEveryDayScript2" : "UIGameResult5");
    if (auto* cell = goItem.Get()) cell->Show(gift_, true, true, false);
}

void UIAnnouncement::OnClickClaim() {
    UserData* user = Home::User();
    if (!user || user->AnnouncementRewardClaimed()) return;
    // The flag is set before the money is added; together with the check above, this makes the
    // gift a single payout.
    user->AnnouncementRewardClaimed(true);
    user->AddMoney(RewardMoney, REWARD_COUNT, ItemTransactionPlacement::announcement_reward, true);
    Refresh();
    Home::OpenUI("UICommonReward", {Utils::GetLanguage("UICommonReward1"), std::vector<RewardData>{{RewardMoney, REWARD_COUNT}}});
}

void UIAnnouncement::OnDisable() {
    // Tells listeners that this popup is gone so that the next queued one can follow. It fires on
    // every disable, not only after a claim.
    if (auto* events = Home::Events()) events->EmitContinuePop();
}

engine::GameObject* UIAnnouncement::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    // The root stays inactive until the handles below are filled in, and is activated as the last
    // step.
    root.Active(false);
    auto* screen = root.go()->AddComponent<UIAnnouncement>();
    screen->layer = 2;
    engine::Handle<UIAnnouncement> self(screen);
    Home::Backdrop(root);
    engine::UINode panel = root.Panel("Panel", {40, 48, 70, 250}).Size(900, 1300);
    Home::CloseButton(panel, screen);
    panel.Text("title", "", 56).Key("UIAnnouncement1").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -30).Size(0, 90)
        .Align(engine::TextAnchor::MiddleCenter).Preset("Outline");
    panel.Image("picture", "Assets/Texture/UI/announcement.png").Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, -140).Size(760, 380)
        .RaycastTarget(false);
    panel.Text("content", "", 34).Key("UIAnnouncement2").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -540).Size(-100, 300)
        .Wrap(true).Align(engine::TextAnchor::UpperLeft);
    UICommonItem* item = UICommonItem::Build(panel, "goItem");
    engine::UIBuilder::Wrap(item->gameObject()).Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 240);
    screen->goItem = engine::Handle<UICommonItem>(item);
    engine::UINode claim = Home::Button(panel, "btnClaim", "UIGameResult5", {70, 170, 90, 255})
                               .Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 60).Size(420, 140);
    claim.OnClick([self] {
        if (auto* s = self.Get()) s->OnClickClaim();
    });
    screen->btnClaim = engine::Handle<engine::Button>(claim.Get<engine::Button>());
    screen->txtClaim = engine::Handle<engine::Text>(claim.Child("Label").Get<engine::Text>());
    root.Active(true);
    return root.go();
}
