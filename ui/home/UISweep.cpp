/*
 * Lets the player trade tickets for the rewards of an earlier stage, at a chosen multiplier.
 * UpdateData loads the multiplier list, Show draws the entry at `index`, and ShowReward rebuilds
 * the preview cells when that entry changes. Starting checks the tickets, locks the controls and
 * plays the animation; Grant then rolls the rewards, pays them and takes the tickets. `index` and
 * SweepConfig are the shared state: cost, preview and payment all read them through Multiplier.
 * While enabled, the screen also redraws on money changes.
 */
#include "ui/home/UISweep.h"

#include <algorithm>

#include "config/ConfigManager.h"
#include "core/EventManager.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectCopy.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/ui/UIBuilder.h"
#include "player/UserData.h"
#include "ui/GameRoot.h"
#include "ui/common/UICommonItem.h"
#include "ui/home/HomeUtils.h"

namespace {
// The reward id whose preview cell shows a question mark in place of an amount.
constexpr int32_t kLuckyGrass = 11;
}

// An empty list counts as a multiplier of 1. The modulo keeps the read inside the list even if
// `index` was set against a longer one: with 3 entries, an index of 4 reads entry 1. The index
// must not be negative; OnMinusBtnClick stops at 0.
int32_t UISweep::Multiplier() const {
    if (SweepConfig.empty()) return 1;
    return SweepConfig[static_cast<size_t>(index) % SweepConfig.size()];
}

// A player at level 8 sweeps stage 7. At level 1 there is no earlier stage, so the lower bound
// gives stage 1, not 0.
int32_t UISweep::SweptLevel() { return std::max(1, Home::Level() - 1); }

void UISweep::UpdateData(const ParamArray&) {
    const UserData* user = Home::User();
    // Without user data the list is a lone 1, so the screen still has an entry to draw.
    SweepConfig = user ? user->GetUserSweepConfig() : std::vector<int32_t>{1};
    Home::SetText(txt_desc, Home::MapName(SweptLevel()));
    Show(index);
    // The preview of the first multiplier is built at once, so the player sees what a sweep
    // gives before changing anything.
    if (!opened_) ShowReward();
    opened_ = true;
}

// Redraws the text, the cost and the arrows for entry `i`, but not the reward cells; the arrow
// handlers call ShowReward themselves. That makes it cheap to call again with the same index, as
// OnMoneyChanged does.
void UISweep::Show(int32_t i) {
    index = i;
    const int32_t m = Multiplier();
    Home::SetText(txt_select, Utils::FormatLanguage("UISweepScript1", m));
    const UserData* user = Home::User();
    // This only picks the colour of the cost, white or red. The start button stays usable when
    // tickets are short, because OnStartBtnClick then leads to the exchange screen.
    const bool enough = user && user->GetMoneyNum(Ticket) >= m;
    if (auto* power = txt_power.Get()) {
        power->SetText(std::to_string(m));
        power->color = enough ? engine::Color{255, 255, 255, 255} : engine::Color{255, 0, 0, 255};
    }
    const int count = static_cast<int>(SweepConfig.size());
    // With 3 entries, index 0 allows only plus, index 1 allows both, and index 2 allows only
    // minus.
    Home::SetUsable(btn_minus.Get(), i > 0);
    Home::SetUsable(btn_plus.Get(), i < count - 1);
    // With a single multiplier there is nothing to choose, so both arrows are hidden, not just
    // disabled.
    for (engine::Button* b : {btn_minus.Get(), btn_plus.Get()})
        if (b) b->gameObject()->SetActive(count > 1);
}

void UISweep::OnMoneyChanged() { Show(index); }

void UISweep::OnMinusBtnClick() {
    engine::Log::Info("UISweep: minus at " + std::to_string(index));
    if (index <= 0) return;
    Show(index - 1);
    ShowReward();
}

void UISweep::OnPlusBtnClick() {
    engine::Log::Info("UISweep: plus at " + std::to_string(index));
    // The size is made signed before 1 is taken off. For an empty list that gives -1 and the
    // method returns; unsigned arithmetic would wrap to a huge number and let the index run on.
    if (index >= static_cast<int32_t>(SweepConfig.size()) - 1) return;
    Show(index + 1);
    ShowReward();
}

// Throws away the old preview cells and builds new ones from the template. It returns before
// touching the old cells if the config, the parent or the template is missing.
void UISweep::ShowReward() {
    const ConfigManager* config = Home::Config();
    engine::GameObject* parent = itemParent.Get();
    engine::GameObject* templ = itemPrefab.Get();
    if (!config || !parent || !templ) return;
    std::vector<RewardData> rewards = config->GetStageRewards(SweptLevel(), Multiplier());
    // Orders the cells by id; rewards that share an id keep the order the config gave them.
    std::stable_sort(rewards.begin(), rewards.end(), [](const RewardData& a, const RewardData& b) { return a.id < b.id; });
    // Because the objects are destroyed later, the list of children is not cut short while this
    // loop walks it.
    for (engine::GameObject* child : parent->children()) {
        child->SetActive(false);  // out of the layout at once; the object goes at the end of the frame
        engine::Object::Destroy(child);
    }
    for (size_t k = 0; k < rewards.size(); ++k) {
        engine::GameObject* cell = engine::Instantiate(templ, parent);
        cell->SetName("item" + std::to_string(k));
        // A centred pivot makes the scaling below grow the cell from its middle instead of from a
        // corner.
        if (auto* rect = cell->GetComponent<engine::RectTransform>()) rect->SetPivot({0.5f, 0.5f});
        cell->SetActive(true);
        if (auto* item = cell->GetComponent<UICommonItem>()) item->Show(rewards[k], true, true, false);
        // Done after item->Show, so that the question mark is the last text written to the cell.
        if (rewards[k].id == kLuckyGrass)
            if (auto* num = cell->FindChild("go/root/num"))
                if (auto* text = num->GetComponent<engine::Text>()) text->SetText("?");
        // Only the first preview pops in; later ones appear at full size, so changing the
        // multiplier has no wait. The start is staggered by cell: the third one (k = 2) starts
        // after 0.7 seconds and is full size at 0.9. Unscaled time keeps this running when the
        // game's time is slowed or stopped.
        if (!showed) {
            cell->transform()->SetLocalScale({0, 0, 0});
            engine::Tweens::Scale(cell->transform(), 1.0f, 0.2f)
                .SetDelay(0.3f + 0.2f * static_cast<float>(k))
                .SetUnscaled()
                .SetTarget(cell);
        }
    }
    // Set after the loop, not inside it, or only the first cell would be animated.
    showed = true;
}

// No ticket is taken here. The method checks that the player has enough and starts the animation,
// and Grant does the exchange when that ends. With a multiplier of 3 and 2 tickets, it opens the
// exchange screen instead.
void UISweep::OnStartBtnClick() {
    const int32_t m = Multiplier();
    const UserData* user = Home::User();
    if (!user || user->GetMoneyNum(Ticket) < m) {
        PlaySound("ui_tips");
        Home::OpenUI("UIPowerExchange", {});
        return;
    }
    // Grant reads the multiplier again after the animation. Hiding the arrows keeps the player
    // from changing it between the ticket check and the payment.
    for (engine::Button* b : {btn_minus.Get(), btn_plus.Get()})
        if (b) b->gameObject()->SetActive(false);
    // Stops a second tap during the animation from starting another grant.
    Home::SetUsable(btn_start.Get(), false);
    PlaySound("ui_Igniting");
    auto* anim = anim_get.Get();
    if (!anim) {
        Grant();
        return;
    }
    anim->Play("run");
    // The screen may be gone before the animation ends, so the callback holds a handle, not
    // `this`. In that case Grant does not run: no reward is given and no ticket is spent.
    engine::Handle<UISweep> self(this);
    StartRoutine(GameRoot::AnimCompleteCallback(GameRoot::ReaderOf(anim), "run", [self] {
        if (auto* s = self.Get()) s->Grant();
    }));
}

// Pays out one sweep. It relies on OnStartBtnClick for the ticket check and does not repeat it.
void UISweep::Grant() {
    if (auto* anim = anim_get.Get()) anim->Play("idle");
    UserData* user = Home::User();
    const ConfigManager* config = Home::Config();
    if (!user || !config) return;
    const int32_t m = Multiplier();
    // Rolled again: random amounts may differ from the preview.
    const std::vector<RewardData> rewards = config->GetStageRewards(SweptLevel(), m);
    // The popup gets the same list that is paid out below, so its amounts match what the player
    // receives. The Key passed last names the screen to bring back.
    Home::OpenUI("UICommonReward", {Utils::GetLanguage("UICommonReward1"), rewards, std::string(Key)});
    for (const RewardData& r : rewards) user->AddMoney(r.id, r.num, ItemTransactionPlacement::level_sweep, true);
    // The multiplier counts as that many sweeps: at 3, the tasks advance by 3 and the line below
    // takes 3 tickets.
    user->DoneTaskType(TaskType::Sweep, m);
    user->AddMoney(Ticket, -m, ItemTransactionPlacement::level_sweep, true);
    Close();
}

// Must stay paired with OnDisable, with the same object and method in both, so that a hidden
// screen is not called and a reopened one is not called twice.
void UISweep::OnEnable() {
    if (auto* events = Home::Events()) events->MoneyChanged += EventHandler<>::Bind(this, &UISweep::OnMoneyChanged);
}

void UISweep::OnDisable() {
    if (auto* events = Home::Events()) events->MoneyChanged -= EventHandler<>::Bind(this, &UISweep::OnMoneyChanged);
}

engine::GameObject* UISweep::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    // Inactive while being assembled; it is switched on at the end, once the handles that the
    // methods use are filled.
    root.Active(false);
    auto* screen = root.go()->AddComponent<UISweep>();
    screen->layer = 2;
    engine::Handle<UISweep> self(screen);
    auto on = [self](void (UISweep::*fn)()) { return engine::Call(self, fn); };
    Home::Backdrop(root);
    engine::UINode panel = root.Panel("Panel", {40, 48, 70, 250}).Size(940, 1240);
    panel.Text("title", "", 56).Key("UISweepScript2").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -30).Size(0, 90)
        .Align(engine::TextAnchor::MiddleCenter).Preset("Outline");
    Home::CloseButton(panel, screen);
    engine::UINode desc = panel.Text("txt_desc", "", 40).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -140).Size(0, 70);
    desc.Align(engine::TextAnchor::MiddleCenter);
    screen->txt_desc = engine::Handle<engine::Text>(desc.Get<engine::Text>());
    engine::UINode anim = panel.Image("anim_get", "Assets/Texture/UI/sweep.png").Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, -230).Size(300, 300);
    anim.RaycastTarget(false);
    // The state names must match those played elsewhere: OnStartBtnClick plays "run" and waits for
    // its end, and Grant returns to "idle".
    screen->anim_get = engine::Handle<engine::Animator>(Home::AddAnimator(anim.go(), {"idle", "run"}, 0.8f));
    engine::UINode items = panel.Grid("itemParent", {UICommonItem::CellSize, UICommonItem::CellSize}, {24, 24}, 4)
                               .Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -560).Size(-60, 240);
    items.ChildAlignment(engine::TextAnchor::MiddleCenter);
    screen->itemParent = engine::Handle<engine::GameObject>(items.go());
    // The template sits under an inactive node, so it is never drawn itself. ShowReward copies it
    // into itemParent and activates the copy.
    engine::UINode templates = root.Empty("Templates").Active(false);
    screen->itemPrefab = engine::Handle<engine::GameObject>(UICommonItem::Build(templates, "item")->gameObject());

    engine::UINode select = panel.Empty("select").Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 260).Size(700, 110);
    engine::UINode minus = Home::Button(select, "btn_minus", "", {60, 80, 120, 255}).Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f}).Size(110, 110);
    minus.Child("Label").SetText("-");
    minus.OnClick(on(&UISweep::OnMinusBtnClick));
    screen->btn_minus = engine::Handle<engine::Button>(minus.Get<engine::Button>());
    // The margins of 120 keep the text clear of the two 110 wide arrows, leaving 460 of the row's
    // 700.
    engine::UINode label = select.Text("txt_select", "", 40).Stretch(120, 0, 120, 0).Align(engine::TextAnchor::MiddleCenter);
    screen->txt_select = engine::Handle<engine::Text>(label.Get<engine::Text>());
    engine::UINode plus = Home::Button(select, "btn_plus", "", {60, 80, 120, 255}).Anchors({1, 0.5f}, {1, 0.5f}).Pivot({1, 0.5f}).Size(110, 110);
    plus.Child("Label").SetText("+");
    plus.OnClick(on(&UISweep::OnPlusBtnClick));
    screen->btn_plus = engine::Handle<engine::Button>(plus.Get<engine::Button>());

    engine::UINode start = Home::Button(panel, "btn_start", "UISweepScript3", {230, 150, 40, 255})
                               .Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 60).Size(460, 140);
    start.OnClick(on(&UISweep::OnStartBtnClick));
    screen->btn_start = engine::Handle<engine::Button>(start.Get<engine::Button>());
    // Anchored to the button's right edge with its own left edge as pivot, so the cost stands 20
    // units outside the button.
    engine::UINode cost = start.Empty("cost").Anchors({1, 0.5f}, {1, 0.5f}).Pivot({0, 0.5f}).Pos(20, 0).Size(160, 80);
    // The picture number is the ticket id written out; it has to change together with Ticket.
    cost.Image("icon", "Assets/Texture/Icon/Money/14.png").Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f}).Size(70, 70).RaycastTarget(false);
    engine::UINode power = cost.Text("txt_power", "", 40).Stretch(80, 0, 0, 0).Align(engine::TextAnchor::MiddleLeft).Preset("Outline");
    screen->txt_power = engine::Handle<engine::Text>(power.Get<engine::Text>());
    root.Active(true);
    return root.go();
}
