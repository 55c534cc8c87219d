/*
 * Shows the player's kept trail cards and adds new ones to them. UITrailCard rebuilds its slots
 * from the user's kept ids whenever it is enabled. An offer starts in CheckSaveChoose, which
 * filters the learned cards and opens UITrailSaveChoose only if some remain; UpdateData stores
 * their ids and ShowCards draws a few and builds the views. A click comes back as an event
 * carrying a view's index, and the id of that card joins the same kept list.
 */
#include "ui/battle/UITrailCard.h"

#include <algorithm>

#include "config/ConfigManager.h"
#include "core/EventManager.h"
#include "core/RandomSource.h"
#include "engine/ui/UIBuilder.h"
#include "player/UserData.h"
#include "sdk/SDKManager.h"
#include "ui/home/HomeUtils.h"

// ---- the kept cards -----------------------------------------------------------------------------

UITrailCardItem* UITrailCardItem::Build(engine::UINode parent, const std::string& name) {
    // Back and face fill the same slot. SetData or SetEmpty has to follow, as they decide which of
    // the two is seen.
    engine::UINode slot = parent.Empty(name).Size(300, 440);
    auto* item = slot.go()->AddComponent<UITrailCardItem>();
    engine::UINode back = slot.Panel("goBack", {50, 40, 80, 255}).Stretch();
    back.Text("mark", "?", 90).Stretch().Align(engine::TextAnchor::MiddleCenter).RaycastTarget(false);
    item->goBack = back.go()->handle();
    engine::UINode face = slot.Empty("goCard").Stretch();
    UIChooseCard* view = UIChooseCard::Build(face, "card", false);
    engine::UIBuilder::Wrap(view->gameObject()).Stretch();
    // A slot only displays its card, so the card's own button is switched off.
    view->SetInteractable(false);
    item->card = engine::Handle<UIChooseCard>(view);
    item->goCard = face.go()->handle();
    return item;
}

void UITrailCardItem::SetData(int32_t chooseId) {
    Home::SetActive(goBack, false);
    Home::SetActive(goCard, true);
    const ConfigManager* config = Home::Config();
    if (auto* view = card.Get()) {
        view->ShowChooseData(config ? config->GetChoose(chooseId) : nullptr, 0);
        // The stars are hidden after the card has been filled, so that filling it can't bring them
        // back.
        Home::SetActive(view->goStarLayout, false);
        view->PlayAnim("Stay");
    }
}

void UITrailCardItem::SetEmpty() {
    Home::SetActive(goBack, true);
    Home::SetActive(goCard, false);
}

engine::GameObject* UITrailCard::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    // OnEnable builds the slots under the two row handles, so the root stays inactive until both
    // are set. Enabled earlier, it would find no parent and skip every slot.
    root.Active(false);
    auto* screen = root.go()->AddComponent<UITrailCard>();
    screen->layer = 2;
    Home::Backdrop(root);
    engine::UINode panel = root.Panel("Panel", {40, 48, 70, 250}).Size(1040, 1300);
    panel.Text("title", "", 52).Key("UITrailCard1").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -30).Size(0, 80)
        .Align(engine::TextAnchor::MiddleCenter).Preset("Outline");
    Home::CloseButton(panel, screen);
    for (int row = 0; row < 2; ++row) {
        // Three cells of 300 with two gaps of 30 take 960 of the row's 1000 units. A fourth column
        // would not fit.
        engine::UINode slots = panel.Grid(row == 0 ? "goCardRoot1" : "goCardRoot2", {300, 440}, {30, 0}, CONSTRAINT_COUNT)
                                   .Pos(0, row == 0 ? 220 : -260).Size(1000, 440);
        slots.ChildAlignment(engine::TextAnchor::MiddleCenter);
        (row == 0 ? screen->goCardRoot1 : screen->goCardRoot2) = slots.go()->handle();
    }
    root.Active(true);
    return root.go();
}

void UITrailCard::OnEnable() {
    UserData* user = Home::User();
    // Without a user the list is empty, and every slot then shows its back.
    const std::vector<int32_t> ids = user ? std::vector<int32_t>(user->GetTrailChooseIds().begin(), user->GetTrailChooseIds().end())
                                          : std::vector<int32_t>{};
    // The screen can be enabled more than once, so the slots of the last showing go first;
    // otherwise each opening would add another set.
    for (auto* root : {goCardRoot1.Get(), goCardRoot2.Get()})
        if (root)
            for (engine::GameObject* child : root->children()) engine::Object::Destroy(child);
    for (int i = 0; i < Constants::TRAIL_SAVE_CHOOSE_COUNT; ++i) {
        // Slots 0 to 2 go to the first row and the rest to the second. With five slots and two
        // kept cards, slots 0 and 1 show their faces and 2 to 4 their backs.
        engine::GameObject* parent = (i < CONSTRAINT_COUNT ? goCardRoot1 : goCardRoot2).Get();
        if (!parent) continue;
        auto* item = UITrailCardItem::Build(engine::UIBuilder::Wrap(parent), "slot" + std::to_string(i));
        if (i < static_cast<int>(ids.size())) {
            item->SetData(ids[static_cast<std::size_t>(i)]);
        } else {
            item->SetEmpty();
        }
    }
}

// ---- keeping a card -----------------------------------------------------------------------------

std::vector<int32_t> UITrailSaveChoose::Candidates(const engine::Dictionary<int32_t, ChooseItem>& learned) {
    UserData* user = Home::User();
    std::vector<int32_t> candidates;
    if (learned.empty() || !user) return candidates;
    const auto& kept = user->GetTrailChooseIds();
    // A full store ends the search, so no offer is made. With five slots, four kept cards still
    // leave room for one more, while five return an empty list.
    if (static_cast<int>(kept.size()) > Constants::TRAIL_SAVE_CHOOSE_COUNT - 1) return candidates;
    for (const auto& [id, item] : learned) {
        const QuickType::Choose* card = item.choose;
        if (!card || card->CardType != 0) continue;
        // The same card may be kept several times, but not more often than it was learned in this
        // battle, nor more often than its StudyNum. Learned twice with a StudyNum of 3, it is
        // offered when kept once (1 is below 2 and 3) and dropped when kept twice.
        const auto c = static_cast<int32_t>(std::count(kept.begin(), kept.end(), id));
        if (c >= item.count || c >= card->StudyNum) continue;
        candidates.push_back(id);
    }
    return candidates;
}

void UITrailSaveChoose::CheckSaveChoose(const engine::Dictionary<int32_t, ChooseItem>& learned) {
    std::vector<int32_t> candidates = Candidates(learned);
    // The whole list travels as one parameter, and UpdateData reads it back as a
    // std::vector<int32_t>; the two types have to stay the same.
    if (!candidates.empty()) Home::OpenUI(Key, {candidates});
}

engine::GameObject* UITrailSaveChoose::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    root.Active(false);
    auto* screen = root.go()->AddComponent<UITrailSaveChoose>();
    screen->layer = 2;
    engine::Handle<UITrailSaveChoose> self(screen);
    Home::Backdrop(root);
    root.Text("title", "", 52).Key("UITrailSaveChoose1").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -300).Size(0, 90)
        .Align(engine::TextAnchor::MiddleCenter).Preset("Outline");
    // Three cards of 300 and two gaps of 40 come to 980 of the 1000 units.
    engine::UINode cards = root.Grid("transCardRoot", {300, 440}, {40, 0}, 3).Pos(0, 80).Size(1000, 440);
    cards.ChildAlignment(engine::TextAnchor::MiddleCenter);
    screen->transCardRoot = cards.go()->handle();
    engine::UINode roll = Home::Button(root, "goRoll", "UIEdit1", {70, 110, 200, 255}).Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(-220, 260).Size(380, 120);
    roll.OnClick([self] {
        if (auto* s = self.Get()) s->OnClickRoll();
    });
    roll.Image("ad", "Assets/Texture/UI/video.png").Anchors({1, 1}, {1, 1}).Pivot({1, 1}).Size(50, 50).RaycastTarget(false);
    screen->goRoll = roll.go()->handle();
    Home::Button(root, "btn_card", "UITrailCard1", {120, 80, 160, 255}).Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(220, 260).Size(380, 120)
        .OnClick([self] {
            if (auto* s = self.Get()) s->OnClickCard();
        });
    root.Active(true);
    return root.go();
}

// The event carries nothing but an index, so the screen listens only while enabled; otherwise a
// choice made elsewhere could be taken for one of its own cards.
void UITrailSaveChoose::OnEnable() { events_.Add(&EventManager::OnChooseCard, this, &UITrailSaveChoose::OnChooseCard); }
void UITrailSaveChoose::OnDisable() { events_.Clear(); }

void UITrailSaveChoose::UpdateData(const ParamArray& param) {
    if (const auto* ids = ParamAt<std::vector<int32_t>>(param, 0)) allIdList = *ids;
    // The rolls are refilled before ShowCards, which reads the count to decide whether the roll
    // button appears.
    remainRollCount = Constants::TRAIL_SAVE_CHOOSE_ROLL_COUNT;
    ShowCards();
}

// Deals a hand from allIdList, both on opening and after each roll, replacing the views of the
// previous hand.
void UITrailSaveChoose::ShowCards() {
    PlaySound("ui_choice");
    const bool roll = remainRollCount > 0 && static_cast<int>(allIdList.size()) >= Constants::TRAIL_SAVE_CHOOSE_SHOW_ROLL_COUNT;
    Home::SetActive(goRoll, roll);
    if (roll) SDKManager::PreLoadVideoReward(RewardVideoType::TrailSaveCardRoll);
    std::vector<int32_t> shown;
    if (static_cast<int>(allIdList.size()) > Constants::TRAIL_SAVE_CHOOSE_SHOW_COUNT) {
        // Drawing from a copy and erasing each drawn entry keeps a card from appearing twice in
        // one hand, while allIdList stays whole for the next roll. With seven ids and three to
        // show, the draws are made from 7, 6 and then 5 entries.
        std::vector<int32_t> pool = allIdList;
        for (int i = 0; i < Constants::TRAIL_SAVE_CHOOSE_SHOW_COUNT; ++i) {
            const int at = RandomSource::Current().Range(0, static_cast<int>(pool.size()));
            shown.push_back(pool[static_cast<std::size_t>(at)]);
            pool.erase(pool.begin() + at);
        }
    } else {
        shown = allIdList;
    }
    DestroyViews(cardItemList);
    const ConfigManager* config = Home::Config();
    engine::GameObject* parent = transCardRoot.Get();
    for (std::size_t i = 0; i < shown.size() && parent; ++i) {
        UIChooseCard* view = UIChooseCard::Build(engine::UIBuilder::Wrap(parent), "card" + std::to_string(i), false);
        // The number given to a view is its place in cardItemList, by which OnChooseCard finds it
        // again.
        view->ShowChooseData(config ? config->GetChoose(shown[i]) : nullptr, static_cast<int32_t>(i));
        Home::SetActive(view->goStarLayout, false);
        // Every card gets the same time, one ChoosePullAnimTime for each card beyond the first:
        // twice that time for three cards, zero for a single one.
        view->PlayShow("Show", Constants::ChoosePullAnimTime * static_cast<float>(shown.size() - 1), false);
        cardItemList.emplace_back(view);
    }
}

void UITrailSaveChoose::OnChooseCard(int index) {
    if (index < 0 || index >= static_cast<int>(cardItemList.size())) return;
    engine::Handle<UITrailSaveChoose> self(this);
    UIChooseCard* view = UIChooseCard::PickFrom(cardItemList, index);
    if (!view) return;
    PlaySound("select");
    // The card is kept at the click and not after the animation, so the choice stands even if the
    // screen goes away before "Clicked" ends.
    if (UserData* user = Home::User()) user->AddTrailChooseId(view->ChooseId());
    view->PlayAnim("Clicked", [self] {
        if (auto* s = self.Get()) s->Close();
    });
}

void UITrailSaveChoose::OnClickRoll() {
    engine::Handle<UITrailSaveChoose> self(this);
    SDKManager::ShowRewardVideo(
        [self](bool) {
            // The roll is spent only when the video reports back. It is taken off before
            // ShowCards, so the last roll also hides the button.
            if (auto* s = self.Get()) {
                s->remainRollCount -= 1;
                s->ShowCards();
            }
        },
        RewardVideoType::TrailSaveCardRoll);
}

// Nothing is passed along, because UITrailCard reads the kept ids itself when it is enabled.
void UITrailSaveChoose::OnClickCard() { Home::OpenUI(UITrailCard::Key); }
