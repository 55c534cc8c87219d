/*
 * Shared logic and widgets for reward ladders, where each row holds one point per pass. A target
 * function turns the player's progress into a count of reached rows, and the rest builds on the
 * rule that row index is reached while index < target: marks, claiming, scrolling and the progress
 * bar. PassLadderRow keeps the data of one visible row and listens for pass changes while enabled.
 * Indexes start at 0, while Sort in the configuration is used as starting at 1.
 */
#include "ui/shop/PassLadder.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

#include "config/ConfigManager.h"
#include "core/EventManager.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "player/UserData.h"
#include "ui/common/UISpriteLoader.h"
#include "ui/home/HomeUtils.h"
#include "ui/shop/ShopUtils.h"

using QuickType::PassPoint;

namespace PassLadder {

// Null both when the row has no entry for the pass and when the entry itself is null, so callers
// need a single check.
const PassPoint* Point(const Structure::LevelPass& row, int32_t passId) {
    const PassPoint* const* point = row.passPoints.TryGet(passId);
    return point ? *point : nullptr;
}

// A row opens when the next row's point is reached, hence Sort - 1. With points 5, 10, 15 and Sort
// 1 to 3, level 10 gives 1, so just the first row is open, and level 15 gives 2. Later matches
// overwrite earlier ones, so rows must be in ascending order.
int LevelPassTarget(const Rows& rows, int32_t freePassId, int32_t level) {
    int target = 0;
    for (const Structure::LevelPass& row : rows)
        if (const PassPoint* p = Point(row, freePassId); p && p->Point <= level) target = p->Sort - 1;
    // The last row has no successor to open it, so it opens once the level exceeds its own point:
    // in the example above, level 16 gives 3.
    if (!rows.empty())
        if (const PassPoint* last = Point(rows.back(), freePassId); last && last->Point < level) target = last->Sort;
    return target;
}

// Here a row opens as soon as its own point is reached, unlike LevelPassTarget. With points 10,
// 20, 30 and 20 shells the result is 2, so the first two rows are open. Below the first point it
// is 0.
int FundTarget(const Rows& rows, int32_t freePassId, int32_t shells) {
    int target = 0;
    for (const Structure::LevelPass& row : rows)
        if (const PassPoint* p = Point(row, freePassId); p && p->Point <= shells) target = p->Sort;
    if (!rows.empty())
        if (const PassPoint* last = Point(rows.back(), freePassId); last && last->Point <= shells) target = last->Sort;
    return target;
}

// Finds the row the list should scroll to: the lowest one with an unclaimed reward in an open pass
// whose point is within limit.
int ScrollIndex(const Rows& rows, const std::vector<int32_t>& passIds, int32_t limit, int target) {
    const UserData* user = Home::User();
    int index = INT_MAX;
    for (const Structure::LevelPass& row : rows)
        for (int32_t passId : passIds) {
            const PassPoint* p = Point(row, passId);
            if (!p || !user || !user->CheckPassOpen(passId) || user->CheckPassReward(passId, p->Id) || p->Point > limit)
                continue;
            index = std::min(index, p->Sort - 1);
        }
    // With nothing to claim, the search falls back to the first row.
    if (index == INT_MAX) index = 0;
    // Close to the current progress, the list starts three rows before the target to show some
    // context. With target 10, index 8 becomes 7, while index 2 stays so that the old reward is in
    // view. With target 2 the result is held at 0.
    if (std::abs(index - target) <= 3) index = std::max(target - 3, 0);
    return index;
}

// With an open pass, target 3 and nothing claimed, index 2 gets the red dot and light, and index 3
// gets the mask. Claiming index 2 swaps its dot and light for the tick and mask. Without player
// data the slot is locked and unclaimed.
Marks MarksOf(const PassPoint& point, int index, int target) {
    const UserData* user = Home::User();
    const bool claimed = user && user->CheckPassReward(point.Type, point.Id);
    const bool open = user && user->CheckPassOpen(point.Type);
    Marks m;
    m.got = claimed;
    m.mask = index >= target || claimed;
    m.red = m.light = open && !claimed && index < target;
    m.lock = !open;
    return m;
}

// A skin takes the place of the item list and has no count. Otherwise there is one slot per id,
// and an id without a matching number shows "x0".
std::vector<Slot> SlotsOf(const PassPoint& point) {
    const ConfigManager* config = Home::Config();
    if (!config) return {};
    if (const QuickType::Skin* skin = config->GetSkin(point.SkinId)) return {{skin->Icon.str(), ""}};
    std::vector<Slot> out;
    for (size_t j = 0; j < point.Ids.size(); ++j)
        out.push_back({Shop::MoneyIcon(point.Ids[j]), "x" + std::to_string(j < point.Nums.size() ? point.Nums[j] : 0)});
    return out;
}

// One tap handler for two cases: it pays the reward if it can be claimed, and otherwise opens
// information about what was tapped.
void Claim(const PassPoint& point, int index, int target, int slot) {
    UserData* user = Home::User();
    const ConfigManager* config = Home::Config();
    if (!user || !config) return;
    const QuickType::Skin* skin = config->GetSkin(point.SkinId);
    // The same condition as the red dot in MarksOf; keep the two in step, or a slot would promise
    // a claim that a tap does not give.
    if (user->CheckPassOpen(point.Type) && !user->CheckPassReward(point.Type, point.Id) && index < target) {
        std::vector<RewardData> rewards;
        if (skin) {
            user->AddSkin(skin->Id);
            user->DressedSkin(skin->Id, false);
            rewards.emplace_back(skin->MoneyId, 1);
        } else {
            // Stops at the shorter of the two lists, so an id without a number is not paid.
            for (size_t j = 0; j < point.Ids.size() && j < point.Nums.size(); ++j) {
                user->AddMoney(point.Ids[j], point.Nums[j], ItemTransactionPlacement::level_pass, true);
                rewards.emplace_back(point.Ids[j], point.Nums[j]);
            }
        }
        Shop::ShowRewards(rewards);
        user->GetPassReward(point.Type, point.Id);
        return;
    }
    if (skin) {
        const QuickType::MoneyConfig* money = config->GetMoneyConfig(skin->MoneyId);
        // Prefers the texts of the skin's money entry; without one, the skin's own name and icon
        // are used with an empty description.
        Home::OpenUI("UICommonInfo", {Utils::GetLanguage(money ? money->Name.str() : skin->Name.str()),
                                      money ? money->Icon.str() : skin->Icon.str(),
                                      money ? Utils::GetLanguage(money->Desc.str()) : std::string()});
        return;
    }
    // Negative slots are raised to 0 before the cast, as -1 would turn into a huge unsigned index.
    // A slot past the last id opens nothing.
    const size_t j = static_cast<size_t>(std::max(0, slot));
    if (j < point.Ids.size()) Home::OpenUI("UIMoneyInfo", {static_cast<int>(point.Ids[j])});
}

// Places the bar behind the reached rows and the marker at their end. Either pointer may be null.
void LayoutProgress(engine::RectTransform* background, engine::RectTransform* marker, int target, int rows, float top) {
    if (background) {
        background->SetAnchors({0.5f, 1}, {0.5f, 1});
        background->SetPivot({0.5f, 1});
        // Up past the list's top, down to the last reached row (past the end once all are).
        const float extra = target < rows ? 600 : 1600;
        // The bar starts 600 above the list, so the extra 600 cancels out and its lower end lies
        // exactly at top + target * RowHeight. Once all rows are reached, the extra 1600 carries
        // it 1000 further.
        background->SetSizeDelta({RowWidth, static_cast<float>(target) * RowHeight + top + extra});
        background->SetAnchoredPosition({0, 600});
        background->gameObject()->SetActive(target > 0);
    }
    if (marker) {
        marker->SetAnchors({0.5f, 1}, {0.5f, 1});
        // Sits on the border between the last reached row and the next one. It is hidden at both
        // ends, so its position need not be updated when all rows are reached.
        if (target < rows) marker->SetAnchoredPosition({0, -top - static_cast<float>(target) * RowHeight});
        marker->gameObject()->SetActive(target > 0 && target < rows);
    }
}

// A middle row's line runs from the row's top edge down one RowHeight. The first row's line starts
// at the bottom edge and rises 1800, the last one's hangs 1800 down from the top edge, so the
// track seems to go on past the list. A single row counts as the last.
void LayoutLine(engine::RectTransform* line, int index, int rows, float width, float x) {
    if (!line) return;
    const bool last = index == rows - 1;
    const bool first = index == 0 && !last;
    float pivotY = 0, anchorY = 1, height = RowHeight, y = -RowHeight;
    if (last) {
        pivotY = anchorY = 1;
        height = 1800;
        y = 0;
    } else if (first) {
        pivotY = anchorY = 0;
        height = 1800;
        y = 0;
    }
    line->SetPivot({0.5f, pivotY});
    line->SetAnchors({0.5f, anchorY}, {0.5f, anchorY});
    line->SetSizeDelta({width, height});
    line->SetAnchoredPosition({x, y});
}

// The button sits on the slot's root, and the icon, light, mask and badges let taps pass through
// to it. The click action is left to the caller, which gets the handles back by value.
SlotWidgets BuildSlot(engine::UINode row, const std::string& name, float x, float width) {
    SlotWidgets w;
    engine::UINode slot =
        row.Panel(name, {255, 255, 255, 255}).Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).Pos(x, 0).Size(width, 170);
    slot.Layout(width, 170);
    slot.Sprite("Assets/Texture/UI/Common/box.png").Sliced();
    w.root = engine::Handle<engine::GameObject>(slot.go());
    w.btn = engine::Handle<engine::Button>(slot.go()->AddComponent<engine::Button>());
    engine::UINode light = slot.Image("go_light", "Assets/Texture/Effect/ui_getEquip.png").Stretch(-16, -16, -16, -16);
    w.go_light = engine::Handle<engine::GameObject>(light.RaycastTarget(false).go());
    engine::UINode icon = slot.Image("img_icon").Pos(0, 8).Size(112, 112).RaycastTarget(false);
    w.img_icon = engine::Handle<engine::UIImage>(icon.Get<engine::UIImage>());
    engine::UINode num = slot.Text("txt_num", "", 30).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Pos(0, 4).Size(-20, 40);
    num.Align(engine::TextAnchor::LowerRight).Preset("Outline");
    w.txt_num = engine::Handle<engine::Text>(num.Get<engine::Text>());
    engine::UINode mask = slot.Panel("go_mask", {0, 0, 0, 120}).Stretch(6, 6, 6, 6).RaycastTarget(false);
    w.go_mask = engine::Handle<engine::GameObject>(mask.go());
    engine::UINode got = slot.Image("go_got", "Assets/Texture/UI/tick.png").Size(90, 90).RaycastTarget(false);
    w.go_got = engine::Handle<engine::GameObject>(got.go());
    engine::UINode lock = slot.Image("go_lock", "Assets/Texture/UI/lock.png").Anchors({0, 1}, {0, 1}).Pivot({0, 1});
    w.go_lock = engine::Handle<engine::GameObject>(lock.Pos(6, -6).Size(52, 52).RaycastTarget(false).go());
    engine::UINode red = slot.Image("go_red", "Assets/Texture/UI/red_dot.png").Anchors({1, 1}, {1, 1}).Pivot({1, 1});
    w.go_red = engine::Handle<engine::GameObject>(red.Pos(-4, -4).Size(36, 36).RaycastTarget(false).go());
    return w;
}

void ShowMarks(const SlotWidgets& w, const Marks& m) {
    Home::SetActive(w.go_got, m.got);
    Home::SetActive(w.go_mask, m.mask);
    Home::SetActive(w.go_red, m.red);
    Home::SetActive(w.go_light, m.light);
    Home::SetActive(w.go_lock, m.lock);
}

// An empty icon path leaves the previous picture in place, while the count is written even when
// empty, so a reused slot does not keep an old number.
void ShowSlot(const SlotWidgets& w, const Slot& slot, const Marks& marks) {
    Home::SetActive(w.root, true);
    if (auto* icon = w.img_icon.Get(); icon && !slot.icon.empty()) UISpriteLoader::Load(icon, slot.icon);
    Home::SetText(w.txt_num, slot.count);
    ShowMarks(w, marks);
}

// Without a separator, rect_rightLine stays unset. The side lines get no position here; LayoutLine
// can place them and ignores a null line.
TrackWidgets BuildTrack(engine::UINode row, float trackX, bool separator) {
    TrackWidgets t;
    engine::UINode left = row.Panel("rect_leftLine", {120, 78, 46, 255}).RaycastTarget(false);
    t.rect_leftLine = left.rect();
    if (separator) t.rect_rightLine = row.Panel("rect_rightLine", {120, 78, 46, 120}).RaycastTarget(false).rect();
    // The reached part of the track, over the row.
    engine::UINode top =
        row.Panel("go_lineTop", {250, 200, 60, 255}).Anchors({0.5f, 0}, {0.5f, 1}).Pos(trackX, 0).Size(13.8f, 0);
    t.go_lineTop = engine::Handle<engine::GameObject>(top.RaycastTarget(false).go());
    engine::UINode badge = row.Panel("point", {255, 255, 255, 255}).Pos(trackX, 0).Size(120, 84);
    badge.Sprite("Assets/Texture/UI/Common/button_orange.png").Sliced().RaycastTarget(false);
    engine::UINode text =
        badge.Text("txt_point", "", 40).Stretch().Align(engine::TextAnchor::MiddleCenter).Preset("Outline");
    t.txt_point = engine::Handle<engine::Text>(text.Get<engine::Text>());
    return t;
}

}  // namespace PassLadder

// Takes over the data of a row, which lets a row object be reused for another index. The object's
// name counts from 1, so index 0 ends in "1". The first pass id is taken as the free pass; its
// point labels the badge and is returned, or null if there is none.
const PassPoint* PassLadderRow::Take(const char* name, const Structure::LevelPass& row, int rowIndex, int rowTarget,
                                     int rows, const std::vector<int32_t>& ids, const PassLadder::TrackWidgets& track) {
    lps = row;
    index = rowIndex;
    target = rowTarget;
    maxCount = rows;
    passIds = ids;
    gameObject()->SetName(name + std::to_string(rowIndex + 1));
    const PassPoint* free = passIds.empty() ? nullptr : PassLadder::Point(lps, passIds[0]);
    Home::SetText(track.txt_point, free ? std::to_string(free->Point) : std::string());
    Home::SetActive(track.go_lineTop, index < target);
    return free;
}

// Listens just while enabled. Enabling does not refresh the marks by itself, so a change missed
// while disabled has to be picked up by whoever fills the row.
void PassLadderRow::OnEnable() {
    if (auto* events = Home::Events())
        events->OnLevelPassChanged += EventHandler<>::Bind(this, &PassLadderRow::RefreshMarks);
}

// Must bind the same object and method as OnEnable, so that the subscription made there is the one
// removed.
void PassLadderRow::OnDisable() {
    if (auto* events = Home::Events())
        events->OnLevelPassChanged -= EventHandler<>::Bind(this, &PassLadderRow::RefreshMarks);
}
