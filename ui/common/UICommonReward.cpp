/*
 * Shows the granted currencies and equipment as cells that grow in one after another, then hands
 * over when the dialog is disabled. Each UpdateData adds to the stored lists and rebuilds the
 * cells from them, currencies first, with one running index that sets both a cell's name and its
 * delay. Build wires the handles the other methods read and keeps the cell templates in an
 * inactive node outside the list. OnDisable empties the lists, so requests add up only until then.
 */
#include "ui/common/UICommonReward.h"

#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "core/EventManager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/ObjectCopy.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIBuilder.h"
#include "ui/common/UICommonItem.h"
#include "ui/common/UIEquipItem.h"
#include "ui/common/UISpriteLoader.h"
#include "ui/common/UtilsReward.h"

namespace {
constexpr int kNoAmountType = 3;
constexpr float kCell = 200;
constexpr float kSpacing = 30;
}  // namespace

void UICommonReward::UpdateData(const ParamArray& param) {
    PlaySound("ui_reward");
    std::string storage;
    // The title is used before storage is passed on again below, since the returned pointer may
    // refer to storage.
    const std::string* title = TextParamAt(param, 0, storage);
    if (auto* t = txt_title.Get()) t->SetText(title ? *title : std::string());
    // Copies: the caller's lists stay the caller's, whatever this dialog does with its own.
    if (const auto* rewards = ParamAt<std::vector<RewardData>>(param, 1)) {
        Utils::MergeRewardDatas(data, *rewards);
        if (const std::string* back = TextParamAt(param, 2, storage)) backUI = *back;
    } else if (const auto* equips = ParamAt<std::vector<EquipData>>(param, 1)) {
        equipDatas.insert(equipDatas.end(), equips->begin(), equips->end());
        if (const auto* rewards2 = ParamAt<std::vector<RewardData>>(param, 2))
            data.insert(data.end(), rewards2->begin(), rewards2->end());
    }
    RebuildCells();
}

float UICommonReward::BackgroundHeight(int cells) const {
    const auto* grid = layout.Get();
    const float unit = grid ? grid->cellSize().y + grid->spacing().y : 0;
    // (cells - 1) / Columns truncates toward zero, so no cells still count as one row.
    const int rows = (cells - 1) / Columns + 1;
    // The extra unit leaves half a unit above the grid for the title and half below it for the
    // continue text. With cells 200 high and a spacing of 30 a unit is 230: five cells make 4 / 4
    // + 1 = 2 rows, so the height is 690.
    return static_cast<float>(rows + 1) * unit;
}

void UICommonReward::RebuildCells() {
    ClearCells();
    int index = 0;
    for (const RewardData& reward : data) AddRewardCell(reward, index++);
    for (const EquipData& equip : equipDatas) AddEquipCell(equip, index++);
    if (auto* bg = bgRect.Get()) bg->SetSizeDelta({bg->sizeDelta().x, BackgroundHeight(index)});
}

void UICommonReward::ClearCells() {
    auto* list = listRect.Get();
    if (!list) return;
    // A copy of the child list, so deactivating and destroying cells can't disturb the loop.
    const auto children = list->gameObject()->children();
    for (engine::GameObject* cell : children) {
        if (!cell->IsAlive()) continue;
        cell->SetActive(false);  // out of the grid at once; the object goes at the end of the frame
        engine::Object::Destroy(cell);
    }
}

namespace {
// Activates the cell at scale 0 and grows it after its turn's delay, on unscaled time.
engine::Tween Appear(engine::GameObject* cell, int index) {
    cell->SetActive(true);
    cell->transform()->SetLocalScale({0, 0, 0});
    // The cell at index 2 starts after 0.25 + 2 * 0.1 = 0.45 seconds and has its full size at
    // 0.65.
    return engine::Tweens::Scale(cell->transform(), 1.0f, UICommonReward::GrowTime)
        .SetDelay(UICommonReward::FirstDelay + UICommonReward::DelayStep * static_cast<float>(index))
        .SetUnscaled();
}
}  // namespace

void UICommonReward::AddRewardCell(const RewardData& reward, int index) {
    auto* templ = item.Get();
    auto* list = listRect.Get();
    if (!templ || !list) return;
    engine::GameObject* cell = engine::Instantiate(templ, list->gameObject());
    cell->SetName("item" + std::to_string(index));
    const auto* config = ConfigManager::Instance();
    // An id without a config row still gets a cell with its amount; its icon, frame and tap stay
    // as the template has them.
    const QuickType::MoneyConfig* money = config ? config->GetMoneyConfig(reward.id) : nullptr;
    if (auto* num = cell->FindChild("go/root/num")) {
        if (auto* t = num->GetComponent<engine::Text>()) t->SetText("x" + std::to_string(reward.num));
        num->SetActive(!money || money->Type != kNoAmountType);
    }
    if (money) {
        if (auto* icon = cell->FindChild("go/root/icon")) UISpriteLoader::Load(icon->GetComponent<engine::UIImage>(), money->Icon.str());
        auto frame = Constants::MoneyQuality.find(money->Quality);
        auto* quality = cell->FindChild("go/root/quality");
        auto* go = cell->FindChild("go");
        if (frame != Constants::MoneyQuality.end() && quality && go) {
            // The tap is wired in the load's callback, which may run after this method. It
            // therefore holds a handle, in case the cell is gone by then, and a copy of the id,
            // because reward refers to an element of data, which OnDisable clears.
            engine::Handle<engine::Button> button(go->GetComponent<engine::Button>());
            const int id = reward.id;
            UISpriteLoader::Load(quality->GetComponent<engine::UIImage>(), frame->second, false, [button, id] {
                auto* b = button.Get();
                if (!b) return;
                // Clearing first leaves a single listener, so one tap opens the info screen once.
                b->onClick.RemoveAllListeners();
                b->onClick.AddListener([id] {
                    if (auto* ui = UIManager::Instance()) ui->OpenUI("UIMoneyInfo", {id});
                });
            });
        }
    }
    Appear(cell, index);
}

void UICommonReward::AddEquipCell(const EquipData& equip, int index) {
    auto* templ = equipItem.Get();
    auto* list = listRect.Get();
    if (!templ || !list) return;
    engine::GameObject* cell = engine::Instantiate(templ, list->gameObject());
    cell->SetName("equip" + std::to_string(index));
    auto* equipCell = cell->GetComponent<UIEquipItem>();
    // A tap opens the detail without its tools, and the S mark is allowed. SetData also hides the
    // effect, which the tween's start shows once the cell's delay is over.
    if (equipCell) equipCell->SetData(equip, true, false, false, false, true);
    engine::Handle<UIEquipItem> target(equipCell);
    Appear(cell, index).OnStart([target] {
        if (auto* e = target.Get()) e->ShowGetEquipEff();
    });
}

void UICommonReward::OnDisable() {
    ClearCells();
    // The return screen is opened while the lists are still filled; the event goes out last, when
    // they are empty.
    if (!backUI.empty())
        if (auto* ui = UIManager::Instance()) ui->OpenUI(backUI, {});
    data.clear();
    equipDatas.clear();
    if (auto* events = EventManager::Instance()) events->EmitOnCommonRewardDisable();
}

engine::GameObject* UICommonReward::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent);
    root.Stretch();
    auto* screen = root.go()->AddComponent<UICommonReward>();
    screen->layer = 2;
    engine::Handle<UICommonReward> self(screen);
    // The panel made next ignores raycasts, so a tap on its background reaches this shade too and
    // closes the dialog.
    root.Panel("Shade", {0, 0, 0, 180}).Stretch().go()->AddComponent<engine::Button>()->onClick.AddListener([self] {
        if (auto* s = self.Get()) s->Close();
    });
    const float unit = kCell + kSpacing;
    engine::UINode bg = root.Panel("Bg", {40, 48, 70, 235})
                            .Size(1000, 2 * unit)
                            .RaycastTarget(false)
                            .Sprite("Assets/Texture/UI/Common/box.png")
                            .Sliced();
    screen->bgRect = bg.rect();
    engine::UINode title = bg.Text("Title", "", 56).Preset("Outline").Align(engine::TextAnchor::MiddleCenter);
    title.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, 0).Size(0, unit / 2);
    screen->txt_title = engine::Handle<engine::Text>(title.Get<engine::Text>());
    // The insets of half a unit at top and bottom are together the extra unit that
    // BackgroundHeight adds.
    engine::UINode list = bg.Grid("List", {kCell, kCell}, {kSpacing, kSpacing}, Columns).Stretch(0, unit / 2, 0, unit / 2);
    list.ChildAlignment(engine::TextAnchor::MiddleCenter);
    screen->listRect = list.rect();
    screen->layout = engine::Handle<engine::GridLayoutGroup>(list.Get<engine::GridLayoutGroup>());
    bg.Text("Continue", "", 30).Key("UICommonReward2").Align(engine::TextAnchor::MiddleCenter)
        .Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Pos(0, 0).Size(0, unit / 2);
    // Keeping the templates out of List also protects them from ClearCells, which destroys the
    // children of that node.
    engine::UINode templates = root.Empty("Templates").Active(false);
    screen->item = engine::Handle<engine::GameObject>(UICommonItem::Build(templates, "item")->gameObject());
    screen->equipItem = engine::Handle<engine::GameObject>(UIEquipItem::Build(templates, "equipItem")->gameObject());
    return root.go();
}
