/*
 * Lists the tasks of one system in order of interest and pays out the rewards of completed ones.
 * RefreshData fills and sorts showList, and the grid asks for a cell per visible index, which
 * UITaskItem::Show fills from that list. Cells are reused for different rows, so Show has to set
 * or clear whatever an earlier row left behind. A claim checks the player's progress again before
 * paying. A change of task data sorts the list anew and redraws the visible cells.
 */
#include "ui/home/UITask.h"

#include <algorithm>

#include "config/ConfigManager.h"
#include "core/EventManager.h"
#include "core/UIGray.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIBuilder.h"
#include "player/UserData.h"
#include "ui/home/HomeUtils.h"

// Compares the player's count with the row's target: 5 of 5 is claimable, 4 of 5 is not. No user
// or no stored progress counts as not claimable.
bool UITask::Claimable(const QuickType::Task& row) {
    const UserData* user = Home::User();
    const TaskStruct* data = user ? user->GetTaskData(row.Id) : nullptr;
    return data && data->Count >= row.Args;
}

// Scans the system's rows for the highest stage with the same Type. Gives 0 when there is no
// config or no row matches.
int32_t UITask::MaxStage(const QuickType::Task& row) {
    const ConfigManager* config = Home::Config();
    int32_t top = 0;
    if (config)
        for (const QuickType::Task* other : config->GetTaskList(row.sys))
            if (other->Type == row.Type) top = std::max(top, other->Stage);
    return top;
}

// The stored stage has to be past the last one, not equal to it: for a kind with stages 1 to 3, a
// stored 3 is still open and a stored 4 is finished.
bool UITask::Finished(const QuickType::Task& row) {
    const UserData* user = Home::User();
    return user && user->GetTaskStage(row.Id) > MaxStage(row);
}

void UITask::UpdateData(const ParamArray& param) {
    // If no system is passed, the one already held in `sys` is kept.
    if (const auto* s = ParamAt<int>(param, 0)) sys = *s;
    // Has to come before InitGrid, which takes the row count from showList and whose callback
    // reads the rows from it.
    RefreshData();
    auto* grid = mListView.Get();
    if (!grid) return;
    engine::Handle<UITask> self(this);
    // The callback outlives this call, so it reaches the screen through a handle. The 960 is the
    // cell width set in UITaskItem::Build.
    grid->InitGrid(static_cast<int>(showList.size()), 1, 960, 0,
                   [self](engine::RecyclingGridView& g, int index, int, int) -> engine::GameObject* {
                       engine::GameObject* go = g.NewListItem("UITaskItem");
                       auto* s = self.Get();
                       auto* item = go ? go->GetComponent<UITaskItem>() : nullptr;
                       // The index is checked against the current list, which may have become
                       // shorter since the grid was given its count.
                       if (s && item && index < static_cast<int>(s->showList.size()))
                           item->Show(*s->showList[static_cast<size_t>(index)]);
                       return go;
                   });
}

void UITask::RefreshData() {
    const UserData* user = Home::User();
    showList = user ? user->GetTaskList(sys) : std::vector<const QuickType::Task*>{};
    // One number stands for the sort order, largest first. A claimable row with Id 7 gets 99993,
    // an open one with Id 3 gets -3, and a finished, unclaimable one with Id 1 gets -10001, so
    // they appear as 7, 3, 1. Within a group the lower Id comes first. The groups stay apart only
    // while Ids are below 10000.
    auto key = [](const QuickType::Task* row) {
        return (Claimable(*row) ? 100000 : 0) + (Finished(*row) ? -10000 : 0) - row->Id;
    };
    std::stable_sort(showList.begin(), showList.end(),
                     [&](const QuickType::Task* a, const QuickType::Task* b) { return key(a) > key(b); });
}

// The count is set first, as the number of rows may have changed. The shown cells are then
// refilled even if it has not, because sorting may have put another row behind the same index.
void UITask::OnTaskDataChanged() {
    RefreshData();
    if (auto* grid = mListView.Get()) {
        grid->SetListItemCount(static_cast<int>(showList.size()), true);
        grid->RefreshAllShownItems();
    }
}

// OnDisable removes exactly this handler; keep the two in step, or a closed list would go on being
// refreshed.
void UITask::OnEnable() {
    if (auto* events = Home::Events()) events->OnTaskDataChanged += EventHandler<>::Bind(this, &UITask::OnTaskDataChanged);
}

void UITask::OnDisable() {
    if (auto* events = Home::Events()) events->OnTaskDataChanged -= EventHandler<>::Bind(this, &UITask::OnTaskDataChanged);
}

// ---- UITaskItem ----

void UITaskItem::SetGray(bool grey) {
    if (auto* g = dynamic_cast<ImageGray*>(gray.Get())) {
        g->UpdateStatus(grey);
        // Off and on again, so that the look redraws.
        g->gameObject()->SetActive(false);
        g->gameObject()->SetActive(true);
    }
    for (const auto& h : items) {
        UICommonItem* cell = h.Get();
        if (!cell || !cell->gameObject()->activeSelf()) continue;
        if (auto* go = cell->gameObject()->FindChild("go")) {
            Utils::UpdateGray(go->GetComponent<engine::Button>(), grey);
            go->SetActive(false);
            go->SetActive(true);
        }
    }
}

// Fills the cell for one row. The row is kept by pointer for the claim button, so it must live as
// long as the cell may show it.
void UITaskItem::Show(const QuickType::Task& row) {
    data = &row;
    Home::SetText(txt_name, Utils::FormatLanguage(row.Name.str(), row.Args));
    for (size_t i = 0; i < items.size(); ++i) {
        UICommonItem* cell = items[i].Get();
        if (!cell) continue;
        // A reward needs both an id and an amount, so the shorter list decides: with 2 ids and 3
        // amounts, two cells show and the third is hidden.
        if (i < row.Ids.size() && i < row.Nums.size()) {
            cell->Show(RewardData(row.Ids[i], row.Nums[i]), true, true, false);
            cell->gameObject()->SetActive(true);
        } else {
            cell->gameObject()->SetActive(false);
        }
    }
    // A finished kind shows its target as reached, such as 20/20, whatever the stored count is,
    // and has neither button.
    if (UITask::Finished(row)) {
        Home::SetText(txt_progress, std::to_string(row.Args) + "/" + std::to_string(row.Args));
        Home::SetActive(go_get, false);
        Home::SetActive(go_unget, false);
        SetGray(true);
        return;
    }
    // Needed because this cell may last have shown a finished row and still be grey.
    SetGray(false);
    const UserData* user = Home::User();
    const TaskStruct* progress = user ? user->GetTaskData(row.Id) : nullptr;
    // The count is not capped at the target, so 7/5 can appear.
    Home::SetText(txt_progress, std::to_string(progress ? progress->Count : 0) + "/" + std::to_string(row.Args));
    const bool claimable = progress && progress->Count >= row.Args;
    Home::SetActive(go_get, claimable);
    Home::SetActive(go_unget, !claimable);
}

void UITaskItem::OnGetBtnClick() {
    UserData* user = Home::User();
    // Works from a local copy, as `data` would change if a refresh during the claim gave this cell
    // another row.
    const QuickType::Task* row = data;
    if (!user || !row) return;
    Home::SetText(txt_name, Utils::FormatLanguage(row->Name.str(), row->Args));
    const TaskStruct* progress = user->GetTaskData(row->Id);
    // Refuses a stage that has already been passed, so a late tap on a stage 2 row pays nothing
    // once the stored stage is 3. Missing or insufficient progress is refused as well.
    if (user->GetTaskStage(row->Id) > row->Stage || !progress || progress->Count < row->Args) return;
    std::vector<RewardData> rewards;
    for (size_t i = 0; i < row->Ids.size() && i < row->Nums.size(); ++i) rewards.emplace_back(row->Ids[i], row->Nums[i]);
    for (const RewardData& r : rewards) user->AddMoney(r.id, r.num, ItemTransactionPlacement::task, true);
    Home::OpenUI("UICommonReward", {Utils::GetLanguage("UICommonReward1"), rewards});
    user->GetTaskReward(row->Id);
}

// A copied cell starts with handles to the template's parts; this points them at its own. A new
// handle field must be added here too, or copies would act on the template. `data` is left out
// because the row is not part of the cell.
void UITaskItem::RemapReferences(const engine::CopyMap& map) {
    txt_name = map.Map(txt_name);
    txt_progress = map.Map(txt_progress);
    for (auto& h : items) h = map.Map(h);
    go_get = map.Map(go_get);
    go_unget = map.Map(go_unget);
    gray = map.Map(gray);
}

engine::GameObject* UITaskItem::Build(engine::GameObject* parent) {
    engine::UINode cell = engine::UIBuilder::Node("UITaskItem", parent).Size(960, 270);
    cell.Active(false);
    auto* item = cell.go()->AddComponent<UITaskItem>();
    engine::UINode bg = cell.Panel("bg", {52, 62, 92, 255}).Stretch(0, 10, 0, 10);
    item->gray = engine::Handle<engine::Component>(bg.go()->AddComponent<ImageGray>());
    engine::UINode name = bg.Text("txt_name", "", 34).Anchors({0, 1}, {1, 1}).Pivot({0, 1}).Pos(24, -12).Size(-300, 60);
    name.Align(engine::TextAnchor::MiddleLeft);
    item->txt_name = engine::Handle<engine::Text>(name.Get<engine::Text>());
    engine::UINode rewards = bg.Row("rewards", 12).Anchors({0, 0}, {0, 0}).Pivot({0, 0}).Pos(24, 14).Size(560, 170);
    rewards.ControlChildSize(false, false).ExpandChildren(false, false).ChildAlignment(engine::TextAnchor::MiddleLeft);
    // Three cells of 170 with two gaps of 12 take 534 of the row's 560, so a fourth would not fit.
    for (int i = 0; i < RewardCells; ++i) {
        UICommonItem* reward = UICommonItem::Build(rewards, "item" + std::to_string(i));
        engine::UIBuilder::Wrap(reward->gameObject()).Size(170, 170);
        item->items.emplace_back(reward);
    }
    engine::UINode progress = bg.Text("txt_progress", "", 34).Anchors({1, 1}, {1, 1}).Pivot({1, 1}).Pos(-24, -12).Size(260, 60);
    progress.Align(engine::TextAnchor::MiddleRight);
    item->txt_progress = engine::Handle<engine::Text>(progress.Get<engine::Text>());
    engine::Handle<UITaskItem> self(item);
    engine::UINode get = Home::Button(bg, "go_get", "UIGameResult5", {70, 170, 90, 255})
                             .Anchors({1, 0}, {1, 0}).Pivot({1, 0}).Pos(-24, 30).Size(260, 110);
    get.OnClick([self] {
        if (auto* s = self.Get()) s->OnGetBtnClick();
    });
    item->go_get = engine::Handle<engine::GameObject>(get.go());
    // Same place and size as go_get, but without a click handler. Show displays one of the two, or
    // neither for a finished row.
    engine::UINode unget = Home::Button(bg, "go_unget", "UITask2", {110, 110, 120, 255})
                               .Anchors({1, 0}, {1, 0}).Pivot({1, 0}).Pos(-24, 30).Size(260, 110);
    item->go_unget = engine::Handle<engine::GameObject>(unget.go());
    cell.Active(true);
    return cell.go();
}

engine::GameObject* UITask::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    auto* screen = root.go()->AddComponent<UITask>();
    screen->layer = 2;
    Home::Backdrop(root);
    engine::UINode panel = root.Panel("Panel", {40, 48, 70, 250}).Size(1020, 1600);
    panel.Text("title", "", 56).Key("UITask1").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -30).Size(0, 90)
        .Align(engine::TextAnchor::MiddleCenter).Preset("Outline");
    Home::CloseButton(panel, screen);
    engine::RecyclingGridView* grid = panel.GridView("mListView");
    // Side margins of 30 leave 960 of the panel's 1020, exactly the width of a cell.
    engine::UIBuilder::Wrap(grid->gameObject()).Stretch(30, 30, 30, 150);
    grid->spacing = 16;
    // The name must equal the one that the grid callback in UpdateData passes to NewListItem.
    grid->AddTemplate("UITaskItem", &UITaskItem::Build);
    screen->mListView = engine::Handle<engine::RecyclingGridView>(grid);
    return root.go();
}
