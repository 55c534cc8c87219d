/*
 * Draws one talent node from the config and the player's state, and keeps it current while it is
 * enabled. Build makes the object tree and fills the handles; Show then looks the talent up by
 * type, column and level and switches the parts on or off. Show also stores those three values, so
 * that Redraw can repeat the last call when money changes or a talent is activated. The event
 * handlers are added in OnEnable and taken off in OnDisable, and a tap uses the talent that the
 * last Show found.
 */
#include "ui/progression/UIRelicsTalentItemSplit.h"

#include "config/ConfigManager.h"
#include "core/EventManager.h"
#include "core/UIGray.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuilder.h"
#include "player/UserData.h"
#include "ui/common/UISpriteLoader.h"
#include "ui/home/HomeUtils.h"

// The arguments are stored before the lookup, so a later Redraw aims at the same cell even when
// this call finds no talent. The found pointer is kept for OnClick and OnActive, which both test
// it for null.
void UIRelicsTalentItemSplit::Show(int t, int c, int lv) {
    type = t;
    col = c;
    level = lv;
    const ConfigManager* config = Home::Config();
    const UserData* user = Home::User();
    relicsTalent = config ? config->GetRelicsTalentByTypeAndColAndLv(type, col, level) : nullptr;
    gameObject()->SetName(std::to_string(col));
    if (!relicsTalent || !user) {
        for (auto* part : {&go_unlock, &go_lock, &go_unlocked, &go_redDot, &go_upline, &go_uplineUnlock, &go_downline,
                           &go_downlineUnlock})
            Home::SetActive(*part, false);
        return;
    }
    // Each branch is priced in the currency of its own row.
    const RewardData price = user->GetRelicsTalentPrice(relicsTalent->Id);
    // Holding exactly the cost counts as enough: at a cost of 50, 49 held gives a red price and no
    // dot, while 50 gives a green price and, if the node is unlockable, the dot.
    const int32_t held = user->GetMoneyNum(price.id);
    const UserData::RelicsTalentState state = user->GetRelicsTalentState(relicsTalent->Id);
    const bool unlocked = state == UserData::RelicsTalentState::Unlocked;
    const bool unlockable = state == UserData::RelicsTalentState::Unlockable;
    Home::SetActive(go_unlocked, unlocked);
    Home::SetActive(go_unlock, unlockable);
    // Locked is whatever is neither of the two named states, so one of the three markers is on for
    // any state.
    Home::SetActive(go_lock, !unlocked && !unlockable);
    Home::SetActive(go_uplineUnlock, unlocked || unlockable);
    Home::SetActive(go_downlineUnlock, unlocked);
    Home::SetActive(go_redDot, unlockable && held >= relicsTalent->MoneyNum);
    if (ImageGray* g = gray.Get()) {
        // An unlockable node gets the same gray status as a locked one; only Unlocked clears it.
        g->UpdateStatus(!unlocked);
        g->gameObject()->SetActive(false);
        g->gameObject()->SetActive(true);
    }
    UISpriteLoader::Load(img_icon.Get(), relicsTalent->Icon.str());
    // config can't be null here, because the talent was found through it.
    if (const auto* money = config->GetMoneyConfig(price.id)) UISpriteLoader::Load(img_money.Get(), money->Icon.str());
    Home::SetText(txt_money, (held < relicsTalent->MoneyNum ? "<color=#FF0000>" : "<color=#00FF00>") +
                                 std::to_string(relicsTalent->MoneyNum) + "</color>");
    Home::SetActive(go_upline, level != 1);
    Home::SetActive(go_downline, config->GetRelicsTalentByTypeAndColAndLv(type, col, level + 1) != nullptr);
}

void UIRelicsTalentItemSplit::OnClick() {
    if (relicsTalent) Home::OpenUI("UIRelicsTalentInfo", {relicsTalent->Id});
}

void UIRelicsTalentItemSplit::OnActive(int id) {
    // The redraw comes before the id test, since activating one talent may change the state of
    // others; the effect below is for the matching node alone.
    Redraw();
    if (relicsTalent && id == relicsTalent->Id && go_eff) {
        // Switching off first restarts an effect that is still showing; SetActive(true) alone
        // changes nothing on an active object.
        go_eff->SetActive(false);
        go_eff->SetActive(true);
    }
}

void UIRelicsTalentItemSplit::OnEnable() {
    Home::SetActive(go_eff, false);
    EventManager* events = Home::Events();
    // listening_ keeps the handlers from being added twice, which would redraw the node twice for
    // one event.
    if (!events || listening_) return;
    listening_ = true;
    events->MoneyChanged += EventHandler<>::Bind(this, &UIRelicsTalentItemSplit::Redraw);
    events->OnRelicsTalentActive += EventHandler<int>::Bind(this, &UIRelicsTalentItemSplit::OnActive);
}

void UIRelicsTalentItemSplit::OnDisable() {
    EventManager* events = Home::Events();
    if (!events || !listening_) return;
    listening_ = false;
    // The removal binds the same object and methods as OnEnable did, so that it matches what was
    // added there.
    events->MoneyChanged -= EventHandler<>::Bind(this, &UIRelicsTalentItemSplit::Redraw);
    events->OnRelicsTalentActive -= EventHandler<int>::Bind(this, &UIRelicsTalentItemSplit::OnActive);
}

engine::GameObject* UIRelicsTalentItemSplit::Build(engine::UINode parent, const std::string& name) {
    engine::UINode node = parent.Empty(name).Size(300, 200);
    auto* split = node.go()->AddComponent<UIRelicsTalentItemSplit>();
    const engine::Color dim{120, 110, 100, 255}, lit{255, 214, 90, 255};
    // A dim and a lit link share each position, and the lit one is built second so that it covers
    // the dim one when Show turns it on.
    const auto link = [&](const char* n, float y, engine::Color color) {
        engine::UINode line = node.Panel(n, color).Pos(0, y).Size(14, 40);
        line.RaycastTarget(false);
        return engine::Handle<engine::GameObject>(line.go());
    };
    split->go_upline = link("go_upline", 100, dim);
    split->go_uplineUnlock = link("go_uplineUnlock", 100, lit);
    split->go_downline = link("go_downline", -100, dim);
    split->go_downlineUnlock = link("go_downlineUnlock", -100, lit);
    engine::UINode button = node.Button("btn", "", {255, 255, 255, 255}).Pos(0, 10).Size(150, 150);
    button.Sprite("Assets/Texture/RelicsTalent/node_frame.png");
    button.Child("Label").Active(false);
    engine::UINode icon = button.Image("img_icon").Stretch(16, 16, 16, 16);
    icon.RaycastTarget(false);
    if (auto* image = icon.Get<engine::UIImage>()) image->preserveAspect = true;
    split->img_icon = engine::Handle<engine::UIImage>(icon.Get<engine::UIImage>());
    split->gray = engine::Handle<ImageGray>(icon.go()->AddComponent<ImageGray>());
    engine::UINode eff = button.Image("go_eff", "Assets/Texture/Effect/ui_getEquip.png").Stretch(-30, -30, -30, -30);
    eff.RaycastTarget(false).Active(false);
    split->go_eff = engine::Handle<engine::GameObject>(eff.go());
    // This mark and the red dot sit in the same corner. They never show together, since one needs
    // Unlocked and the other Unlockable.
    engine::UINode done = button.Image("go_unlocked", "Assets/Texture/RelicsTalent/node_unlocked.png")
                              .Anchors({1, 1}, {1, 1})
                              .Pos(-10, -10)
                              .Size(56, 56);
    done.RaycastTarget(false);
    split->go_unlocked = engine::Handle<engine::GameObject>(done.go());
    engine::UINode lock = button.Image("go_lock", "Assets/Texture/RelicsTalent/node_lock.png").Pos(0, 0).Size(70, 80);
    lock.RaycastTarget(false);
    split->go_lock = engine::Handle<engine::GameObject>(lock.go());
    engine::UINode dot = button.Image("go_redDot", "Assets/Texture/UI/red_dot.png").Anchors({1, 1}, {1, 1});
    dot.Pos(-6, -6).Size(36, 36).RaycastTarget(false);
    split->go_redDot = engine::Handle<engine::GameObject>(dot.go());
    // The price row itself is go_unlock, so coin and cost appear only while the node is
    // unlockable, although Show fills them in every state.
    engine::UINode price =
        node.Empty("go_unlock").Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 0).Size(200, 44);
    engine::UINode coin =
        price.Image("img_money").Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f}).Pos(20, 0).Size(40, 40);
    coin.RaycastTarget(false);
    split->img_money = engine::Handle<engine::UIImage>(coin.Get<engine::UIImage>());
    engine::UINode cost = price.Text("txt_money", "", 30).Stretch(66, 0, 10, 0).Align(engine::TextAnchor::MiddleLeft);
    cost.Preset("Outline").Wrap(false);
    split->txt_money = engine::Handle<engine::Text>(cost.Get<engine::Text>());
    split->go_unlock = engine::Handle<engine::GameObject>(price.go());
    // The click holds a handle, not the raw pointer, so a tap after the node is gone does nothing.
    engine::Handle<UIRelicsTalentItemSplit> self(split);
    button.OnClick([self] {
        if (auto* s = self.Get()) s->OnClick();
    });
    return node.go();
}
