/*
 * Builds one card cell per Choose id, hands each cell its data, and keeps the close button
 * unusable until a timed routine frees it. UpdateData drives it all: it empties the previous deal,
 * counts the new cards, then builds and fills them list by list under the grid that Build created.
 * The list an id comes from decides which of SetUnlock, SetExtend and SetRelated fills its cell,
 * and these three differ just in the marker they show before passing on to SetCard. Build must
 * have run first, since it sets the handles the other steps read.
 */
#include "ui/progression/UIFacilityUnlockChoose.h"

#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "engine/GameObject.h"
#include "engine/ui/Layout.h"
#include "ui/battle/UIChoose.h"
#include "ui/home/HomeUtils.h"

// ---- one card ---------------------------------------------------------------------------------

void UIFacilityUnlockChooseItem::SetUnlock(int32_t id, int32_t position, int32_t count) {
    // Both markers are set in each of the three variants, so the result does not depend on what
    // the cell showed before.
    Home::SetActive(goExtend, false);
    Home::SetActive(goRelated, false);
    SetCard(id, position, count);
}

void UIFacilityUnlockChooseItem::SetExtend(int32_t id, int32_t position, int32_t count) {
    Home::SetActive(goExtend, true);
    Home::SetActive(goRelated, false);
    SetCard(id, position, count);
}

void UIFacilityUnlockChooseItem::SetRelated(int32_t id, int32_t position, int32_t count) {
    Home::SetActive(goExtend, false);
    Home::SetActive(goRelated, true);
    SetCard(id, position, count);
}

// Does nothing when the card view or the config is gone; the marker chosen by the caller then
// stays as set. The star layout is hidden after ShowChooseData, so that whatever the fill does to
// it, it ends up hidden.
void UIFacilityUnlockChooseItem::SetCard(int32_t id, int32_t position, int32_t count) {
    UIChooseCard* view = cardItem.Get();
    const ConfigManager* config = Home::Config();
    if (!view || !config) return;
    view->ShowChooseData(config->GetChoose(id), position);
    Home::SetActive(view->goStarLayout, false);
    view->PlayShow("ReversalShow2", Constants::ChoosePullAnimTime * static_cast<float>(count - 1), true);
}

UIFacilityUnlockChooseItem* UIFacilityUnlockChooseItem::Build(engine::UINode parent, const std::string& name) {
    // The same 300 by 420 as the grid's cell size in the screen's Build; change the two together.
    engine::UINode cell = parent.Empty(name).Size(300, 420);
    auto* item = cell.go()->AddComponent<UIFacilityUnlockChooseItem>();
    UIChooseCard* view = UIChooseCard::Build(cell, "cardItem", false);
    engine::UIBuilder::Wrap(view->gameObject()).Stretch();
    item->cardItem = engine::Handle<UIChooseCard>(view);
    // Makes a hidden label on the card's top edge. With its centre 4 above the edge and a height
    // of 52, it reaches 30 above the card and 22 into it. It ignores raycasts, so it takes no taps
    // from what lies beneath.
    const auto marker = [&](const char* n, const char* key, engine::Color c) {
        engine::UINode m = cell.Panel(n, c).Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 0.5f}).Pos(0, 4).Size(220, 52);
        m.Sprite("Assets/Texture/UI/Common/button.png").Sliced().RaycastTarget(false);
        m.Text("label", "", 28).Key(key).Stretch().Align(engine::TextAnchor::MiddleCenter).Preset("Outline");
        m.Active(false);
        return engine::Handle<engine::GameObject>(m.go());
    };
    item->goExtend = marker("goExtend", "UIFacilityUnlockChoose2", {90, 150, 230, 255});
    item->goRelated = marker("goRelated", "UIFacilityUnlockChoose3", {160, 110, 200, 255});
    return item;
}

// ---- the pop-up -------------------------------------------------------------------------------

void UIFacilityUnlockChoose::UpdateData(const ParamArray& param) {
    Home::SetUsable(btnClose.Get(), false);
    // The grid outlives a deal, so the old cells are destroyed before new ones are built under the
    // same root. A handle whose card is already gone is skipped.
    for (auto& card : cards)
        if (auto* c = card.Get()) engine::Object::Destroy(c->gameObject());
    cards.clear();
    std::vector<int> lists[3];
    // A missing parameter leaves its list empty, so a caller may pass fewer than three.
    for (size_t i = 0; i < 3; ++i)
        if (const auto* ids = ParamAt<std::vector<int>>(param, i)) lists[i] = *ids;
    // The total has to be known before the first card is built, because each card is given it.
    const auto count = static_cast<int32_t>(lists[0].size() + lists[1].size() + lists[2].size());
    engine::GameObject* root = transCardRoot.Get();
    // Runs on across the lists: two unlocked cards and one extended card get positions 0, 1 and 2
    // and the names card0 to card2.
    int32_t position = 0;
    for (size_t list = 0; list < 3 && root; ++list)
        for (int id : lists[list]) {
            UIFacilityUnlockChooseItem* card =
                UIFacilityUnlockChooseItem::Build(engine::UIBuilder::Wrap(root), "card" + std::to_string(position));
            if (list == 0)
                card->SetUnlock(id, position, count);
            else if (list == 1)
                card->SetExtend(id, position, count);
            else
                card->SetRelated(id, position, count);
            cards.emplace_back(card);
            ++position;
        }
    // Started even when no card was built, since nothing else here makes the button usable again.
    // Three cards wait three pull times plus half a second; an empty deal waits just the half
    // second.
    StartRoutine(WakeClose(Constants::ChoosePullAnimTime * static_cast<float>(count) + 0.5f));
}

engine::Routine UIFacilityUnlockChoose::WakeClose(float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    Home::SetUsable(btnClose.Get(), true);
}

engine::GameObject* UIFacilityUnlockChoose::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    auto* screen = root.go()->AddComponent<UIFacilityUnlockChoose>();
    screen->layer = 2;
    Home::Backdrop(root, {0, 0, 0, 200});
    root.Text("title", "", 60, {255, 226, 120, 255})
        .Key("UIFacilityUnlockChoose1")
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Pos(0, -300)
        .Size(-80, 100)
        .Align(engine::TextAnchor::MiddleCenter)
        .Preset("Outline");
    engine::UINode grid =
        root.Grid("transCardRoot", {300, 420}, {30, 70}, 3).Anchors({0, 0.5f}, {1, 0.5f}).Pivot({0.5f, 0.5f});
    grid.Pos(0, 60).Size(-60, 1000).ChildAlignment(engine::TextAnchor::MiddleCenter);
    screen->transCardRoot = engine::Handle<engine::GameObject>(grid.go());
    // The click handler holds a handle and not the raw pointer, so a click that comes after the
    // screen is gone does nothing.
    engine::Handle<UIFacilityUnlockChoose> self(screen);
    engine::UINode close = Home::Button(root, "btnClose", "UIFacilityUnlockChoose4", {255, 255, 255, 255})
                               .Anchors({0.5f, 0}, {0.5f, 0})
                               .Pivot({0.5f, 0})
                               .Pos(0, 200)
                               .Size(460, 130);
    close.Sprite("Assets/Texture/UI/Common/button_green.png").Child("Label").FontSize(46);
    close.OnClick([self] {
        if (auto* s = self.Get()) s->Close();
    });
    screen->btnClose = engine::Handle<engine::Button>(close.Get<engine::Button>());
    return root.go();
}
