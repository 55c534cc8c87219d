/*
 * Builds and fills the rows of the talent grid: a title row with one ribbon per branch, and level
 * rows with one node per branch. The Build functions create the views once, and Show refills them
 * for another class or level, so the list can use a row again. Both kinds of row place their
 * columns with ColumnX, which keeps the nodes under their ribbons.
 */
#include "ui/progression/UIRelicsTalentItem.h"

#include "config/ConfigManager.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuilder.h"
#include "ui/common/UISpriteLoader.h"
#include "ui/home/HomeUtils.h"
#include "ui/progression/UIRelicsTalent.h"

namespace {

constexpr float kRowWidth = 1000;
constexpr float kColumnStep = 440;

// Centres the columns around 0: with two columns, i = 0 gives (0 - 0.5) * 440 = -220 and i = 1
// gives 220.
float ColumnX(int i) { return (static_cast<float>(i) - (UIRelicsTalent::ColumnCount - 1) * 0.5f) * kColumnStep; }

}  // namespace

// Config columns count from 1, so view i asks for column i + 1. A missing branch empties its title
// but leaves the icon as it was.
void UIRelicsTalentItemTittle::Show(int type) {
    const ConfigManager* config = Home::Config();
    for (size_t i = 0; i < img_icons.size(); ++i) {
        const auto* cls = config ? config->GetRelicsTalentClassByTypeAndCol(type, static_cast<int>(i) + 1) : nullptr;
        if (i < txt_tittles.size())
            Home::SetText(txt_tittles[i], cls ? Utils::GetLanguage(cls->Name.str()) : std::string());
        if (cls) UISpriteLoader::Load(img_icons[i].Get(), cls->Icon.str());
    }
}

engine::GameObject* UIRelicsTalentItemTittle::Build(engine::GameObject* parent) {
    // ShowGrid asks the list for rows by this name, so the two strings must stay equal; the same
    // holds for the level row.
    engine::UINode row = engine::UIBuilder::Wrap(parent).Empty("UIRelicsTalentItemTittle").Size(kRowWidth, 130);
    auto* title = row.go()->AddComponent<UIRelicsTalentItemTittle>();
    for (int i = 0; i < UIRelicsTalent::ColumnCount; ++i) {
        const std::string n = std::to_string(i + 1);
        engine::UINode ribbon = row.Panel("tittle" + n, {200, 70, 60, 255}).Pos(ColumnX(i), 0).Size(400, 100);
        ribbon.Sprite("Assets/Texture/UI/Common/button.png").Sliced();
        engine::UINode icon =
            ribbon.Image("img_icon").Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f}).Pos(10, 0).Size(80, 80);
        icon.RaycastTarget(false);
        if (auto* image = icon.Get<engine::UIImage>()) image->preserveAspect = true;
        title->img_icons.emplace_back(icon.Get<engine::UIImage>());
        engine::UINode text =
            ribbon.Text("txt_tittle", "", 34).Stretch(96, 0, 10, 0).Align(engine::TextAnchor::MiddleCenter);
        text.Preset("Outline").Wrap(false);
        title->txt_tittles.emplace_back(text.Get<engine::Text>());
    }
    return row.go();
}

// The whole row shares one level, while the column follows from the split's place in the list.
void UIRelicsTalentItem::Show(int type, int level) {
    for (size_t i = 0; i < splits.size(); ++i)
        if (auto* split = splits[i].Get()) split->Show(type, static_cast<int>(i) + 1, level);
}

engine::GameObject* UIRelicsTalentItem::Build(engine::GameObject* parent) {
    engine::UINode row = engine::UIBuilder::Wrap(parent).Empty("UIRelicsTalentItem").Size(kRowWidth, 240);
    auto* item = row.go()->AddComponent<UIRelicsTalentItem>();
    for (int i = 0; i < UIRelicsTalent::ColumnCount; ++i) {
        engine::GameObject* split = UIRelicsTalentItemSplit::Build(row, std::to_string(i + 1));
        engine::UIBuilder::Wrap(split).Pos(ColumnX(i), 0);
        // Added from left to right: Show turns the index into the column, and FirstNode takes the
        // front entry as column 1.
        item->splits.emplace_back(split->GetComponent<UIRelicsTalentItemSplit>());
    }
    return row.go();
}
