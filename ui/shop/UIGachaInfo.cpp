/*
 * Sorts a box's possible rewards into blocks with a summed chance each, and draws a cell for every
 * entry shown. Build makes one hidden block per quality and one for items, and Awake indexes the
 * quality blocks for lookup. UpdateData picks the box kind, Odds fetches its entries, and
 * SetContent clears the old cells, groups the entries and opens just the blocks that have some.
 * Because block heights change with their cells, the scrolled column is laid out again at the end
 * of the frame.
 */
#include "ui/shop/UIGachaInfo.h"

#include <cmath>

#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/ui/Layout.h"
#include "ui/home/HomeUtils.h"
#include "ui/shop/ShopUtils.h"
#include "ui/shop/UIStoreEquip.h"
#include "ui/shop/UIStoreFacility.h"

using Structure::RandomData;
using Structure::RanodmType;

namespace {

// Five cells fill a block exactly: 5 x 130 plus four gaps of 12.5 is 700, the BlockWidth. A change
// to the width, the gap or Columns has to keep that sum.
constexpr float kCellWidth = 130;
constexpr float kCellScale = 0.6f;
constexpr engine::Color kInk{62, 39, 25, 255};

// The qualities with a block, best first; S before them all.
constexpr EquipQuality kQualities[] = {EquipQuality::S,      EquipQuality::Red,  EquipQuality::Orange,
                                       EquipQuality::Purple, EquipQuality::Blue, EquipQuality::Green,
                                       EquipQuality::White};

engine::Color QualityColour(EquipQuality q) {
    switch (q) {
        case EquipQuality::S: return {255, 200, 40, 255};
        case EquipQuality::White: return {205, 191, 191, 255};
        case EquipQuality::Green: return {0, 255, 0, 255};
        case EquipQuality::Blue: return {59, 191, 237, 255};
        case EquipQuality::Purple: return {239, 142, 238, 255};
        case EquipQuality::Orange: return {255, 218, 52, 255};
        case EquipQuality::Red: return {255, 115, 71, 255};
    }
    return engine::Color::White();
}

// S is answered before the lookup and has a key of its own; a quality the table does not hold
// gives an empty key.
std::string QualityKey(EquipQuality q) {
    if (q == EquipQuality::S) return "UIGachaInfo4";
    const auto it = Constants::EquipQualityDes.find(q);
    return it != Constants::EquipQualityDes.end() ? it->second : std::string();
}

// A block: a title and the chance at its head, the cells below, five to a row.
struct Block {
    engine::UINode node;
    engine::Handle<engine::RectTransform> root;
    engine::Handle<engine::Text> ratio;
};

// The block comes back hidden and only as high as its head; SetContent gives it the full height
// once the number of cells is known.
Block MakeBlock(engine::UINode parent, const std::string& name, const std::string& titleKey, engine::Color colour) {
    engine::UINode block =
        parent.Panel(name, {255, 255, 255, 255}).Size(UIGachaInfo::BlockWidth, UIGachaInfo::HeadHeight);
    block.Sprite("Assets/Texture/UI/Common/panel_dark.png")
        .Sliced()
        .Layout(UIGachaInfo::BlockWidth, UIGachaInfo::HeadHeight);
    block.Text("title", "", 38, colour)
        .Key(titleKey)
        .Anchors({0, 1}, {0.5f, 1})
        .Pivot({0, 1})
        .Pos(24, -20)
        .Size(0, 64)
        .Align(engine::TextAnchor::MiddleLeft)
        .Preset("Outline");
    engine::UINode ratio =
        block.Text("txtRatio", "", 32).Anchors({0.5f, 1}, {1, 1}).Pivot({1, 1}).Pos(-24, -20).Size(0, 64);
    ratio.Align(engine::TextAnchor::MiddleRight);
    engine::UINode root = block.Grid("goRoot", {kCellWidth, UIGachaInfo::RowHeight}, {12.5f, 0}, UIGachaInfo::Columns);
    // The grid starts 97.5 below the block's top, 10 less than HeadHeight, and BlockHeight still
    // counts the whole head. Those 10 units remain as a margin under the last row.
    root.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -UIGachaInfo::HeadHeight + 10).Size(0, 0);
    block.Active(false);
    return {block, root.rect(), engine::Handle<engine::Text>(ratio.Get<engine::Text>())};
}

// A cell frame: the cell drawn at 0.6 at the top, its chance below.
engine::UINode CellFrame(engine::UINode parent, const std::string& name, engine::Handle<engine::Text>& ratio) {
    engine::UINode frame = parent.Empty(name).Size(kCellWidth, UIGachaInfo::RowHeight);
    engine::UINode text =
        frame.Text("txt_ratio", "", 24).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Pos(0, 4).Size(0, 32);
    text.Align(engine::TextAnchor::MiddleCenter);
    ratio = engine::Handle<engine::Text>(text.Get<engine::Text>());
    return frame;
}

void PlaceCell(engine::GameObject* cell) {
    // With the pivot at the top centre the scaled cell shrinks upwards, which frees the foot of
    // the frame for the chance.
    engine::UIBuilder::Wrap(cell).Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, 0).Scale(kCellScale);
}

}  // namespace

// ---- cells ----

void GachaEquip::SetData(const RandomData& entry) {
    const ConfigManager* config = Home::Config();
    auto equip = config ? config->GetEquipByTemplateId(entry.id) : std::nullopt;
    // An id without equipment leaves the cell as it was built, while the chance below is still
    // written.
    if (auto* cell = uiEquipItem.Get(); cell && equip) cell->SetData(*equip, true, false, false, false, true);
    Home::SetText(txt_ratio, Shop::Percent(entry.ratio, 3));
}

GachaEquip* GachaEquip::Build(engine::UINode parent, const std::string& name) {
    engine::Handle<engine::Text> ratio;
    engine::UINode frame = CellFrame(parent, name, ratio);
    auto* cell = frame.go()->AddComponent<GachaEquip>();
    cell->txt_ratio = ratio;
    UIEquipItem* item = UIEquipItem::Build(frame, "uiEquipItem");
    PlaceCell(item->gameObject());
    cell->uiEquipItem = engine::Handle<UIEquipItem>(item);
    return cell;
}

void GachaItem::SetData(const RandomData& entry) {
    // Unlike equipment, the item needs no config lookup here: the id and amount of the entry are
    // passed straight on.
    if (auto* cell = uiItem.Get()) cell->Show(ItemData(entry.id, entry.num), true, true, false);
    Home::SetText(txt_ratio, Shop::Percent(entry.ratio, 3));
}

GachaItem* GachaItem::Build(engine::UINode parent, const std::string& name) {
    engine::Handle<engine::Text> ratio;
    engine::UINode frame = CellFrame(parent, name, ratio);
    auto* cell = frame.go()->AddComponent<GachaItem>();
    cell->txt_ratio = ratio;
    UICommonItem* item = UICommonItem::Build(frame, "uiItem");
    PlaceCell(item->gameObject());
    cell->uiItem = engine::Handle<UICommonItem>(item);
    return cell;
}

// ---- UIGachaInfo ----

std::vector<RandomData> UIGachaInfo::Odds(int kind) {
    const ConfigManager* config = Home::Config();
    if (!config) return {};
    if (kind == 1 || kind == 2) {
        const QuickType::FacilityStore* row = UIStoreFacility::Row(kind);
        return row ? config->GetFacilityStoreAllReward(*row) : std::vector<RandomData>{};
    }
    if (kind == 3 || kind == 4) {
        // The equipment rows are numbered from 1 again, so kind 3 reads row 1 and kind 4 reads row
        // 2. A kind without a row gives an empty list, and the popup then opens with no block.
        const QuickType::EquipStore* row = UIStoreEquip::Row(kind - 2);
        return row ? config->GetEquipStoreAllReward(*row, false) : std::vector<RandomData>{};
    }
    return {};
}

float UIGachaInfo::BlockHeight(int cells) {
    // The count becomes a float before the division, so a part-filled row counts as a whole one: 7
    // cells give 1.4, rounded up to 2 rows, hence 2 x 157.5 + 107.5 = 422.5. Five cells give 265.
    return static_cast<float>(std::ceil(static_cast<float>(cells) / Columns)) * RowHeight + HeadHeight;
}

// Needs the list that Build fills, and has to run before SetContent, which finds its quality
// blocks only through the dictionary.
void UIGachaInfo::Awake() {
    UIBase::Awake();
    // A later block of the same quality replaces an earlier one.
    for (const RatioTemp& temp : qualityTypeList) qualityTypeDict[temp.quality] = temp;
}

void UIGachaInfo::UpdateData(const ParamArray& param) {
    // Set back first, so a popup opened again without a parameter does not keep the kind of the
    // time before.
    type = 1;
    if (const int* kind = ParamAt<int>(param, 0)) type = *kind;
    SetContent(Odds(type));
}

void UIGachaInfo::Clear() {
    auto clear = [](const engine::Handle<engine::GameObject>& block,
                    const engine::Handle<engine::RectTransform>& root) {
        Home::SetActive(block, false);
        if (auto* r = root.Get()) {
            // Works on a copy of the child list, so that removing cells cannot disturb the loop.
            const std::vector<engine::GameObject*> cells = r->gameObject()->children();
            for (engine::GameObject* cell : cells) {
                // Switched off before it is destroyed, so a cell still waiting for its removal
                // takes no place in the grid next to the new ones.
                cell->SetActive(false);
                engine::Object::Destroy(cell);
            }
        }
    };
    clear(itemGoType, itemGoRoot);
    for (const auto& [quality, temp] : qualityTypeDict) clear(temp.goType, temp.goRoot);
}

// The groups hold pointers into entries, not copies; this works because they are used only within
// this call, while the list stays unchanged.
void UIGachaInfo::SetContent(const std::vector<RandomData>& entries) {
    Clear();
    const ConfigManager* config = Home::Config();
    std::vector<const RandomData*> moneys;
    // Groups in the order they first appear, each with its entries and summed chance.
    std::vector<EquipQuality> order;
    std::map<EquipQuality, std::pair<std::vector<const RandomData*>, float>> groups;
    for (const RandomData& e : entries) {
        // Item and Equip are the two types handled; an entry of another type gets no cell and adds
        // to no sum.
        if (e.type == RanodmType::Item) {
            moneys.push_back(&e);
        } else if (e.type == RanodmType::Equip) {
            auto equip = config ? config->GetEquipByTemplateId(e.id) : std::nullopt;
            // An entry whose template is unknown is left out altogether, so its chance is not in
            // the group's sum either.
            if (!equip) continue;
            // The S flag outranks the quality: a red piece marked S is listed and summed under S,
            // not under Red.
            const EquipQuality q = equip->S ? EquipQuality::S : static_cast<EquipQuality>(equip->quality);
            // This list sets only the order in which blocks are filled. Their order on screen is
            // that in which Build created them.
            if (!groups.count(q)) order.push_back(q);
            groups[q].first.push_back(&e);
            // The first access creates the pair with an empty list and a sum of 0, so the addition
            // needs no separate start value.
            groups[q].second += e.ratio;
        }
    }
    // Sets the rectangle and the layout size to the same height, so that drawing and layout agree
    // on how tall the block is.
    auto size = [](engine::GameObject* block, int cells) {
        const float height = BlockHeight(cells);
        engine::UINode node = engine::UIBuilder::Wrap(block);
        node.Size(BlockWidth, height).Layout(BlockWidth, height);
    };
    float moneySum = 0;
    int n = 0;
    for (const RandomData* e : moneys) {
        engine::RectTransform* root = itemGoRoot.Get();
        if (!root) break;
        GachaItem* cell = GachaItem::Build(engine::UIBuilder::Wrap(root->gameObject()), "item" + std::to_string(++n));
        cell->SetData(*e);
        moneySum += e->ratio;
        if (auto* block = itemGoType.Get()) {
            // Opened from inside the loop, so without any item the block stays hidden as Clear
            // left it. The height is taken from the full count on each pass and does not depend on
            // how many cells exist so far.
            block->SetActive(true);
            size(block, static_cast<int>(moneys.size()));
        }
    }
    const bool facility = type == 1 || type == 2;
    // The item block serves both sorts of box, so its title is chosen anew for each content.
    if (auto* title = txtItemTitle.Get()) title->SetKey(facility ? "UIGachaInfo6" : "UIGachaInfo5");
    const char* key = facility ? "UIGachaInfo3" : type == 3 || type == 4 ? "UIGachaInfo2" : "";
    Home::SetText(txtItemRatio, *key ? Utils::FormatLanguage(key, Shop::Percent(moneySum, 1)) : std::string());
    for (EquipQuality q : order) {
        auto temp = qualityTypeDict.find(q);
        // The whole group is passed over, and the other groups still show.
        if (temp == qualityTypeDict.end()) continue;  // no block for that quality
        const auto& [group, sum] = groups[q];
        engine::RectTransform* root = temp->second.goRoot.Get();
        engine::GameObject* block = temp->second.goType.Get();
        if (!root || !block) continue;
        int k = 0;
        for (const RandomData* e : group)
            GachaEquip::Build(engine::UIBuilder::Wrap(root->gameObject()), "equip" + std::to_string(++k))->SetData(*e);
        // Reached only by qualities with at least one entry; the other blocks stay closed since
        // Clear.
        block->SetActive(true);
        size(block, static_cast<int>(group.size()));
        Home::SetText(temp->second.txtRatio, Utils::FormatLanguage("UIGachaInfo2", Shop::Percent(sum, 1)));
    }
    if (auto* list = listRoot.Get()) engine::LayoutRebuilder::MarkLayoutForRebuild(list);
    // The routine is started only on an active object; on an inactive popup the rebuild mark set
    // above is all that is done.
    if (gameObject()->activeInHierarchy()) StartRoutine(RebuildLayout());
}

engine::Routine UIGachaInfo::RebuildLayout() {
    co_await engine::WaitForEndOfFrame();
    // The handle is read again after the wait, because the popup may have gone in the meantime.
    if (auto* list = listRoot.Get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
}

engine::GameObject* UIGachaInfo::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    // Inactive until the end, so that Awake runs after qualityTypeList is filled; run earlier, it
    // would index an empty list and no equipment block could be found.
    root.Active(false);
    auto* screen = root.go()->AddComponent<UIGachaInfo>();
    screen->layer = 2;
    Home::Backdrop(root);
    engine::UINode panel = Shop::Card(root, "Panel").Size(BlockWidth + 80, 1560);
    Home::CloseButton(panel, screen);
    panel.Text("title", "", 54, kInk)
        .Key("UIGachaInfo1")
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Pos(0, -30)
        .Size(-200, 90)
        .Align(engine::TextAnchor::MiddleCenter);
    engine::UINode scroll = panel.ScrollView("scroll").Stretch(20, 30, 20, 140);
    engine::UINode content = scroll.Child("Viewport/Content");
    auto* column = content.go()->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(20);
    // The column leaves each block the size SetContent gave it, and the content grows in height to
    // fit. Open blocks of 265 and 422.5 with the gap of 20 make 707.5 to scroll through.
    content.ControlChildSize(false, false).ExpandChildren(false, false).ChildAlignment(engine::TextAnchor::UpperCenter);
    content.FitContent(false, true);
    screen->listRoot = content.rect();
    // The column stacks its children in the order they are created, so this loop puts the best
    // quality at the top and the item block, made after it, at the bottom.
    for (EquipQuality q : kQualities) {
        Block block =
            MakeBlock(content, "quality" + std::to_string(static_cast<int>(q)), QualityKey(q), QualityColour(q));
        screen->qualityTypeList.push_back(
            {q, engine::Handle<engine::GameObject>(block.node.go()), block.root, block.ratio});
    }
    Block items = MakeBlock(content, "itemGoType", "UIGachaInfo5", {255, 244, 220, 255});
    screen->itemGoType = engine::Handle<engine::GameObject>(items.node.go());
    screen->itemGoRoot = items.root;
    screen->txtItemRatio = items.ratio;
    // Found by the child name that MakeBlock gives the title. Its handle is kept, unlike those of
    // the quality blocks, because SetContent changes this title's key.
    screen->txtItemTitle = engine::Handle<engine::Text>(items.node.Child("title").Get<engine::Text>());
    root.Active(true);
    return root.go();
}
