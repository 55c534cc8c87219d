#include "ui/common/UIEquipItem.h"

#include "config/ConfigEnums.h"
#include "config/Constants.h"
#include "core/UIManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "ui/common/UISpriteLoader.h"

void UIEquipItem::SetData(const EquipData& item, bool openDetail, bool openTools, bool gray, bool got, bool showS) {
    (void)openTools;
    data = item;
    hasData = true;
    gameObject()->SetActive(true);
    if (const QuickType::Equip* row = item.Config()) UISpriteLoader::Load(img_icon.Get(), row->Icon.str());
    const auto frame = Constants::EquipQualityConfig.find(static_cast<EquipQuality>(item.quality));
    if (frame != Constants::EquipQualityConfig.end()) UISpriteLoader::Load(img_quality.Get(), frame->second);
    if (auto* t = txt_lv.Get()) t->SetText("Lv." + std::to_string(item.level));
    if (auto* s = go_s.Get()) s->SetActive(showS && item.S);
    if (auto* mark = go_got.Get()) mark->SetActive(got);
    for (auto* image : {img_icon.Get(), img_quality.Get()})
        if (image) image->greyScale = gray;
    if (auto* b = btn.Get()) {
        b->onClick.RemoveAllListeners();
        if (openDetail) {
            const EquipData shown = item;
            b->onClick.AddListener([shown] {
                if (auto* ui = UIManager::Instance()) ui->OpenUI("UIEquipDetail", {shown});
            });
        }
    }
}

void UIEquipItem::ShowGetEquipEff() {
    auto* eff = go_eff.Get();
    if (!hasData || !eff) return;
    eff->SetActive(true);
    const std::string state = "idle" + std::to_string(data.quality);
    if (auto* animator = eff->GetComponent<engine::Animator>(); animator && animator->HasState(state))
        animator->Play(state);
}

void UIEquipItem::RemapReferences(const engine::CopyMap& map) {
    btn = map.Map(btn);
    img_quality = map.Map(img_quality);
    img_icon = map.Map(img_icon);
    txt_lv = map.Map(txt_lv);
    go_s = map.Map(go_s);
    go_got = map.Map(go_got);
    go_eff = map.Map(go_eff);
}

UIEquipItem* UIEquipItem::Build(engine::UINode parent, const std::string& name) {
    engine::UINode cell = parent.Empty(name).Size(200, 200);
    auto* item = cell.go()->AddComponent<UIEquipItem>();
    engine::UINode go = cell.Panel("go", {0, 0, 0, 1}).Stretch();
    item->btn = engine::Handle<engine::Button>(go.go()->AddComponent<engine::Button>());
    // The effect glows behind the cell.
    engine::UINode eff = go.Image("eff", "Assets/Texture/Effect/ui_getEquip.png").Stretch(-20, -20, -20, -20);
    eff.RaycastTarget(false).Active(false);
    eff.go()->AddComponent<engine::Animator>();
    item->go_eff = engine::Handle<engine::GameObject>(eff.go());
    item->img_quality = engine::Handle<engine::UIImage>(go.Image("quality").Stretch().Get<engine::UIImage>());
    item->img_icon = engine::Handle<engine::UIImage>(go.Image("icon").Stretch(24, 24, 24, 24).Get<engine::UIImage>());
    engine::UINode lv = go.Text("lv", "", 30).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Pos(0, 6).Size(-16, 44);
    lv.Align(engine::TextAnchor::LowerLeft).Preset("Outline");
    item->txt_lv = engine::Handle<engine::Text>(lv.Get<engine::Text>());
    engine::UINode s = go.Text("s", "S", 40, {255, 210, 60, 255}).Anchors({1, 1}, {1, 1}).Pivot({1, 1}).Pos(-8, -4);
    s.Size(50, 50).Preset("Outline").Active(false);
    item->go_s = engine::Handle<engine::GameObject>(s.go());
    engine::UINode got = go.Panel("got", {0, 0, 0, 140}).Stretch().RaycastTarget(false).Active(false);
    item->go_got = engine::Handle<engine::GameObject>(got.go());
    return item;
}
