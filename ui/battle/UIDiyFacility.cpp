/*
 * Builds and runs the screen on which the player picks the two props a battle starts with.
 * UpdateData gathers the unlocked props into allProps, and the recycling grid binds cells from
 * that list on demand. An accepted tap changes selectIds, refreshes the counter and the confirm
 * button, and sends the new selection over the event bus, from which the enabled cells update
 * their marks. Confirm hands selectIds to BoardRules, at the cost of a free use or after a reward
 * video, while skip leaves the start props to the battle's InitProp. Both ways then show the shelf
 * and close the screen.
 */
#include "ui/battle/UIDiyFacility.h"

#include <algorithm>

#include "battle/Battle.h"
#include "battle/BattleRoot.h"
#include "battle/BoardRules.h"
#include "config/ConfigManager.h"
#include "core/EventManager.h"
#include "core/UtilsText.h"
#include "engine/Log.h"
#include "engine/ui/UIBuilder.h"
#include "player/UserData.h"
#include "sdk/SDKManager.h"
#include "ui/GameRoot.h"
#include "ui/home/HomeUtils.h"

namespace {
// Shared by both cell templates and by InitGrid, so an empty slot takes the same room as a prop. A
// row of four needs 4 * 200 + 3 * 20 = 860 units, which fits the 960-wide panel.
constexpr float kCell = 200;
}

// ---- one cell ---------------------------------------------------------------------------------

engine::GameObject* UIDiyFacilityItem::Build(engine::GameObject* parent) {
    engine::UINode cell = engine::UIBuilder::Wrap(parent).Button("UIDiyFacilityItem", "", {50, 60, 90, 255}).Size(kCell, kCell);
    cell.Child("Label").Active(false);
    auto* item = cell.go()->AddComponent<UIDiyFacilityItem>();
    item->img_icon = engine::Handle<engine::UIImage>(cell.Image("img_icon").Size(150, 150).RaycastTarget(false).Get<engine::UIImage>());
    engine::UINode mark = cell.Panel("go_select", {90, 220, 110, 120}).Stretch();
    mark.RaycastTarget(false);
    mark.Active(false);
    item->go_select = mark.go()->handle();
    return cell.go();
}

// A filler cell with neither a button nor the item component; the grid callback returns it before
// any listener or prop is bound.
engine::GameObject* UIDiyFacilityItem::BuildNone(engine::GameObject* parent) {
    engine::UINode cell = engine::UIBuilder::Wrap(parent).Panel("UIDiyFacilityNone", {30, 34, 50, 160}).Size(kCell, kCell);
    return cell.go();
}

// Clears the mark first because a recycled cell may still carry the one of its previous prop. The
// caller follows with OnDataChanged to set it again for the prop now shown.
void UIDiyFacilityItem::Show(const QuickType::PropLevel* pl) {
    Home::SetActive(go_select, false);
    propLevel = pl;
    if (auto* img = img_icon.Get(); img && pl && !pl->Icon.empty()) {
        img->SetSpriteKey(pl->Icon.str());
        img->SetNativeSize();
    }
}

// Works from the full selection rather than from a change, so repeating a call alters nothing. A
// cell without a prop level is never marked.
void UIDiyFacilityItem::OnDataChanged(const std::vector<int>& ids) {
    Home::SetActive(go_select, propLevel && std::find(ids.begin(), ids.end(), propLevel->Id) != ids.end());
}

// The subscription lasts only while the cell is enabled. A selection change sent in between is
// missed, which is why binding a cell also calls OnDataChanged directly.
void UIDiyFacilityItem::OnEnable() { events_.Add(&EventManager::OnDiyFacilityDataChanged, this, &UIDiyFacilityItem::OnDataChanged); }
void UIDiyFacilityItem::OnDisable() { events_.Clear(); }

// ---- the screen -------------------------------------------------------------------------------

engine::GameObject* UIDiyFacility::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    root.Active(false);
    auto* screen = root.go()->AddComponent<UIDiyFacility>();
    screen->layer = 2;
    engine::Handle<UIDiyFacility> self(screen);
    auto on = [self](void (UIDiyFacility::*fn)()) { return engine::Call(self, fn); };
    Home::Backdrop(root);
    engine::UINode panel = root.Panel("Panel", {40, 48, 70, 250}).Size(960, 1400);
    panel.Text("title", "", 52).Key("UIDiyFacility1").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -30).Size(0, 80)
        .Align(engine::TextAnchor::MiddleCenter).Preset("Outline");
    screen->txt_num = engine::Handle<engine::Text>(panel.Text("txt_num", "", 40).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -110)
                                                       .Size(0, 60).Align(engine::TextAnchor::MiddleCenter).Get<engine::Text>());
    engine::RecyclingGridView* grid = panel.GridView("gridView");
    engine::UIBuilder::Wrap(grid->gameObject()).Stretch(40, 220, 40, 190);
    grid->spacing = 20;
    grid->AddTemplate("UIDiyFacilityItem", &UIDiyFacilityItem::Build);
    grid->AddTemplate("UIDiyFacilityNone", &UIDiyFacilityItem::BuildNone);
    screen->gridView = engine::Handle<engine::RecyclingGridView>(grid);
    engine::UINode skip = Home::Button(panel, "btn_skip", "UIDiyFacility2", {90, 90, 110, 255}).Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(-220, 60).Size(380, 120);
    skip.OnClick(on(&UIDiyFacility::OnSkipBtnClick));
    engine::UINode confirm = Home::Button(panel, "btn_confirm", "UIEdit8", {60, 160, 80, 255}).Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(220, 60).Size(380, 120);
    confirm.OnClick(on(&UIDiyFacility::OnConfirmBtnClick));
    screen->btn_confirm = engine::Handle<engine::Button>(confirm.Get<engine::Button>());
    engine::UINode video = confirm.Image("go_video", "Assets/Texture/UI/video.png").Anchors({1, 1}, {1, 1}).Pivot({1, 1}).Size(56, 56);
    video.RaycastTarget(false);
    screen->go_video = video.go()->handle();
    root.Active(true);
    return root.go();
}

void UIDiyFacility::UpdateData(const ParamArray&) {
    const ConfigManager* config = Home::Config();
    UserData* user = Home::User();
    std::vector<const QuickType::Prop*> attack, other;
    if (const auto* props = config ? config->GetProps() : nullptr)
        for (const auto& prop : *props) {
            if (prop.Weight <= 0) continue;
            const QuickType::PropLevel* first = config->GetPropLevel(prop.Id, 1);
            // Level 1 stands for the whole prop here: without that row, or without user data to
            // check the unlock against, the prop is left out.
            if (!first || !user || !user->CheckUnlock(*first)) continue;
            (prop.Type > 0 ? attack : other).push_back(&prop);
        }
    atkProps = static_cast<int32_t>(attack.size());
    // Rounds up to a whole row of four: 5 attack props give (5 + 3) / 4 * 4 = 8, 8 stay 8 and 0
    // stay 0. The slots added are null entries, so the other props start on a row of their own.
    atkCount = (atkProps + 3) / 4 * 4;
    allProps = attack;
    allProps.resize(static_cast<std::size_t>(atkCount), nullptr);
    allProps.insert(allProps.end(), other.begin(), other.end());
    if (auto* grid = gridView.Get()) {
        engine::Handle<UIDiyFacility> self(this);
        grid->InitGrid(static_cast<int>(allProps.size()), 4, kCell, 20,
                       [self](engine::RecyclingGridView& g, int index, int, int) -> engine::GameObject* {
                           auto* s = self.Get();
                           if (!s || index < 0 || index >= static_cast<int>(s->allProps.size())) return nullptr;
                           const QuickType::Prop* prop = s->allProps[static_cast<std::size_t>(index)];
                           if (!prop) return g.NewListItem("UIDiyFacilityNone");
                           engine::GameObject* go = g.NewListItem("UIDiyFacilityItem");
                           if (auto* button = go ? go->GetComponent<engine::Button>() : nullptr) {
                               // The cell is reused while scrolling. Without this a tap would also
                               // run the listeners of the props it showed before.
                               button->onClick.RemoveAllListeners();
                               const int32_t id = prop->Id;
                               button->onClick.AddListener([self, id] {
                                   if (auto* t = self.Get()) t->OnPropClick(id);
                               });
                           }
                           if (auto* item = go ? go->GetComponent<UIDiyFacilityItem>() : nullptr) {
                               const ConfigManager* c = Home::Config();
                               item->Show(c ? c->GetPropLevel(prop->Id, 1) : nullptr);
                               item->OnDataChanged(s->selectIds);
                           }
                           return go;
                       });
    }
    RefreshUI();
    // With no free uses left, confirming needs the video, so it is requested ahead of time.
    if (user && user->diyFacilityRemainCount() <= 0) SDKManager::PreLoadVideoReward(RewardVideoType::DiyFacility);
}

void UIDiyFacility::RefreshUI() {
    UserData* user = Home::User();
    Home::SetActive(go_video, !user || user->diyFacilityRemainCount() <= 0);
    Home::SetUsable(btn_confirm.Get(), selectIds.size() > 1);
    Home::SetText(txt_num, std::to_string(selectIds.size()) + " / " + std::to_string(Constants::GameInitRandomCount));
}

void UIDiyFacility::OnPropClick(int32_t id) {
    engine::Log::Info("UIDiyFacility: prop " + std::to_string(id));
    auto* bus = EventManager::Instance();
    // A tap on a picked prop takes it back. This comes before the limits below, so a full
    // selection can still be changed.
    if (auto it = std::find(selectIds.begin(), selectIds.end(), id); it != selectIds.end()) {
        selectIds.erase(it);
        RefreshUI();
        if (bus) bus->EmitOnDiyFacilityDataChanged(std::vector<int>(selectIds.begin(), selectIds.end()));
        return;
    }
    const ConfigManager* config = Home::Config();
    auto type = [config](int32_t prop) {
        const QuickType::Prop* row = config ? config->GetProp(prop) : nullptr;
        return row ? row->Type : 0;
    };
    const char* refusal = nullptr;
    // Two type 0 picks are refused; one of type 0 with one above 0 passes in either order. An id
    // without a config row counts as type 0.
    if (selectIds.size() == 1 && type(selectIds[0]) == 0 && type(id) == 0) {
        refusal = "DiyFacility2";
    } else if (selectIds.size() >= 2) {
        refusal = "DiyFacility3";
    }
    if (refusal) {
        PlaySound("ui_error");
        Home::OpenUI("UITip", {Utils::GetLanguage(refusal)});
        return;
    }
    PlaySound("ui_select");
    selectIds.push_back(id);
    RefreshUI();
    if (bus) bus->EmitOnDiyFacilityDataChanged(std::vector<int>(selectIds.begin(), selectIds.end()));
}

void UIDiyFacility::Confirm() {
    BoardRules::SetStartProps(selectIds);
    BoardRules::ShowShelf(true);
    Close();
}

void UIDiyFacility::OnConfirmBtnClick() {
    if (selectIds.size() < 2) return;
    UserData* user = Home::User();
    if (user && user->diyFacilityRemainCount() > 0) {
        user->diyFacilityRemainCount(user->diyFacilityRemainCount() - 1);
        Confirm();
        return;
    }
    // The video ends later, when the screen may be gone; the handle then gives null and nothing is
    // confirmed.
    engine::Handle<UIDiyFacility> self(this);
    SDKManager::ShowRewardVideo(
        [self](bool) {
            if (auto* s = self.Get()) s->Confirm();
        },
        RewardVideoType::DiyFacility);
}

// The picks made so far are ignored here: selectIds never reaches BoardRules on this path.
void UIDiyFacility::OnSkipBtnClick() {
    if (auto* root = GameRoot::Instance()) root->Battle().InitProp();
    BoardRules::ShowShelf(true);
    Close();
}
