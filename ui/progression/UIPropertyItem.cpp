/*
 * Fills a milestone row and switches it between a locked and an unlocked look by comparing the
 * facility's level with the row's own. Build makes the row in the locked look, and Show is then
 * called again whenever the level may have changed. Show remembers the level in lv, and a rise
 * since the previous call delays the unlocked look until the effect animation has ended.
 */
#include "ui/progression/UIPropertyItem.h"

#include "config/ConfigManager.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "ui/GameRoot.h"
#include "ui/home/HomeUtils.h"

void UIPropertyItem::Show(int32_t level, const QuickType::Prop* prop, const QuickType::PropUpgrades* row) {
    (void)prop;
    // Read before lv is overwritten, as the comparison below needs the old level. For a row of
    // level 5, a first Show at 4 locks it; the next at 5 finds previous 4 and plays the effect.
    const int32_t previous = lv;
    lv = level;
    if (!row) return;
    Home::SetText(txt_lv, Utils::FormatLanguage("UIFacilityItemScript1", row->Level));
    Home::SetText(txt_content, Utils::GetLanguage(row->Desc.str()));
    if (level < row->Level) {
        isLock_ = true;
        if (auto* e = rect_effect.Get()) e->gameObject()->SetActive(false);
        Home::SetActive(go_lock, true);
        if (auto* bg = img_bg.Get()) bg->SetSpriteKey(sp_bglock);
        if (auto* badge = img_lv.Get()) badge->SetSpriteKey(sp_lvlock);
        return;
    }
    // Cleared before the effect starts, so IsLock already answers false while the lock picture is
    // still on screen.
    isLock_ = false;
    engine::RectTransform* effect = rect_effect.Get();
    engine::Animator* a = anim.Get();
    // With no effect rectangle or no animator the row goes straight to the unlocked look, so a
    // missing part cannot leave it looking locked.
    if (previous != 0 && previous < level && effect && a) {
        // The facility rose while the row was on screen: the effect first, then the new look.
        if (auto* frame = rect_property.Get())
            effect->SetSizeDelta({effect->sizeDelta().x, frame->sizeDelta().y + effectYOffset});
        effect->gameObject()->SetActive(true);
        a->Play("up", 0, 0);
        // The row may be destroyed while the animation runs, so the callback goes through a handle
        // and checks it.
        engine::Handle<UIPropertyItem> self(this);
        StartRoutine(GameRoot::AnimCompleteCallback(GameRoot::ReaderOf(a), "up", [self] {
            auto* s = self.Get();
            if (!s) return;
            if (auto* e = s->rect_effect.Get()) e->gameObject()->SetActive(false);
            s->SetUnlockedLook();
        }));
        return;
    }
    SetUnlockedLook();
}

void UIPropertyItem::SetUnlockedLook() {
    Home::SetActive(go_lock, false);
    if (auto* bg = img_bg.Get()) bg->SetSpriteKey(sp_bgunlock);
    if (auto* badge = img_lv.Get()) badge->SetSpriteKey(sp_lvunlock);
}

UIPropertyItem* UIPropertyItem::Build(engine::UINode parent, const std::string& name) {
    engine::UINode row = parent.Empty(name).Layout(-1, Height);
    auto* item = row.go()->AddComponent<UIPropertyItem>();
    // The locked pictures match the initial isLock_ of true, so the row is consistent before its
    // first Show.
    engine::UINode frame = row.Image("img_bg", sp_bglock).Stretch().Sliced().RaycastTarget(false);
    item->img_bg = engine::Handle<engine::UIImage>(frame.Get<engine::UIImage>());
    item->rect_property = row.rect();
    engine::UINode badge =
        row.Image("img_lv", sp_lvlock).Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f}).Pos(12, 0).Size(130, 72);
    badge.Sliced().RaycastTarget(false);
    item->img_lv = engine::Handle<engine::UIImage>(badge.Get<engine::UIImage>());
    engine::UINode level =
        badge.Text("txt_lv", "", 30).Stretch().Align(engine::TextAnchor::MiddleCenter).Preset("Outline");
    item->txt_lv = engine::Handle<engine::Text>(level.Get<engine::Text>());
    // The margins clear the neighbours: the badge ends at 12 + 130 = 142 on the left, and the lock
    // takes 18 + 64 = 82 on the right.
    engine::UINode content = row.Text("txt_content", "", 28, {62, 39, 25, 255}).Stretch(160, 6, 96, 6);
    content.Align(engine::TextAnchor::MiddleLeft).Wrap(true);
    item->txt_content = engine::Handle<engine::Text>(content.Get<engine::Text>());
    engine::UINode lock =
        row.Image("go_lock", "Assets/Texture/UI/lock.png").Anchors({1, 0.5f}, {1, 0.5f}).Pivot({1, 0.5f});
    lock.Pos(-18, 0).Size(64, 64).RaycastTarget(false);
    item->go_lock = engine::Handle<engine::GameObject>(lock.go());
    engine::UINode effect =
        row.Image("rect_effect", "Assets/Texture/Effect/ui_getEquip.png").Anchors({0, 0.5f}, {1, 0.5f});
    effect.Size(0, Height + 16).RaycastTarget(false).Active(false);
    item->rect_effect = effect.rect();
    // The state name "up" must stay the same here, in Play and in the completion callback.
    item->anim = engine::Handle<engine::Animator>(Home::AddAnimator(effect.go(), {"up"}, 0.5f));
    return item;
}
