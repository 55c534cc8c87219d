/*
 * Shows one currency's details by looking its id up in the configuration and adding the player's
 * holding to an optional extra amount. Build creates the framed panel and keeps handles to the
 * parts that UpdateData later fills. Missing parameters, configuration or user data lead to blank
 * texts or a zero share, not an early return.
 */
#include "ui/common/UIMoneyInfo.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "config/ConfigManager.h"
#include "core/Utils.h"
#include "engine/GameObject.h"
#include "player/UserData.h"
#include "ui/common/UISpriteLoader.h"

void UIMoneyInfo::OnEnable() { PlaySound("ui_tips"); }

void UIMoneyInfo::UpdateData(const ParamArray& param) {
    const int* id = ParamAt<int>(param, 0);
    const int* extra = ParamAt<int>(param, 1);
    const auto* config = ConfigManager::Instance();
    const QuickType::MoneyConfig* money = id && config ? config->GetMoneyConfig(*id) : nullptr;
    // Without a matching row the texts are blanked but the icon is left as it was.
    if (money) UISpriteLoader::Load(img_icon.Get(), money->Icon.str());
    if (auto* t = txt_name.Get()) t->SetText(money ? Utils::GetLanguage(money->Name.str()) : std::string());
    if (auto* t = txt_desc.Get()) t->SetText(money ? Utils::GetLanguage(money->Desc.str()) : std::string());
    const UserData* user = UserData::Current();
    // In 64 bits, so a large holding plus a large gift does not wrap round to a negative.
    const int64_t sum = static_cast<int64_t>(id && user ? user->GetMoneyNum(*id) : 0) + (extra ? *extra : 0);
    // The display takes 32 bits: 2,147,483,000 held plus 1,000 extra is 2,147,484,000 and is cut
    // to 2,147,483,647 before formatting.
    const auto shown = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
    if (auto* t = txt_num.Get()) t->SetText(Utils::FormatNumber(shown));
    // Tests the unclamped sum, so zero and negative totals hide the whole row.
    if (auto* area = go_num.Get()) area->SetActive(sum > 0);
    // Comes last because new texts and a hidden row change the heights.
    Relayout(txt_desc.Get());
}

engine::GameObject* UIMoneyInfo::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent);
    auto* info = root.go()->AddComponent<UIMoneyInfo>();
    engine::UINode panel = MakeFrame(root, info, 760);
    info->txt_name = PanelText(panel, "Name", 48);
    engine::UINode iconRow = panel.Empty("IconRow").Layout(-1, 180);
    info->img_icon = engine::Handle<engine::UIImage>(iconRow.Image("Icon").Size(160, 160).Get<engine::UIImage>());
    engine::UINode numRow = panel.Panel("Num", {24, 30, 44, 255}).Layout(-1, 70);
    numRow.Text("Owned", "", 30).Key("UIMoneyInfo1").Pos(-120, 0).Size(300, 60).Align(engine::TextAnchor::MiddleRight);
    info->txt_num = engine::Handle<engine::Text>(
        numRow.Text("Amount", "", 34).Pos(140, 0).Size(240, 60).Align(engine::TextAnchor::MiddleLeft).Get<engine::Text>());
    info->go_num = engine::Handle<engine::GameObject>(numRow.go());
    info->txt_desc = PanelText(panel, "Desc", 32);
    return root.go();
}
