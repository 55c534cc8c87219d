/*
 * Fills one equipment cell, with a piece or as the slot of a part, and switches the marks drawn
 * over it. Each fill starts with BeginFill, which renews the serial, drops the custom tap and
 * binds the button again; the sprite loads that follow carry that serial. SetData sets hasData, on
 * which the marks that read the piece and the detail tap depend, while the two slot fills clear
 * it. A caller therefore fills first and sets marks or a tap afterwards.
 */
#include "ui/common/UIEquipItem.h"

#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "core/UIManager.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "player/UserData.h"
#include "ui/common/UISpriteLoader.h"

namespace {

constexpr const char* kArrow = "Assets/Texture/Equip/ui_arrow_up.png";
constexpr const char* kTick = "Assets/Texture/UI/tick.png";
constexpr const char* kGlow = "Assets/Texture/Effect/ui_getEquip.png";
constexpr float kFlashSeconds = 0.8f;

void Show(const engine::Handle<engine::GameObject>& go, bool shown) {
    if (auto* g = go.Get()) g->SetActive(shown);
}

// A missing key gives an empty string, which Load takes as nothing to fetch, so the image keeps
// the sprite it has.
template <class Map, class Key>
std::string Find(const Map& map, Key key) {
    const auto it = map.find(key);
    return it == map.end() ? std::string() : it->second;
}

// An animator whose states are names only: the looks come with their images.
engine::Animator* StateAnimator(engine::GameObject* go, const std::vector<std::string>& states) {
    engine::AnimatorController controller;
    controller.name = go->name();
    for (const std::string& name : states) {
        engine::AnimatorStateData state;
        state.name = name;
        state.length = 0.6f;
        state.loop = name != "idle";
        controller.states.push_back(std::move(state));
    }
    // The first name becomes the default state, so the list must not be empty. Of the names given
    // in Build only "idle" plays once; the numbered ones loop.
    controller.defaultState = states.front();
    auto* animator = go->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::Shared(std::move(controller)));
    animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    return animator;
}

void Play(const engine::Handle<engine::GameObject>& go, const std::string& state) {
    auto* g = go.Get();
    auto* animator = g ? g->GetComponent<engine::Animator>() : nullptr;
    if (animator && animator->HasState(state)) animator->Play(state);
}

}  // namespace

void UIEquipItem::Load(const engine::Handle<engine::UIImage>& image, const std::string& address) {
    // A layout without the image leaves it out.
    if (!image || address.empty()) return;
    engine::Handle<UIEquipItem> self(this);
    // Taken by value when the sprite is requested: a request made at serial 5 is refused once
    // another fill has made it 6, and also when the cell itself is gone.
    const uint64_t serial = serial_;
    UISpriteLoader::Load(image.Get(), address, false, {}, [self, serial] {
        const UIEquipItem* cell = self.Get();
        return cell && cell->serial_ == serial;
    });
}

void UIEquipItem::BeginFill() {
    // Must come before the fill's Load calls, which read the serial; in the other order the new
    // sprites would be refused on arrival.
    ++serial_;
    tap_ = {};
    if (auto* b = btn.Get()) {
        // Cells are filled repeatedly; without this each fill would add a listener and one tap
        // would call OnClickEquip several times.
        b->onClick.RemoveAllListeners();
        engine::Handle<UIEquipItem> self(this);
        b->onClick.AddListener([self] {
            if (auto* s = self.Get()) s->OnClickEquip();
        });
    }
}

// Fills the cell with a copy of the piece. The equipped, merge, level-up and flash marks are not
// touched here, so on a reused cell the screen has to set them again after the fill.
void UIEquipItem::SetData(const EquipData& item, bool detail, bool tools, bool gray, bool got, bool showS) {
    BeginFill();
    data = item;
    hasData = true;
    gameObject()->SetActive(true);
    Show(go_gray, gray);
    Show(go_got, got);
    if (auto* t = txt_lv.Get()) {
        t->gameObject()->SetActive(!gray);
        t->SetText(Utils::FormatLanguage("UIFacilityItemScript1", item.level));
    }
    openDetail = detail;
    openTools = tools;
    const auto* row = item.Config();
    // Without a config row the part stays as it was, and the part icon below is chosen from it.
    if (row) part = static_cast<EquipPart>(row->Part);

    if (auto* t = qualityLv.Get()) t->SetText("+" + std::to_string(item.qualityLv));
    Show(go_eff, false);
    // The "+n" text and the second image are children of this badge in Build, so hiding it at
    // quality level 0 hides them too.
    if (auto* badge = qualutyLv.Get()) badge->gameObject()->SetActive(item.qualityLv > 0);
    Show(go_qualityEff, item.quality > 3);
    // The glow's animator has states for qualities 4, 5 and 6 only; Play skips a name it doesn't
    // have.
    if (item.quality > 3) Play(go_qualityEff, "idle" + std::to_string(item.quality));

    const auto quality = static_cast<EquipQuality>(item.quality);
    Load(img_quality, Find(Constants::EquipQualityConfig, quality));
    Load(qualutyLv, Find(Constants::EquipQualityLv, quality));
    Load(qualutyLv1, Find(Constants::EquipQualityLv, quality));
    std::string icon;
    if (row) {
        // SkinId is indexed by quality counted from 1: quality 3 takes entry 2. Outside the list,
        // such as quality 5 with four skins (index 4) or quality 0 (index -1), the icon is empty
        // and Load leaves the image alone. The plain Icon serves only rows without skins.
        const int32_t index = item.quality - 1;
        if (!row->SkinId.empty())
            icon = index >= 0 && index < static_cast<int32_t>(row->SkinId.size())
                       ? engine::Format(Constants::EquipIconFormat, row->SkinId[static_cast<size_t>(index)])
                       : std::string();
        else
            icon = row->Icon.str();
    }
    Load(img_icon, icon);
    Load(type, Find(Constants::EquipType, part));
    Show(go_none, false);
    Show(go_full, true);
    Show(go_s, showS && item.S);
}

void UIEquipItem::SetPart(EquipPart p) {
    BeginFill();
    // With hasData false the marks that read the piece return early and a tap opens no detail;
    // only a step given through SetTap after this fill still runs.
    hasData = false;
    data = EquipData{};
    part = p;
    gameObject()->SetActive(true);
    Load(none_type, Find(Constants::EquipType, p));
    Load(none_quality, NeutralBox);
    Show(go_none, true);
    for (const auto* go : {&go_full, &go_gray, &go_got}) Show(*go, false);
    // The level text sits beside the full node, not inside it, so hiding that node doesn't hide
    // the text.
    if (auto* t = txt_lv.Get()) t->gameObject()->SetActive(false);
    if (auto* t = txt_none_qualityLv.Get()) t->gameObject()->SetActive(false);
    if (auto* badge = img_none_qualityLv.Get()) badge->gameObject()->SetActive(false);
}

void UIEquipItem::SetPartAndQuality(EquipPart p, EquipQuality quality, int32_t step) {
    BeginFill();
    hasData = false;
    data = EquipData{};
    part = p;
    gameObject()->SetActive(true);
    if (auto* t = txt_none_qualityLv.Get()) {
        t->SetText("+" + std::to_string(step));
        t->gameObject()->SetActive(true);
    }
    // Unlike the badge in SetData, this one is a sibling of its text: a step of 0 shows "+0"
    // without a badge, a step of 2 shows "+2" over it.
    if (auto* badge = img_none_qualityLv.Get()) badge->gameObject()->SetActive(step > 0);
    Load(none_type, Find(Constants::EquipType, p));
    Load(none_quality, Find(Constants::EquipQualityConfig, quality));
    Load(img_none_qualityLv, Find(Constants::EquipQualityLv, quality));
    Show(go_none, true);
    Show(go_gray, true);
    Show(go_full, false);
    Show(go_got, false);
    if (auto* t = txt_lv.Get()) t->gameObject()->SetActive(false);
}

void UIEquipItem::ShowLevelUpTips() {
    if (!hasData || !data.Config()) return;
    bool shown = false;
    // Below the level cap only the level cost counts; at the cap with no tier left the arrow is
    // off; at the cap with a tier left the tier cost decides. A piece below the cap that can't pay
    // ends in the second branch, so the tier cost is not asked for it.
    if (!data.CheckMaxLv() && data.CheckLevelUpByCost())
        shown = true;
    else if (data.CheckMaxTier() || !data.CheckMaxLv())
        shown = false;
    else
        shown = data.CheckTierUpByCost();
    Show(go_levelUpTips, shown);
}

void UIEquipItem::CheckDressRedDot() {
    if (!hasData || !data.Config()) return;
    const UserData* user = UserData::Current();
    // Without player data the arrow keeps its state, whereas ShowMergeTips() turns it off in that
    // case. Both methods drive the same arrow, so the later call decides.
    if (!user) return;
    const EquipData* worn = user->GetEquipDataByDressedPart(static_cast<EquipPart>(data.Part()));
    bool better;
    if (worn)
        better = data.quality > worn->quality || (data.quality == worn->quality && data.S && !worn->S) ||
                 worn->qualityLv < data.qualityLv;
    else
        better = !user->GetEquipDatasByPart(static_cast<EquipPart>(data.Part())).empty();
    Show(go_mergeTips, better);
}

void UIEquipItem::ShowMergeTips() {
    if (!hasData || !data.Config()) return;
    const UserData* user = UserData::Current();
    // The owned piece, not the cell's copy: the check reads the player's data.
    const EquipData* owned = user ? user->GetEquipData(data.id) : nullptr;
    ShowMergeTips(owned && owned->CheckUpQuality());
}

void UIEquipItem::ShowMergeTips(bool canMerge) {
    if (!hasData || !data.Config()) return;
    Show(go_mergeTips, canMerge);
}

void UIEquipItem::ShowEquipped() {
    if (!hasData || !data.Config()) return;
    const UserData* user = UserData::Current();
    Show(go_equiped, user && user->CheckEquipDressed(data.id));
}

void UIEquipItem::HideEquipped() { Show(go_equiped, false); }

void UIEquipItem::ShowEquipedTips() {
    auto* flash = go_equipedTips.Get();
    if (!flash) return;
    flash->SetActive(false);
    flash->SetActive(true);
    auto* image = flash->GetComponent<engine::UIImage>();
    if (!image) return;
    // Stops a fade still running from an earlier call, found through the image set as its target
    // below. Left alone it would hide the flash at its own end: called again after 0.5 seconds,
    // the new flash would last only 0.3 of its 0.8 seconds.
    engine::Tweens::Kill(image);
    image->color = image->color.WithAlpha(1.0f);
    engine::Handle<engine::GameObject> held(flash);
    engine::Tweens::Fade(image, 0, kFlashSeconds).SetUnscaled().SetTarget(image).OnComplete([held] {
        if (auto* g = held.Get()) g->SetActive(false);
    });
}

void UIEquipItem::ShowGetEquipEff() {
    auto* eff = go_eff.Get();
    if (!hasData || !eff || !data.Config()) return;
    // The object is activated before its state is played, and it stays shown until the next
    // SetData hides it.
    eff->SetActive(true);
    Play(go_eff, "idle" + std::to_string(data.quality));
}

void UIEquipItem::OnClickEquip() {
    // A custom step wins over the detail screen and runs even in a slot without a piece.
    if (tap_) {
        // The step may fill this cell again: it runs from its own copy.
        auto tap = tap_;
        tap();
        return;
    }
    if (!hasData || !openDetail) return;
    if (auto* ui = UIManager::Instance()) ui->OpenUI("UIEquipDetail", {data, openTools});
}

// Replaces the handles to the original's nodes by their counterparts in the copy. A handle added
// to the class must be added here as well, or a copied cell would change the node of its template.
void UIEquipItem::RemapReferences(const engine::CopyMap& map) {
    btn = map.Map(btn);
    for (auto* h :
         {&img_quality, &img_icon, &type, &qualutyLv, &qualutyLv1, &none_type, &none_quality, &img_none_qualityLv})
        *h = map.Map(*h);
    txt_lv = map.Map(txt_lv);
    qualityLv = map.Map(qualityLv);
    txt_none_qualityLv = map.Map(txt_none_qualityLv);
    for (auto* h : {&go_full, &go_qualityEff, &go_s, &go_eff, &go_none, &go_gray, &go_got, &go_equiped, &go_mergeTips,
                    &go_levelUpTips, &go_equipedTips})
        *h = map.Map(*h);
}

UIEquipItem* UIEquipItem::Build(engine::UINode parent, const std::string& name) {
    using engine::Handle;
    engine::UINode cell = parent.Empty(name).Size(200, 200);
    auto* item = cell.go()->AddComponent<UIEquipItem>();
    // An alpha of 1 out of 255 makes the panel practically invisible but keeps it a graphic on
    // which the button can take taps; the images laid over it ignore raycasts.
    engine::UINode go = cell.Panel("go", {0, 0, 0, 1}).Stretch();
    item->btn = Handle<engine::Button>(go.go()->AddComponent<engine::Button>());
    // The effect glows behind the cell.
    engine::UINode eff = go.Image("eff", kGlow).Stretch(-20, -20, -20, -20).RaycastTarget(false).Active(false);
    StateAnimator(eff.go(), {"idle", "idle1", "idle2", "idle3", "idle4", "idle5", "idle6"});
    item->go_eff = Handle<engine::GameObject>(eff.go());

    engine::UINode full = go.Empty("full").Stretch();
    item->go_full = Handle<engine::GameObject>(full.go());
    engine::UINode glow = full.Image("qualityEff", kGlow, {255, 255, 255, 150}).Stretch(-12, -12, -12, -12);
    glow.RaycastTarget(false).Active(false);
    StateAnimator(glow.go(), {"idle4", "idle5", "idle6"});
    item->go_qualityEff = Handle<engine::GameObject>(glow.go());
    item->img_quality =
        Handle<engine::UIImage>(full.Image("quality").Stretch().RaycastTarget(false).Get<engine::UIImage>());
    item->img_icon =
        Handle<engine::UIImage>(full.Image("icon").Stretch(30, 34, 30, 26).RaycastTarget(false).Get<engine::UIImage>());
    engine::UINode type =
        full.Image("type").Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Pos(10, -10).Size(52, 52).RaycastTarget(false);
    item->type = Handle<engine::UIImage>(type.Get<engine::UIImage>());
    engine::UINode badge =
        full.Image("qualutyLv").Anchors({1, 0}, {1, 0}).Pivot({1, 0}).Pos(-8, 8).Size(72, 46).RaycastTarget(false);
    item->qualutyLv = Handle<engine::UIImage>(badge.Get<engine::UIImage>());
    item->qualutyLv1 = Handle<engine::UIImage>(
        badge.Image("qualutyLv1").Stretch(4, 4, 4, 4).RaycastTarget(false).Get<engine::UIImage>());
    engine::UINode plus =
        badge.Text("qualityLv", "", 30).Stretch().Align(engine::TextAnchor::MiddleCenter).Preset("Outline");
    item->qualityLv = Handle<engine::Text>(plus.Get<engine::Text>());
    engine::UINode s = full.Text("s", "S", 40, {255, 210, 60, 255}).Anchors({1, 1}, {1, 1}).Pivot({1, 1}).Pos(-8, -4);
    s.Size(50, 50).Preset("Outline").Active(false);
    item->go_s = Handle<engine::GameObject>(s.go());

    engine::UINode lv = go.Text("lv", "", 30).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Pos(0, 6).Size(-16, 44);
    lv.Align(engine::TextAnchor::LowerLeft).Preset("Outline");
    item->txt_lv = Handle<engine::Text>(lv.Get<engine::Text>());

    engine::UINode none = go.Empty("none").Stretch().Active(false);
    item->go_none = Handle<engine::GameObject>(none.go());
    item->none_quality =
        Handle<engine::UIImage>(none.Image("quality").Stretch().RaycastTarget(false).Get<engine::UIImage>());
    engine::UINode noneType = none.Image("type", {}, {255, 255, 255, 170}).Stretch(45, 45, 45, 45).RaycastTarget(false);
    item->none_type = Handle<engine::UIImage>(noneType.Get<engine::UIImage>());
    engine::UINode noneBadge = none.Image("qualityLvBg").Anchors({1, 0}, {1, 0}).Pivot({1, 0}).Pos(-8, 8).Size(72, 46);
    noneBadge.RaycastTarget(false);
    item->img_none_qualityLv = Handle<engine::UIImage>(noneBadge.Get<engine::UIImage>());
    engine::UINode nonePlus =
        none.Text("qualityLv", "", 30).Anchors({1, 0}, {1, 0}).Pivot({1, 0}).Pos(-8, 8).Size(72, 46);
    nonePlus.Align(engine::TextAnchor::MiddleCenter).Preset("Outline");
    item->txt_none_qualityLv = Handle<engine::Text>(nonePlus.Get<engine::Text>());

    // Later siblings are drawn over earlier ones, so the grey cover and the got shade lie over the
    // piece or slot, while the marks made after them stay bright.
    engine::UINode gray = go.Panel("gray", {20, 20, 30, 150}).Stretch(6, 6, 6, 6).RaycastTarget(false).Active(false);
    item->go_gray = Handle<engine::GameObject>(gray.go());
    engine::UINode got = go.Panel("got", {0, 0, 0, 140}).Stretch().RaycastTarget(false).Active(false);
    got.Image("tick", kTick).Size(80, 80).RaycastTarget(false);
    item->go_got = Handle<engine::GameObject>(got.go());
    engine::UINode equiped = go.Image("equiped", kTick).Anchors({0, 0}, {0, 0}).Pivot({0, 0}).Pos(6, 48).Size(56, 56);
    equiped.RaycastTarget(false).Active(false);
    item->go_equiped = Handle<engine::GameObject>(equiped.go());
    engine::UINode merge =
        go.Image("mergeTips", kArrow).Anchors({1, 1}, {1, 1}).Pivot({1, 1}).Pos(-4, -48).Size(56, 56);
    merge.RaycastTarget(false).Active(false);
    item->go_mergeTips = Handle<engine::GameObject>(merge.go());
    // Same place and sprite as the merge arrow, so with both on they look like one.
    engine::UINode levelUp =
        go.Image("levelUpTips", kArrow).Anchors({1, 1}, {1, 1}).Pivot({1, 1}).Pos(-4, -48).Size(56, 56);
    levelUp.RaycastTarget(false).Active(false);
    item->go_levelUpTips = Handle<engine::GameObject>(levelUp.go());
    engine::UINode flash = go.Image("equipedTips", kGlow, {255, 255, 200, 255}).Stretch(-10, -10, -10, -10);
    flash.RaycastTarget(false).Active(false);
    item->go_equipedTips = Handle<engine::GameObject>(flash.go());
    return item;
}

engine::GameObject* UIEquipItem::BuildTemplate(engine::GameObject* parent) {
    return Build(engine::UIBuilder::Wrap(parent), "UIEquipItem")->gameObject();
}
