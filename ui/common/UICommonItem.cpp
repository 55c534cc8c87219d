/*
 * Draws a reward cell from an id and an amount, finding icon and frame through the config. The
 * reward form of Show runs through the item form and then adjusts the amount, so both share the
 * same handling of frame, mark and tap. A cell may be shown again and again, and each call sets
 * its visible state anew.
 */
#include "ui/common/UICommonItem.h"

#include "config/ConfigManager.h"
#include "config/EquipData.h"
#include "config/Constants.h"
#include "core/UIManager.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "ui/common/UISpriteLoader.h"

// Falls through from currency to equipment to the placeholder. A missing config or an equipment
// row with an empty icon also ends at the placeholder, so the result is never an empty path
// because of those.
std::string UICommonItem::IconOf(int32_t id) {
    const auto* config = ConfigManager::Instance();
    if (const QuickType::MoneyConfig* money = config ? config->GetMoneyConfig(id) : nullptr) return money->Icon.str();
    if (config && config->GetEquipTemplate(id))
        if (auto equip = config->GetEquipByTemplateId(id))
            if (const QuickType::Equip* row = equip->Config(); row && !row->Icon.empty()) return row->Icon.str();
    return kUnknownIcon;
}

void UICommonItem::Show(const ItemData& item, bool openDetail, bool showNum, bool got) {
    data = item;
    gameObject()->SetActive(true);
    const auto* config = ConfigManager::Instance();
    const QuickType::MoneyConfig* money = config ? config->GetMoneyConfig(item.id) : nullptr;
    // Both branches yield an iterator of the same map, so an id without a currency row, such as an
    // equipment's, and a quality without an entry are both caught by the single end() test below.
    auto frame = money ? Constants::MoneyQuality.find(money->Quality) : Constants::MoneyQuality.end();
    UISpriteLoader::Load(img_icon.Get(), IconOf(item.id));
    UISpriteLoader::Load(img_quality.Get(), frame != Constants::MoneyQuality.end() ? frame->second : std::string(kUnknownFrame));
    if (auto* t = txt_num.Get()) {
        t->SetText("x" + std::to_string(item.num));
        t->gameObject()->SetActive(showNum && !got);
    }
    if (auto* mark = go_got.Get()) mark->SetActive(got);
    if (auto* b = btn.Get()) {
        // Cells are reused, so the old listener goes first; otherwise a tap would also open the
        // detail of an item shown earlier. With openDetail false the tap is left without a
        // listener.
        b->onClick.RemoveAllListeners();
        if (openDetail) {
            // The id is copied for the lambda because item is a reference that may be gone by the
            // time of the tap.
            const int id = item.id;
            b->onClick.AddListener([id] {
                if (auto* ui = UIManager::Instance()) ui->OpenUI("UIMoneyInfo", {id});
            });
        }
    }
}

void UICommonItem::Show(const RewardData& shown, bool openDetail, bool showNum, bool got) {
    reward = shown;
    Show(ItemData(shown.id, shown.num), openDetail, showNum, got);
    // This must follow the call above, which writes the plain amount: for id 2, "x1500" is
    // replaced by "x1.50K".
    if (shown.id == 2)
        if (auto* t = txt_num.Get()) t->SetText("x" + Utils::FormatNumber(shown.num));
}

// Points a copied cell's handles at the copy's own children; without this, showing the copy would
// change the cell it was copied from. A handle added to the class needs a line here too.
void UICommonItem::RemapReferences(const engine::CopyMap& map) {
    btn = map.Map(btn);
    img_quality = map.Map(img_quality);
    img_icon = map.Map(img_icon);
    txt_num = map.Map(txt_num);
    go_got = map.Map(go_got);
}

// The child names form the paths by which the reward list finds the parts, so renaming one here
// breaks that lookup.
UICommonItem* UICommonItem::Build(engine::UINode parent, const std::string& name) {
    engine::UINode cell = parent.Empty(name).Size(CellSize, CellSize);
    auto* item = cell.go()->AddComponent<UICommonItem>();
    engine::UINode go = cell.Panel("go", {0, 0, 0, 1}).Stretch();
    item->btn = engine::Handle<engine::Button>(go.go()->AddComponent<engine::Button>());
    engine::UINode root = go.Empty("root").Stretch();
    item->img_quality = engine::Handle<engine::UIImage>(root.Image("quality").Stretch().Get<engine::UIImage>());
    item->img_icon = engine::Handle<engine::UIImage>(root.Image("icon").Stretch(24, 24, 24, 24).Get<engine::UIImage>());
    engine::UINode num = root.Text("num", "", 34).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Pos(0, 6).Size(-16, 48);
    num.Align(engine::TextAnchor::LowerRight).Preset("Outline");
    item->txt_num = engine::Handle<engine::Text>(num.Get<engine::Text>());
    engine::UINode got = root.Panel("got", {0, 0, 0, 140}).Stretch();
    got.Text("Label", "", 32).Key("UICommonItem1").Stretch().Align(engine::TextAnchor::MiddleCenter);
    // The got overlay covers the whole cell, so it must let taps through to the button beneath. It
    // starts hidden and appears when Show is given got.
    got.RaycastTarget(false);
    got.Active(false);
    item->go_got = engine::Handle<engine::GameObject>(got.go());
    return item;
}
