/*
 * Shows one star level of a skin as a row and flashes it when its locked state changes between two
 * refreshes. RefreshData compares the new state with isUnlock, kept from the call before, so the
 * first call for a newly shown skin should pass isInit to set that state without a flash.
 */
#include "ui/progression/UIFacilityDetailSkinProperty.h"

#include "config/ConfigManager.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/ObjectCopy.h"
#include "engine/Tween.h"
#include "ui/home/HomeUtils.h"

// Keeps a row that was hidden in mid-flash from coming back with the effect still lit.
void UIFacilityDetailSkinProperty::OnEnable() { Home::SetActive(goEffect, false); }

void UIFacilityDetailSkinProperty::RefreshData(const QuickType::PropSkinLevel* row, int32_t level, bool isInit) {
    if (!row) return;
    const bool locked = level < row->Level;
    if (isInit) {
        // Equality means a change, as the two flags have opposite senses. For row level 3, going
        // from 2 to 3 gives locked false against isUnlock false, so it flashes; the next refresh
        // at 3 compares false with true and does not.
        Home::SetActive(goEffect, false);
    } else if (locked == isUnlock) {
        // Reached (or lost) while shown: a short flash.
        Home::SetActive(goEffect, true);
        engine::Handle<engine::GameObject> effect = goEffect;
        // Without this, the timer of an earlier flash would cut the new one short. SetTarget(this)
        // below is what lets Kill find it.
        engine::Tweens::Kill(this);
        engine::Tweens::Delay(EffectTime, [effect] { Home::SetActive(effect, false); }).SetUnscaled().SetTarget(this);
    }
    isUnlock = !locked;
    engine::GameObject* root = transStarRoot.Get();
    // Stars are only added, never removed; the loop below hides the surplus when the row is reused
    // for a lower level.
    while (root && static_cast<int32_t>(starList.size()) < row->Level && originStar) {
        engine::GameObject* star = engine::Instantiate(originStar.Get(), root);
        starList.emplace_back(star);
    }
    for (size_t i = 0; i < starList.size(); ++i) {
        engine::GameObject* star = starList[i].Get();
        if (!star) continue;
        star->SetActive(static_cast<int32_t>(i) < row->Level);
        // All visible stars light together: at level 2, the row for level 3 shows three unlit
        // stars, not two lit ones.
        if (engine::GameObject* on = star->FindChild("on")) on->SetActive(!locked);
    }
    Home::SetActive(goLock, locked);
    if (auto* bg = imgBG.Get()) bg->SetSpriteKey(locked ? BG_LOCK : BG_UNLOCK);
    Home::SetText(txtDesc, Utils::GetLanguage(row->Desc.str()));
}

UIFacilityDetailSkinProperty* UIFacilityDetailSkinProperty::Build(engine::UINode parent, const std::string& name) {
    engine::UINode row = parent.Empty(name).Layout(-1, Height);
    auto* view = row.go()->AddComponent<UIFacilityDetailSkinProperty>();
    engine::UINode bg = row.Image("imgBG", BG_LOCK).Stretch().Sliced().RaycastTarget(false);
    view->imgBG = engine::Handle<engine::UIImage>(bg.Get<engine::UIImage>());
    // At 42 wide each, five stars take 210 of the 230 here; a sixth would not fit.
    engine::UINode stars =
        row.Row("transStarRoot", 2).Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f}).Pos(14, 0).Size(230, 48);
    stars.ControlChildSize(false, false).ExpandChildren(false, false).ChildAlignment(engine::TextAnchor::MiddleLeft);
    view->transStarRoot = engine::Handle<engine::GameObject>(stars.go());
    // The hidden template sits outside transStarRoot, so it takes no place among the copies.
    // RefreshData finds the lit picture by the child name "on".
    engine::UINode star =
        row.Image("originStar", "Assets/Texture/Game/choose/star_off.png").Size(42, 42).RaycastTarget(false);
    star.Image("on", "Assets/Texture/Game/choose/star_on.png").Stretch().RaycastTarget(false);
    star.Active(false);
    view->originStar = engine::Handle<engine::GameObject>(star.go());
    engine::UINode desc =
        row.Text("txtDesc", "", 28, {62, 39, 25, 255}).Stretch(256, 6, 80, 6).Align(engine::TextAnchor::MiddleLeft);
    desc.Wrap(true);
    view->txtDesc = engine::Handle<engine::Text>(desc.Get<engine::Text>());
    engine::UINode lock =
        row.Image("goLock", "Assets/Texture/UI/lock.png").Anchors({1, 0.5f}, {1, 0.5f}).Pivot({1, 0.5f});
    lock.Pos(-14, 0).Size(56, 56).RaycastTarget(false);
    view->goLock = engine::Handle<engine::GameObject>(lock.go());
    engine::UINode effect = row.Image("goEffect", "Assets/Texture/Effect/ui_getEquip.png").Stretch(-10, -10, -10, -10);
    effect.RaycastTarget(false).Active(false);
    view->goEffect = engine::Handle<engine::GameObject>(effect.go());
    return view;
}
