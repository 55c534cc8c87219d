/*
 * Shows one quality property as a row that is either locked or unlocked. Show fills in text and
 * gem, judges the state from the piece's S flag or quality, and hands it to Look, which switches
 * the sprites, lock and text colour together. If the quality has risen since the last Show, an
 * unlocked row plays its effect first and Look follows when the clip ends.
 */
#include "ui/progression/UIEquipPropertyItem.h"

#include "config/Constants.h"
#include "core/UtilsText.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuilder.h"
#include "ui/GameRoot.h"
#include "ui/common/UISpriteLoader.h"
#include "ui/home/HomeUtils.h"

// On the animated path this runs only after the clip, so until then Locked() and the drawing both
// keep the earlier state.
void UIEquipPropertyItem::Look(bool locked) {
    locked_ = locked;
    Home::SetActive(go_lock, locked);
    UISpriteLoader::Load(img_bg.Get(), locked ? sp_bglock : sp_bgunlock);
    UISpriteLoader::Load(img_lv.Get(), locked ? sp_lvlock : sp_lvunlock);
    if (auto* t = txt_content.Get())
        t->color = locked ? engine::Color{170, 160, 150, 255} : engine::Color{62, 39, 25, 255};
}

void UIEquipPropertyItem::Show(const EquipData& equip, const EquipQualityProperty& eqp) {
    Home::SetText(txt_content, Utils::GetLanguage(eqp.Desc));
    // Must be worked out before lv is overwritten. With 3 shown last and a piece now at 4, rose is
    // true; on the first Show lv is 0, so nothing animates.
    const bool rose = lv != 0 && lv < equip.quality;
    lv = equip.quality;
    const auto gem = Constants::EquipQualityDetailHandle.find(static_cast<EquipQuality>(eqp.type));
    if (gem != Constants::EquipQualityDetailHandle.end()) UISpriteLoader::Load(img_icon.Get(), gem->second);
    // Type 0 depends on the S flag alone; quality is not compared and no effect plays.
    if (eqp.type == 0) {
        Look(!equip.S);
        return;
    }
    if (lv < eqp.type) {
        Look(true);
        return;
    }
    auto* a = anim.Get();
    auto* animator = a ? a->GetComponent<engine::Animator>() : nullptr;
    if (!rose || !animator) {
        Look(false);
        return;
    }
    a->SetActive(true);
    animator->Play("up");
    // The row may be destroyed while the clip runs, so the callback holds a handle and gives up
    // when it no longer resolves.
    engine::Handle<UIEquipPropertyItem> self(this);
    StartRoutine(GameRoot::AnimCompleteCallback(GameRoot::ReaderOf(animator), "up", [self] {
        auto* row = self.Get();
        if (!row) return;
        Home::SetActive(row->anim, false);
        row->Look(false);
    }));
}

void UIEquipPropertyItem::RemapReferences(const engine::CopyMap& map) {
    for (auto* h : {&img_icon, &img_bg, &img_lv}) *h = map.Map(*h);
    txt_content = map.Map(txt_content);
    go_lock = map.Map(go_lock);
    anim = map.Map(anim);
}

engine::GameObject* UIEquipPropertyItem::Build(engine::GameObject* parent, const std::string& name) {
    engine::UINode row = engine::UIBuilder::Node(name, parent).Size(760, 96);
    row.Layout(-1, 96);
    auto* item = row.go()->AddComponent<UIEquipPropertyItem>();
    engine::UINode bg = row.Image("img_bg", sp_bglock).Stretch().Sliced().RaycastTarget(false);
    item->img_bg = engine::Handle<engine::UIImage>(bg.Get<engine::UIImage>());
    engine::UINode lvBar =
        row.Image("img_lv", sp_lvlock).Anchors({0, 0}, {0, 1}).Pivot({0, 0.5f}).Pos(8, 0).Size(12, -20);
    lvBar.Sliced().RaycastTarget(false);
    item->img_lv = engine::Handle<engine::UIImage>(lvBar.Get<engine::UIImage>());
    // The gem ends at 30 + 64 = 94, short of the text area's left inset of 110.
    engine::UINode gem = row.Image("img_icon").Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f}).Pos(30, 0).Size(64, 64);
    item->img_icon = engine::Handle<engine::UIImage>(gem.RaycastTarget(false).Get<engine::UIImage>());
    // The text area with the effect frame around it.
    engine::UINode property = row.Empty("Property").Stretch(110, 6, 80, 6);
    engine::UINode text = property.Text("txt_content", "", 30, {62, 39, 25, 255}).Stretch();
    text.Align(engine::TextAnchor::MiddleLeft).Wrap(true);
    item->txt_content = engine::Handle<engine::Text>(text.Get<engine::Text>());
    engine::UINode lock =
        row.Image("go_lock", "Assets/Texture/UI/lock.png").Anchors({1, 0.5f}, {1, 0.5f}).Pivot({1, 0.5f});
    lock.Pos(-16, 0).Size(52, 52).RaycastTarget(false);
    item->go_lock = engine::Handle<engine::GameObject>(lock.go());
    engine::UINode effect =
        row.Image("anim", "Assets/Texture/Effect/ui_getEquip.png", {255, 240, 180, 200}).Stretch(-6, -6, -6, -6);
    effect.RaycastTarget(false);
    // The clip name has to match the "up" that Show plays and waits for.
    Home::AddAnimator(effect.go(), {"up"}, 0.5f);
    effect.Active(false);
    item->anim = engine::Handle<engine::GameObject>(effect.go());
    return row.go();
}
