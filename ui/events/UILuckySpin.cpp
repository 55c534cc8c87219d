/*
 * Runs the lucky spin screen: a climbing track of stages in a scrolling list, a strip of reward
 * slots, and the controls that set the multiplier and start a spin. A spin rolls its reward and
 * takes the price first, then the strip turns, and the credits reach the user data when it stops.
 * The screen keeps its own shown stage and credits, which lag behind the user data after a win. A
 * run of the bar closes that gap stage by stage, driven from the frame update, and its end brings
 * the shown credits level and gives the buttons back. List rows are reused, so a group fills its
 * four rows anew whenever the list asks for it.
 */
#include "ui/events/UILuckySpin.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "core/EventManager.h"
#include "core/UIGray.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/TimeSpan.h"
#include "platform/CorvaneBrume.h"
#include "player/UserData.h"
#include "ui/common/UISpriteLoader.h"
#include "ui/events/DiceBoard.h"
#include "ui/home/HomeUtils.h"
#include "ui/shop/ShopUtils.h"

namespace {

constexpr engine::Color kInk{62, 39, 25, 255};
// Sets both the step between rows and the group's size, so a group is 4 * 140 + 20 = 580 high.
constexpr float kRowHeight = 140;
// Left edge of the bar inside its row. The king's position is worked out from it too, so both move
// together.
constexpr float kBarLeft = 150;

engine::Color ToColor(const ConstantColor& c) {
    auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Wraps the index into the table, so an index past the end starts over and a negative one still
// lands on an entry: with four entries, 5 gives entry 1 and -1 also gives entry 1. The table must
// hold at least one entry, as its size is the divisor.
int Multiplier(int ratioIndex) {
    const auto& m = Constants::LuckyConfig;
    return m[static_cast<std::size_t>(std::abs(ratioIndex % static_cast<int>(m.size())))];
}

// Gold unit for the player's level. Without a config it is 0, and gold rewards then read "x0".
float BaseGold() {
    const ConfigManager* config = Home::Config();
    return config ? DiceBoard::BaseGold(*config, Home::Level()) : 0;
}

}  // namespace

// ---- a stage of the track ----

int32_t UILuckySpinStageItem::RewardNum(const QuickType::LuckyStage& row, float gold) {
    // Money 2 scales with the player's base gold and is cut toward zero, so a product of 499.5
    // shows 499. Other money uses the fixed count of the row.
    return row.MoneyId == 2 ? static_cast<int32_t>(row.GoldNum * gold) : row.MoneyNum;
}

// The fill of the image is the stored progress; there is no separate number. A run reads its
// starting point here.
float UILuckySpinStageItem::value() const {
    const auto* slider = img_slider.Get();
    return slider ? slider->fillAmount : 0;
}

// Moves the fill and the marker from the same clamped value, so the king stays at the tip of the
// bar. The marker's travel is 10 shorter than the bar, so at 1 it stops just before the end.
void UILuckySpinStageItem::SetValue(float v) {
    if (auto* slider = img_slider.Get()) slider->fillAmount = std::clamp(v, 0.0f, 1.0f);
    if (auto* hero = rect_hero.Get()) hero->SetAnchoredPosition({(BarWidth - 10) * std::clamp(v, 0.0f, 1.0f), 0});
}

// Fills one row for group g (counted from 1) and row k (0 to 3), and can be repeated on a reused
// row: what an earlier stage switched on or off is set again here.
void UILuckySpinStageItem::Init(int g, int k, int curShowStage, int curShowCredit, float gold) {
    // Group 1 holds stages 1 to 4, so g = 3 with k = 2 gives 12 - 3 + 2 = 11.
    selfStage = 4 * g - 3 + k;
    baseGold = gold;
    const ConfigManager* config = Home::Config();
    sta = config ? config->GetLuckyStage(selfStage) : nullptr;
    // A number with no stage in the config hides its row. Its sta stays null, which the bar run
    // checks before using the row.
    gameObject()->SetActive(sta != nullptr);
    if (!sta) return;
    const QuickType::LuckyStage* last = config->GetMaxLuckyStage();
    Home::SetActive(go_allEnd, last && last->Stage == selfStage);
    const bool current = selfStage == curShowStage;
    const bool passed = selfStage < curShowStage;
    // Kept at 1 or more because it divides the credits below.
    const float points = static_cast<float>(std::max(1, sta->Points));
    Home::SetText(txt_process, current ? std::to_string(curShowCredit) + "/" + std::to_string(sta->Points) : "");
    // The current stage shows its share, passed stages are full and later ones empty: 30 credits
    // of 120 points fill the bar to 0.25. A later stage's 0 is also where its own run will start.
    SetValue(current ? static_cast<float>(curShowCredit) / points : (passed ? 1.0f : 0.0f));
    Home::SetActive(obj_finish, passed);
    // The marker belongs to the current stage. Once the whole track is passed no row is current,
    // so the last row keeps it and the king still has a place to stand.
    if (auto* hero = rect_hero.Get())
        hero->gameObject()->SetActive(current || (passed && last && last->Stage == selfStage));
    if (auto* bg = img_bg.Get()) {
        // Hiding the plate also hides the reward icon and count, which are its children. The tick
        // hangs on the row itself and so stays visible in the same place.
        bg->gameObject()->SetActive(!passed);
        if (!sta->Bg.str().empty()) UISpriteLoader::Load(bg, sta->Bg.str());
    }
    Home::SetText(txt_rewardNum, "x" + std::to_string(RewardNum(*sta, baseGold)));
    Shop::LoadMoneyIcon(img_icon.Get(), sta->MoneyId);
}

// Builds row k upward from the bottom of the group: k = 0 sits at 10 and k = 3 at 430, so higher
// stages stand higher. The stage is not known yet; Init supplies it.
UILuckySpinStageItem* UILuckySpinStageItem::Build(engine::UINode parent, int k) {
    engine::UINode row = parent.Empty("stage" + std::to_string(k))
                             .Anchors({0, 0}, {1, 0})
                             .Pivot({0.5f, 0})
                             .Pos(0, 10 + kRowHeight * static_cast<float>(k))
                             .Size(0, kRowHeight);
    auto* item = row.go()->AddComponent<UILuckySpinStageItem>();
    engine::UINode bar = row.Image("bar", "Assets/Texture/UI/LuckySpin/bar_back.png")
                             .Anchors({0, 0.5f}, {0, 0.5f})
                             .Pivot({0, 0.5f})
                             .Pos(kBarLeft, -10)
                             .Size(BarWidth, 40)
                             .RaycastTarget(false);
    bar.Sliced();
    // A horizontal fill that starts empty; SetValue drives its fillAmount.
    item->img_slider = engine::Handle<engine::UIImage>(bar.Image("fill", "Assets/Texture/UI/LuckySpin/bar_fill.png")
                                                           .Stretch()
                                                           .RaycastTarget(false)
                                                           .Fill(engine::FillMethod::Horizontal, 0)
                                                           .Get<engine::UIImage>());
    item->txt_process = engine::Handle<engine::Text>(bar.Text("txt_process", "", 26)
                                                         .Stretch()
                                                         .Align(engine::TextAnchor::MiddleCenter)
                                                         .Preset("Outline")
                                                         .Get<engine::Text>());
    // An empty marker with no picture of its own. It is anchored at the bar's left middle, so its
    // x counts from the bar's left edge, which the king's placement relies on.
    item->rect_hero = engine::Handle<engine::RectTransform>(
        bar.Empty("rect_hero").Anchors({0, 0.5f}, {0, 0.5f}).Size(10, 10).Active(false).rect());
    engine::UINode reward =
        row.Image("img_bg").Anchors({1, 0.5f}, {1, 0.5f}).Pos(-120, 0).Size(180, 120).RaycastTarget(false);
    item->img_bg = engine::Handle<engine::UIImage>(reward.Get<engine::UIImage>());
    item->img_icon = engine::Handle<engine::UIImage>(
        reward.Image("icon").Pos(-40, 0).Size(80, 80).RaycastTarget(false).Get<engine::UIImage>());
    item->txt_rewardNum = engine::Handle<engine::Text>(reward.Text("txt_rewardNum", "", 28, kInk)
                                                           .Anchors({0.5f, 0}, {1, 1})
                                                           .Size(0, 0)
                                                           .Align(engine::TextAnchor::MiddleCenter)
                                                           .Get<engine::Text>());
    item->obj_finish = engine::Handle<engine::GameObject>(row.Image("obj_finish", "Assets/Texture/UI/tick.png")
                                                              .Anchors({1, 0.5f}, {1, 0.5f})
                                                              .Pos(-120, 0)
                                                              .Size(80, 80)
                                                              .RaycastTarget(false)
                                                              .Active(false)
                                                              .go());
    // The name "stage" is looked up by the group's Init, which replaces this k + 1 with the real
    // stage number.
    row.Text("stage", "", 30, kInk)
        .SetText(std::to_string(k + 1))
        .Anchors({0, 0.5f}, {0, 0.5f})
        .Pos(70, 0)
        .Size(100, 60)
        .Align(engine::TextAnchor::MiddleCenter);
    // Shares the position of the stage number and is added after it; Init shows it on the track's
    // final stage.
    item->go_allEnd = engine::Handle<engine::GameObject>(row.Image("go_allEnd", "Assets/Texture/UI/pass_chest.png")
                                                             .Anchors({0, 0.5f}, {0, 0.5f})
                                                             .Pos(70, 0)
                                                             .Size(90, 90)
                                                             .RaycastTarget(false)
                                                             .Active(false)
                                                             .go());
    return item;
}

// ---- a group of four stages ----

UILuckySpinStageItem* UILuckySpinStage::Item(int stage) const {
    // Matches by stage number alone. A hidden row keeps its number too, so the caller must still
    // check sta.
    for (const auto& h : items)
        if (auto* item = h.Get(); item && item->selfStage == stage) return item;
    return nullptr;
}

// Gives the group its place on the track and refills its four rows. The list calls it for new and
// reused groups alike.
void UILuckySpinStage::Init(int g, int curShowStage, int curShowCredit) {
    group = g;
    // Worked out once here and handed to the four rows, as it is the same for the whole group.
    const float gold = BaseGold();
    for (int k = 0; k < 4; ++k)
        if (auto* item = items[static_cast<std::size_t>(k)].Get()) {
            item->Init(g, k, curShowStage, curShowCredit, gold);
            // The stage's number on its row.
            if (auto* label = item->gameObject()->FindChild("stage"))
                if (auto* t = label->GetComponent<engine::Text>()) t->SetText(std::to_string(item->selfStage));
        }
    // The road takes the colour of the user's current topic; without a user it keeps the colour it
    // had.
    const UserData* user = Home::User();
    if (user)
        for (const auto& road : img_roadBgs)
            if (auto* r = road.Get()) r->color = ToColor(user->GetCurrentTopicRoadColor());
}

// Places the king after the frame's updates, so it follows the marker a running bar has just
// moved. It stops at the first visible row with a visible marker.
void UILuckySpinStage::LateUpdate() {
    // The king stands on whichever stage shows its marker, at the marker's point on the bar.
    auto* king = hero.Get();
    if (!king) return;
    for (const auto& h : items) {
        UILuckySpinStageItem* item = h.Get();
        auto* marker = item ? item->rect_hero.Get() : nullptr;
        // Skips rows whose stage does not exist as well as rows whose marker is off.
        if (!item || !item->gameObject()->activeSelf() || !marker || !marker->gameObject()->activeSelf()) continue;
        const auto* row = item->gameObject()->GetComponent<engine::RectTransform>();
        // The king is anchored to the bottom centre of a group 960 wide, so -480 goes to the left
        // edge and 150 more to the bar's start. The bar's middle lies 60 above the row's bottom
        // and its top 80, so 85 puts the king's foot 5 above the bar.
        king->SetAnchoredPosition({-480 + kBarLeft + marker->anchoredPosition().x, row->anchoredPosition().y + 85});
        king->gameObject()->SetActive(true);
        return;
    }
    // A reused group may have shown the king for another stage, so it is hidden when no marker is
    // found.
    king->gameObject()->SetActive(false);
}

engine::GameObject* UILuckySpinStage::Build(engine::GameObject* parent) {
    engine::UINode node = engine::UIBuilder::Node("SpinStage1", parent).Size(960, 4 * kRowHeight + 20);
    auto* group = node.go()->AddComponent<UILuckySpinStage>();
    engine::UINode road = node.Panel("road", {228, 220, 192, 255}).Stretch(20, 0, 20, 0).RaycastTarget(false);
    group->img_roadBgs.emplace_back(road.Get<engine::UIImage>());
    for (int k = 0; k < 4; ++k)
        group->items[static_cast<std::size_t>(k)] =
            engine::Handle<UILuckySpinStageItem>(UILuckySpinStageItem::Build(node, k));
    group->hero = engine::Handle<engine::RectTransform>(node.Image("hero", "Assets/Texture/UI/LuckySpin/king.png")
                                                            .Pivot({0.5f, 0})
                                                            .Size(90, 90)
                                                            .RaycastTarget(false)
                                                            .Active(false)
                                                            .rect());
    // Bottom-centre anchors are what LateUpdate counts from; other anchors would shift the king
    // off the bar.
    group->hero->SetAnchors({0.5f, 0}, {0.5f, 0});
    return node.go();
}

// ---- the screen ----

QuickType::LuckyReward UILuckySpin::SlotOfView(int view) {
    // Finds the reward to draw on a strip view by going backwards: view to strip position,
    // position to target, target to reward row. A spin goes forwards with Id + 1 as its target,
    // hence the target - 1 here. Changing one side alone would make the strip stop on a slot
    // showing a different reward.
    QuickType::LuckyReward fixed;
    // Used when no target lies on the position or its reward row is missing, so the slot still
    // shows a multiplier and a colour.
    fixed.PointsMult = 3;
    fixed.Quality = 1;
    const int position = UILuckySpinStrip::PositionOfView(view);
    const ConfigManager* config = Home::Config();
    for (const auto& [target, p] : StripMotion::TargetTable())
        if (p == position && config)
            if (const auto* row = config->GetLuckyReward(target - 1)) return *row;
    return fixed;
}

// Opens the screen from the current user data. Without a user or a config it leaves before
// touching anything.
void UILuckySpin::UpdateData(const ParamArray&) {
    UserData* user = Home::User();
    const ConfigManager* config = Home::Config();
    if (!user || !config) return;
    CorvaneBrume::TrackCustomEventWithContext("clove_interact",
                                              SdkContext{{"lucky_grass", user->GetMoneyNum(GrassMoney)},
                                                         {"credits", user->luckyCredits()}});
    if (auto* bar = goTop.Get()) bar->Init({6, 2, GrassMoney}, false);
    // The shown stage and credits start equal to the saved ones. They part only when a win is
    // added, and the bar run then catches up.
    curShowStage = user->luckyStage();
    curShowCredit = user->luckyCredits();
    // Counts whole groups of four, so 12 stages make 3 groups.
    groups = config->GetLuckyStageCount() / 4;
    if (auto* bg = img_bg.Get()) bg->color = ToColor(user->GetCurrentTopicBgColor());
    // Starts at a full second so that the first frame writes the remaining time at once.
    secondClock_ = 1;
    if (auto* list = loopStage.Get()) {
        // The list keeps the callback, so it holds a handle rather than a bare pointer and yields
        // no row once the screen is gone.
        engine::Handle<UILuckySpin> self(this);
        const std::string topic = user->GetCurrentTopic();
        // Two entries more than the groups, for the banner on top and the start at the bottom.
        list->Init(groups + 2, [self, topic](engine::RecyclingListView& l, int index) -> engine::GameObject* {
            auto* s = self.Get();
            if (!s) return nullptr;
            // List indices run downwards while stages climb, so the order is turned round. With 3
            // groups, index 0 is entry 4 (the banner), index 1 is group 3, index 3 is group 1 and
            // index 4 is entry 0 (the start).
            const int entry = s->groups + 1 - index;
            if (entry == s->groups + 1) return l.NewListItem(topic);
            if (entry == 0) return l.NewListItem("SpinStage0");
            engine::GameObject* go = l.NewListItem("SpinStage1");
            if (auto* group = go ? go->GetComponent<UILuckySpinStage>() : nullptr)
                group->Init(entry, s->curShowStage, s->curShowCredit);
            return go;
        });
    }
    MoveToCurStage();
    ShowRatio();
    Home::SetText(txt_tips, Utils::GetLanguage(Constants::LuckyTips));
    Shop::LoadMoneyIcon(img_costIcon.Get(), GrassMoney);
}

// Scrolls to the group of the shown stage and returns its entry, so that a caller can fetch the
// same group from the list.
int UILuckySpin::MoveToCurStage() {
    const int entry = EntryOfStage(curShowStage);
    // The remainder tells the row in the group: 3 and 0 are the upper two rows, 1 and 2 the lower
    // two. The two halves need different offsets; stage 7 gives 3 and uses -140, stage 5 gives 1
    // and uses 200.
    const int r = curShowStage % 4;
    if (auto* list = loopStage.Get()) list->MovePanelToItemIndex(ListIndex(entry), r == 0 || r == 3 ? -140.0f : 200.0f);
    return entry;
}

// Switches the four buttons together. A spin uses it to lock them; ShowRatio later unlocks them
// one by one by its own conditions.
void UILuckySpin::SetButtons(bool on) {
    for (auto* b : {btn_minus.Get(), btn_plus.Get(), btn_start.Get(), btn_close.Get()}) Home::SetUsable(b, on);
}

// Brings the multiplier, the price, the buttons and the slots in line with ratioIndex and the
// user's free spins. It must run after either changes, and it also ends the lock set by a spin.
void UILuckySpin::ShowRatio() {
    const UserData* user = Home::User();
    if (!user) return;
    const bool free = user->luckyFreeCount() > 0;
    // Free spins carry the ratio they were won with. It replaces the player's choice and remains
    // selected after the last free spin.
    if (free) ratioIndex = user->luckyFreeRatio();
    const int m = Multiplier(ratioIndex);
    Home::SetText(txt_ratio, Utils::FormatLanguage("UILuckSpin2", m));
    Home::SetText(txt_cost, std::to_string(free ? 0 : m * Constants::LuckyDefaultCost));
    Home::SetText(txt_btnDesc, Utils::GetLanguage(free ? "UILuckSpin4" : "UILuckSpin3"));
    // ratioIndex stays within 0 to 3, and neither button works while free spins fix it.
    Home::SetUsable(btn_minus.Get(), !free && ratioIndex > 0);
    Home::SetUsable(btn_plus.Get(), !free && ratioIndex < 3);
    Home::SetUsable(btn_start.Get(), free || user->GetMoneyNum(GrassMoney) >= m * Constants::LuckyDefaultCost);
    // The close button has no condition, but a spin switched it off, so it has to be switched on
    // here.
    Home::SetUsable(btn_close.Get(), true);
    RefreshSpins();
}

// Rewrites the slots for the current multiplier. The children are found by the names given to them
// in Build, so a renamed child would no longer be updated.
void UILuckySpin::RefreshSpins() {
    auto* strip = spin.Get();
    if (!strip) return;
    const int m = Multiplier(ratioIndex);
    for (std::size_t i = 0; i < strip->items.size(); ++i) {
        engine::RectTransform* view = strip->items[i].Get();
        if (!view) continue;
        const QuickType::LuckyReward slot = SlotOfView(static_cast<int>(i));
        // The same product that OnClickStart pays out, so a slot shows what it is worth at this
        // ratio: multiplier 2 and PointsMult 3 give 6 times LuckyCreditsMult.
        if (auto* t = view->gameObject()->FindChild("txt_credits"))
            t->GetComponent<engine::Text>()->SetText(std::to_string(m * slot.PointsMult * Constants::LuckyCreditsMult));
        if (auto* bg = view->gameObject()->FindChild("bg1")) {
            auto it = Constants::LuckySpinQualityConfig.find(slot.Quality);
            // A quality without an entry leaves the slot's colour as it was.
            if (it != Constants::LuckySpinQualityConfig.end())
                bg->GetComponent<engine::UIImage>()->color = ToColor(it->second);
        }
        // A slot with extra spins names their number; the others show their points multiplier.
        if (auto* t = view->gameObject()->FindChild("txt_mul"))
            t->GetComponent<engine::Text>()->SetText(slot.ExtraNum <= 0
                                                         ? "x" + std::to_string(slot.PointsMult)
                                                         : Utils::FormatLanguage("UILuckSpin1", slot.ExtraNum));
    }
}

void UILuckySpin::OnAddBtnClick() {
    const UserData* user = Home::User();
    // Checks the state again besides the disabled button: the ratio must not move during a spin or
    // a bar run, because the slots and the free spins being won depend on it.
    if (spinning_ || animating() || (user && user->luckyFreeCount() > 0) || ratioIndex >= 3) return;
    ++ratioIndex;
    ShowRatio();
}

void UILuckySpin::OnMinusBtnClick() {
    const UserData* user = Home::User();
    if (spinning_ || animating() || (user && user->luckyFreeCount() > 0) || ratioIndex <= 0) return;
    --ratioIndex;
    ShowRatio();
}

void UILuckySpin::OpenMessage() {
    Home::OpenUI("UICommonMessage", {Utils::GetLanguage(Constants::LuckyMessageTittle),
                                     Utils::GetLanguage(Constants::LuckyMessageContent)});
}

// Settles the outcome before anything moves: check, roll, pay, then turn the strip towards the
// reward already drawn. The strip's motion has no say in the result.
void UILuckySpin::OnClickStart() {
    UserData* user = Home::User();
    const ConfigManager* config = Home::Config();
    auto* strip = spin.Get();
    if (!user || !config || !strip || spinning_ || animating()) return;
    // At the lucky maximum the spin is refused before any price is taken.
    if (user->CheckLuckyMax()) {
        Home::PlaySound("ui_error");
        Home::Tip(Utils::GetLanguage("UITipScript14"));
        return;
    }
    const bool free = user->luckyFreeCount() > 0;
    // Taken again from the user data, so the reward is counted with the free spins' own ratio.
    if (free) ratioIndex = user->luckyFreeRatio();
    const int m = Multiplier(ratioIndex);
    if (!free && user->GetMoneyNum(GrassMoney) < m * Constants::LuckyDefaultCost) return;
    // Rolled before paying, so a failed roll returns with nothing spent.
    const QuickType::LuckyReward* slot = config->GetLuckyRewardByWeight();
    if (!slot) return;
    // Fixed at the start and carried to the callback, so the payout is the one for the ratio paid
    // for.
    const int credits = m * slot->PointsMult * Constants::LuckyCreditsMult;
    // Stays 0 for a free spin. A paid one makes it negative, since AddMoney takes a signed change,
    // and the same signed number goes to the tracking event.
    int cost = 0;
    if (free) {
        user->CostLuckyFreeCount();
    } else {
        cost = -(m * Constants::LuckyDefaultCost);
        user->AddMoney(GrassMoney, cost, ItemTransactionPlacement::lucky_spin);
    }
    spinning_ = true;
    SetButtons(false);
    // A copy, because the callback runs much later and should not lean on a pointer into the
    // config.
    const QuickType::LuckyReward won = *slot;
    engine::Handle<UILuckySpin> self(this);
    // The target is Id + 1, the number SlotOfView undoes when it labels the slots.
    strip->OnClickStart(won.Id + 1, [self, won, cost, credits](int) {
        if (auto* s = self.Get()) s->OnStripStopped(won, cost, credits);
    });
}

// Pays the credits when the strip has stopped. The user data may jump several stages at once,
// while the shown stage and credits still hold the old state for the run that follows.
void UILuckySpin::OnStripStopped(const QuickType::LuckyReward& slot, int cost, int credits) {
    spinning_ = false;
    UserData* user = Home::User();
    if (!user) return;
    CorvaneBrume::TrackCustomEventWithContext("lucky_spin",
                                              SdkContext{{"cost_lucky_grass", cost}, {"credits", credits}});
    user->LuckyCreditsAdd(credits);
    PlayStageAnim(true);
    // Extra spins are stored with the ratio of this spin, so they are played at the same
    // multiplier.
    if (slot.ExtraNum > 0) user->SetLuckyFree(ratioIndex, slot.ExtraNum);
}

// Sets up the bar run for one stage; Update moves it and calls back here for the next. The first
// run starts from the progress already shown, later ones from an empty stage. Say stage 5 stands
// at 30 of 100 and the user is now on stage 6 with 20: stage 5 runs to 100, then stage 6 from 0 to
// 20.
void UILuckySpin::PlayStageAnim(bool isFirst) {
    const UserData* user = Home::User();
    if (!user) return;
    if (!isFirst) curShowCredit = 0;
    // Scrolls first, because the list can hand out the group only while it is among the shown
    // items.
    const int entry = MoveToCurStage();
    UILuckySpinStage* group = nullptr;
    if (auto* list = loopStage.Get())
        if (engine::GameObject* go = list->GetShownItemByIndex(ListIndex(entry)))
            group = go->GetComponent<UILuckySpinStage>();
    if (!group) {
        engine::Log::Error("No StageGroup");
        // With no row to animate, the run is skipped and closed properly; a plain return would
        // leave the buttons locked.
        FinishAnim();
        return;
    }
    UILuckySpinStageItem* item = group->Item(curShowStage);
    if (!item || !item->sta) {
        engine::Log::Error("No stageItem");
        FinishAnim();
        return;
    }
    const float points = static_cast<float>(std::max(1, item->sta->Points));
    // On the user's own stage the run ends at their credits; an earlier stage has been completed
    // and runs to its full points.
    const int p = item->selfStage == user->luckyStage() ? user->luckyCredits() : item->sta->Points;
    Home::SetText(item->txt_process, std::to_string(p) + "/" + std::to_string(item->sta->Points));
    if (auto* hero = item->rect_hero.Get()) hero->gameObject()->SetActive(true);
    // Begins at the fill on screen, so the bar does not jump when the run starts.
    runFrom_ = item->value();
    runTo_ = static_cast<float>(p) / points;
    runTime_ = 0;
    // Time is distance over speed, so the pace follows the distance and not a fixed duration. From
    // 0.3 to 1 with Pixel 400 and speed 200 it takes 0.7 * 400 / 200 = 1.4 seconds. A run that
    // would not go forward gets 0 and ends on the next update.
    runDuration_ =
        std::max(0.0f, (runTo_ - runFrom_) * static_cast<float>(item->sta->Pixel) / Constants::LuckyMoveAnimSpeed);
    // Set last, since a filled handle is what makes Update advance the run.
    running_ = engine::Handle<UILuckySpinStageItem>(item);
}

// Common end of a run, whether completed or broken off. It clears the handle, takes over the saved
// credits and lets ShowRatio unlock the buttons. The shown stage is left as the caller set it.
void UILuckySpin::FinishAnim() {
    running_ = {};
    const UserData* user = Home::User();
    if (user) curShowCredit = user->luckyCredits();
    MoveToCurStage();
    ShowRatio();
}

// Does two jobs a frame: it refreshes the remaining time about once a second and moves the bar
// run. Unscaled time keeps both going when the game's time scale is changed.
void UILuckySpin::Update() {
    const float dt = engine::Time::unscaledDeltaTime();
    if ((secondClock_ += dt) >= 1) {
        secondClock_ = 0;
        const UserData* user = Home::User();
        // Never below 0, so a time already passed reads as zero instead of a negative span.
        const int64_t left = user ? std::max<int64_t>(0, int64_t{user->luckyNextUpdateTime()} - Home::Now()) : 0;
        Home::SetText(txt_remainTime, user && user->luckyStatus() == 1
                                          ? Utils::FormatTime(engine::TimeSpan::FromSeconds(static_cast<double>(left)))
                                          : "--:--");
    }
    UILuckySpinStageItem* item = running_.Get();
    if (!item) {
        // An unset handle means no run. A set one whose row no longer exists means the run lost
        // its bar, so it is ended here to give the buttons back.
        if (running_ != engine::Handle<UILuckySpinStageItem>()) FinishAnim();
        return;
    }
    runTime_ += dt;
    // A duration of 0 counts as finished, which also avoids dividing by it.
    const float t = runDuration_ > 0 ? std::min(runTime_ / runDuration_, 1.0f) : 1.0f;
    item->SetValue(runFrom_ + (runTo_ - runFrom_) * t);
    if (t < 1) return;
    // The bar is full: its stage was paid when the credits arrived; here it is only heard.
    if (runTo_ >= 1) Home::PlaySound("ui_pickup");
    const UserData* user = Home::User();
    const ConfigManager* config = Home::Config();
    const QuickType::LuckyStage* last = config ? config->GetMaxLuckyStage() : nullptr;
    // Cleared before the next step, because PlayStageAnim may set a new run at once.
    running_ = {};
    // Tries the next stage. If the user stands on 6 and stage 6 has just run, 7 is too far: the
    // step is taken back and the run ends. If stage 5 has just run, 6 is allowed and gets its own
    // run.
    curShowStage += 1;
    if (!user || curShowStage > user->luckyStage()) {
        curShowStage -= 1;
        FinishAnim();
    } else if (last && last->Stage >= curShowStage) {
        PlayStageAnim(false);
    } else {
        // The user has gone past the final stage. The shown stage stays one beyond it, so the last
        // row counts as passed when it is filled again.
        FinishAnim();
    }
}

// Listens to money changes while the screen is enabled; OnDisable removes the same pairing of
// object and method, so the two must be changed together.
void UILuckySpin::OnEnable() {
    if (auto* events = Home::Events())
        events->MoneyChanged += EventHandler<>::Bind(this, &UILuckySpin::OnCreditsChange);
    Home::PlaySound("ui_open");
}

void UILuckySpin::OnDisable() {
    if (auto* events = Home::Events())
        events->MoneyChanged -= EventHandler<>::Bind(this, &UILuckySpin::OnCreditsChange);
}

namespace {

engine::GameObject* BuildStart(engine::GameObject* parent) {
    engine::UINode node = engine::UIBuilder::Node("SpinStage0", parent).Size(960, 120);
    node.Text("label", "", 36, kInk).Key("UILuckSpin7").Stretch().Align(engine::TextAnchor::MiddleCenter);
    return node.go();
}

// The topic is the node's name and the picture's file name as well as the template's key, so each
// entry of LuckyTopic needs a picture of that name.
engine::GameObject* BuildBanner(engine::GameObject* parent, const std::string& topic) {
    engine::UINode node = engine::UIBuilder::Node(topic, parent).Size(960, 280);
    node.Image("picture", "Assets/Texture/UI/LuckySpin/" + topic + ".png").Size(900, 260).RaycastTarget(false);
    node.Text("title", "", 60).Key("UILuckSpin5").Stretch().Align(engine::TextAnchor::MiddleCenter).Preset("Outline");
    return node.go();
}

}  // namespace

engine::GameObject* UILuckySpin::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    // Inactive until the end of Build, so the screen is first activated with its handles filled.
    root.Active(false);
    auto* screen = root.go()->AddComponent<UILuckySpin>();
    screen->layer = 2;
    engine::Handle<UILuckySpin> self(screen);
    screen->img_bg = engine::Handle<engine::UIImage>(
        root.Panel("Background", {251, 244, 210, 255}).Stretch().Get<engine::UIImage>());
    engine::UINode panel = root.Empty("Panel").Stretch(0, 0, 0, 150);
    screen->btn_close = engine::Handle<engine::Button>(Home::CloseButton(panel, screen).Get<engine::Button>());
    screen->btn_close->gameObject()->AddComponent<UIGray>();
    engine::UINode rules = panel.Button("btn_rules", "?", {74, 144, 226, 255})
                               .Anchors({0, 1}, {0, 1})
                               .Pivot({0, 1})
                               .Pos(16, -16)
                               .Size(90, 90);
    rules.OnClick(engine::Call(self, &UILuckySpin::OpenMessage));
    rules.Child("Label").FontSize(48).Preset("Outline");
    engine::UINode time = panel.Empty("time").Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, -24).Size(800, 60);
    time.Text("label", "", 30, kInk)
        .Key("UILuckSpin6")
        .Anchors({0, 0}, {0.5f, 1})
        .Pos(-5, 0)
        .Size(-10, 0)
        .Align(engine::TextAnchor::MiddleRight);
    screen->txt_remainTime = engine::Handle<engine::Text>(time.Text("txt_remainTime", "", 32, {200, 70, 60, 255})
                                                              .Anchors({0.5f, 0}, {1, 1})
                                                              .Pos(5, 0)
                                                              .Size(-10, 0)
                                                              .Align(engine::TextAnchor::MiddleLeft)
                                                              .Get<engine::Text>());

    // The track: a list of the stage groups between the banner and the start.
    engine::RecyclingListView* list = panel.List("loopStage");
    // The list is 700 shorter than the panel and hangs 100 below its top, which leaves 600 at the
    // bottom: exactly the block below, 580 high and raised by 20.
    engine::UIBuilder::Wrap(list->gameObject())
        .Anchors({0.5f, 0}, {0.5f, 1})
        .Pivot({0.5f, 1})
        .Pos(0, -100)
        .Size(980, -700);
    // Larger than the creation distance, so a row near the edge is not dropped and made again with
    // every small scroll.
    list->recycleDistance = 300;
    list->creationDistance = 200;
    list->AddTemplate("SpinStage1", &UILuckySpinStage::Build);
    list->AddTemplate("SpinStage0", &BuildStart);
    // UpdateData asks for the banner by the user's current topic, so a template is registered for
    // each topic beforehand.
    for (const std::string& topic : Constants::LuckyTopic)
        list->AddTemplate(topic, [topic](engine::GameObject* p) { return BuildBanner(p, topic); });
    screen->loopStage = engine::Handle<engine::RecyclingListView>(list);

    // The strip with its slots, then the cost panel and the buttons.
    engine::UINode bottom =
        panel.Empty("bottom").Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 20).Size(1040, 580);
    UILuckySpinStrip* strip = UILuckySpinStrip::Build(bottom);
    engine::UIBuilder::Wrap(strip->gameObject()).Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, -60);
    // Adds the parts of a slot once, without values. RefreshSpins fills bg1, txt_credits and
    // txt_mul by these names whenever the ratio is shown.
    for (std::size_t i = 0; i < strip->items.size(); ++i) {
        engine::UINode slot = engine::UIBuilder::Wrap(strip->items[i]->gameObject());
        slot.Image("bg1", "Assets/Texture/UI/LuckySpin/slot.png").Stretch(4, 4, 4, 4).RaycastTarget(false);
        slot.Image("icon", "Assets/Texture/Icon/Money/11.png").Pos(0, 30).Size(60, 60).RaycastTarget(false);
        slot.Text("txt_credits", "", 30, kInk)
            .Anchors({0, 0}, {1, 0})
            .Pivot({0.5f, 0})
            .Pos(0, 48)
            .Size(0, 40)
            .Align(engine::TextAnchor::MiddleCenter);
        // Small enough for "3 free spins" on one line; longer languages wrap to a second.
        slot.Text("txt_mul", "", 16, {150, 30, 30, 255})
            .Anchors({0, 0}, {1, 0})
            .Pivot({0.5f, 0})
            .Pos(0, 6)
            .Size(-8, 40)
            .Align(engine::TextAnchor::MiddleCenter);
    }
    screen->spin = engine::Handle<UILuckySpinStrip>(strip);
    screen->txt_tips = engine::Handle<engine::Text>(bottom.Text("txt_tips", "", 26, kInk)
                                                        .Anchors({0, 1}, {1, 1})
                                                        .Pivot({0.5f, 1})
                                                        .Pos(0, -4)
                                                        .Size(0, 50)
                                                        .Align(engine::TextAnchor::MiddleCenter)
                                                        .Get<engine::Text>());
    engine::UINode ratio =
        bottom.Empty("ratio").Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 190).Size(700, 100);
    screen->btn_minus = engine::Handle<engine::Button>(Home::Button(ratio, "btn_minus", "", {74, 144, 226, 255})
                                                           .Anchors({0, 0.5f}, {0, 0.5f})
                                                           .Pivot({0, 0.5f})
                                                           .Size(100, 100)
                                                           .OnClick(engine::Call(self, &UILuckySpin::OnMinusBtnClick))
                                                           .Get<engine::Button>());
    engine::UIBuilder::Wrap(screen->btn_minus->gameObject()).Child("Label").SetText("-").FontSize(60);
    screen->btn_plus = engine::Handle<engine::Button>(Home::Button(ratio, "btn_plus", "", {74, 144, 226, 255})
                                                          .Anchors({1, 0.5f}, {1, 0.5f})
                                                          .Pivot({1, 0.5f})
                                                          .Size(100, 100)
                                                          .OnClick(engine::Call(self, &UILuckySpin::OnAddBtnClick))
                                                          .Get<engine::Button>());
    engine::UIBuilder::Wrap(screen->btn_plus->gameObject()).Child("Label").SetText("+").FontSize(60);
    // The 110 on either side clears the minus and plus buttons, which are 100 wide, with 10 to
    // spare.
    screen->txt_ratio = engine::Handle<engine::Text>(ratio.Text("txt_ratio", "", 40, kInk)
                                                         .Stretch(110, 0, 110, 0)
                                                         .Align(engine::TextAnchor::MiddleCenter)
                                                         .Get<engine::Text>());
    engine::UINode start = Home::Button(bottom, "btn_start", "", {245, 154, 46, 255})
                               .Anchors({0.5f, 0}, {0.5f, 0})
                               .Pivot({0.5f, 0})
                               .Pos(0, 20)
                               .Size(420, 150)
                               .OnClick(engine::Call(self, &UILuckySpin::OnClickStart));
    screen->btn_start = engine::Handle<engine::Button>(start.Get<engine::Button>());
    screen->txt_btnDesc =
        engine::Handle<engine::Text>(start.Child("Label").Stretch(0, 60, 0, 0).FontSize(48).Get<engine::Text>());
    screen->img_costIcon = engine::Handle<engine::UIImage>(start.Image("icon")
                                                               .Anchors({0.5f, 0}, {0.5f, 0})
                                                               .Pos(-40, 36)
                                                               .Size(50, 50)
                                                               .RaycastTarget(false)
                                                               .Get<engine::UIImage>());
    screen->txt_cost = engine::Handle<engine::Text>(start.Text("txt_cost", "", 34)
                                                        .Anchors({0.5f, 0}, {0.5f, 0})
                                                        .Pos(30, 36)
                                                        .Size(120, 50)
                                                        .Align(engine::TextAnchor::MiddleLeft)
                                                        .Preset("Outline")
                                                        .Get<engine::Text>());
    screen->goTop = engine::Handle<UITop>(UITop::Build(root));
    root.Active(true);
    return root.go();
}
