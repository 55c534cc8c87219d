/*
 * Runs the trail's card pick: the edit screen opens it, the player marks cards among props and
 * skills, and confirming hands out the marked ones. RollCards fills cardDataList and BuildItems
 * makes cardItemList in the same order, so one index serves both. A click goes from the item
 * through a callback to a battle command, which the check and handler registered in OnEnable
 * answer; rerolling and confirming take the same way. The screen holds the pause while enabled,
 * and selectCount has to match the number of marked items throughout.
 */
#include "ui/battle/UITrailChoose.h"

#include <memory>

#include "battle/BattleRoot.h"
#include "battle/BoardRules.h"
#include "battle/PauseHolders.h"
#include "battle/board/GameData.h"
#include "battle/cards/CardOffer.h"
#include "battle/cards/SkillController.h"
#include "config/ConfigManager.h"
#include "core/RandomSource.h"
#include "core/UtilsText.h"
#include "engine/ui/UIBuilder.h"
#include "player/UserData.h"
#include "sdk/SDKManager.h"
#include "ui/GameRoot.h"
#include "ui/battle/ScreenCommands.h"
#include "ui/home/HomeUtils.h"

namespace {
// The result can be null, and callers test it before use.
GameData* Game() { return BattleRoot::Current().gameData; }
}

// ---- the trail edit screen ----------------------------------------------------------------------

engine::GameObject* UITrailEdit::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    root.Active(false);
    auto* screen = root.go()->AddComponent<UITrailEdit>();
    screen->layer = 1;
    engine::Handle<UITrailEdit> self(screen);
    Home::Button(root, "btn_card", "UITrailCard1", {120, 80, 160, 255}).Anchors({0, 0}, {0, 0}).Pivot({0, 0}).Pos(30, 30).Size(260, 110)
        .OnClick([self] {
            if (auto* s = self.Get()) s->OnClickCard();
        });
    root.Active(true);
    return root.go();
}

void UITrailEdit::UpdateData(const ParamArray&) {
    // Opening the edit screen opens the pick with it, on layer 2 against this screen's layer 1.
    Home::OpenUI(UITrailChoose::Key);
    if (auto* root = GameRoot::Instance(); root && root->MainCellsObject()) root->MainCellsObject()->SetActive(true);
}

void UITrailEdit::OnClickCard() { Home::OpenUI("UITrailCard"); }

// ---- one item -----------------------------------------------------------------------------------

UITrailChooseItem* UITrailChooseItem::Build(engine::UINode parent, const std::string& name) {
    engine::UINode item = parent.Empty(name).Size(300, 520);
    auto* view = item.go()->AddComponent<UITrailChooseItem>();
    engine::UINode frame = item.Panel("goSelect", {255, 220, 90, 200}).Stretch(-8, -8, -8, -8);
    frame.RaycastTarget(false);
    frame.Active(false);
    view->goSelect = frame.go()->handle();
    engine::UINode holder = item.Empty("transCard").Stretch(0, 80, 0, 0);
    view->transCard = holder.go()->handle();
    UIChooseCard* face = UIChooseCard::Build(holder, "card", false);
    engine::UIBuilder::Wrap(face->gameObject()).Stretch();
    view->card = engine::Handle<UIChooseCard>(face);
    engine::Handle<UITrailChooseItem> self(view);
    if (auto* button = face->btnCard.Get()) {
        // The card's own click listeners are removed, so a click reports to this item and does not
        // also run what the card set up for itself.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self] {
            if (auto* v = self.Get()) v->OnClick();
        });
    }
    engine::UINode tips = item.Text("goPropTips", "", 28).Key("UITrailChoose2").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(0, 60)
                              .Align(engine::TextAnchor::MiddleCenter);
    tips.RaycastTarget(false);
    view->goPropTips = tips.go()->handle();
    return view;
}

void UITrailChooseItem::SetData(const TrailCardData& c, int32_t index, std::function<void(UITrailChooseItem*)> select) {
    onSelect = std::move(select);
    data = c;
    // Mark, frame and height all go back to the unselected state, so an item that is filled again
    // carries no selection over.
    isSelect_ = false;
    Home::SetActive(goSelect, false);
    if (auto* holder = transCard.Get()) holder->transform()->SetLocalPosition({0, 0, 0});
    if (auto* face = card.Get()) {
        if (c.isProp) {
            face->SetProp(c.propId, c.propLevel, index);
        } else {
            face->SetChoose(c.chooseData, index);
        }
    }
    Home::SetActive(goPropTips, c.isProp);
}

// Changes only how the item looks and what IsSelect answers. The screen's selectCount is not
// touched, so whoever calls this has to adjust it, as Pick does.
void UITrailChooseItem::SetSelect(bool s) {
    isSelect_ = s;
    Home::SetActive(goSelect, s);
    if (auto* holder = transCard.Get()) holder->transform()->SetLocalPosition({0, s ? SELECT_Y : 0, 0});
}

void UITrailChooseItem::OnClick() {
    // The item doesn't mark itself, since only the screen knows whether another pick is still
    // allowed.
    if (onSelect) onSelect(this);
}

// ---- the pick -----------------------------------------------------------------------------------

engine::GameObject* UITrailChoose::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    // OnEnable deals the cards at once, so the root stays inactive until the card grid, texts and
    // buttons have their handles.
    root.Active(false);
    auto* screen = root.go()->AddComponent<UITrailChoose>();
    screen->layer = 2;
    engine::Handle<UITrailChoose> self(screen);
    auto on = [self](void (UITrailChoose::*fn)()) { return engine::Call(self, fn); };
    Home::Backdrop(root);
    root.Text("title", "", 56).Key("UITrailChoose1").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -300).Size(0, 90)
        .Align(engine::TextAnchor::MiddleCenter).Preset("Outline");
    // The grid has room for four items: two columns take 640 of the 700 units and two rows 1080 of
    // the 1100.
    engine::UINode cards = root.Grid("transCardRoot", {300, 520}, {40, 40}, 2).Pos(0, 60).Size(700, 1100);
    cards.ChildAlignment(engine::TextAnchor::MiddleCenter);
    screen->transCardRoot = cards.go()->handle();
    engine::UINode count = root.Text("txtSelect", "", 44).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Pos(0, 360).Size(0, 70);
    count.Align(engine::TextAnchor::MiddleCenter);
    screen->txtSelect = engine::Handle<engine::Text>(count.Get<engine::Text>());
    // The label starts empty because RefreshRoll writes it, with or without the numbers.
    engine::UINode roll = Home::Button(root, "btnRoll", "", {70, 110, 200, 255}).Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(-220, 200).Size(380, 120);
    roll.OnClick(on(&UITrailChoose::OnClickRoll));
    screen->btnRoll = engine::Handle<engine::Button>(roll.Get<engine::Button>());
    screen->txtRoll = engine::Handle<engine::Text>(roll.Child("Label").Get<engine::Text>());
    engine::UINode ad = roll.Image("goRollAd", "Assets/Texture/UI/video.png").Anchors({1, 1}, {1, 1}).Pivot({1, 1}).Size(50, 50);
    ad.RaycastTarget(false);
    screen->goRollAd = ad.go()->handle();
    engine::UINode confirm = Home::Button(root, "btnConfirm", "UIEdit8", {60, 160, 80, 255}).Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(220, 200).Size(380, 120);
    confirm.OnClick(on(&UITrailChoose::OnClickConfirm));
    screen->btnConfirm = engine::Handle<engine::Button>(confirm.Get<engine::Button>());
    root.Active(true);
    return root.go();
}

void UITrailChoose::OnEnable() {
    PauseHolders::Hold(Key);
    selectCount = 0;
    RefreshSelectCount();
    RollCards(false);
    // The commands are taken after the first deal, so a pick can't arrive before there are items
    // to choose from.
    HoldScreenCommand(*this, battle::CommandKind::PickTrailCard, &UITrailChoose::CheckPick, &UITrailChoose::Pick);
    HoldScreenCommand(*this, battle::CommandKind::RerollTrailCards, &UITrailChoose::CheckRoll, &UITrailChoose::Roll);
    HoldScreenCommand(*this, battle::CommandKind::ConfirmTrailCards, &UITrailChoose::CheckConfirm,
                      &UITrailChoose::Confirm);
}

void UITrailChoose::OnDisable() {
    battle::ReleaseCommands(this);
    PauseHolders::Release(Key);
    // The shelf is shown again however the screen is closed, not just after a confirm.
    BoardRules::ShowShelf(true);
}

void UITrailChoose::RefreshSelectCount() {
    Home::SetText(txtSelect, std::to_string(selectCount) + "/" + std::to_string(Constants::TRAIL_CHOOSE_COUNT));
    // The button asks the same rule as CheckConfirm, so it is usable exactly when the selection
    // rule allows the command.
    Home::SetUsable(btnConfirm.Get(), CardOffer::CheckTrailConfirm(selectCount) == battle::Refusal::None);
}

// Deals a new set of cards, for the opening and for each reroll, and starts the selection over.
void UITrailChoose::RollCards(bool isReRoll) {
    PlaySound("ui_choice");
    cardDataList.clear();
    GameData* game = Game();
    const ConfigManager* config = Home::Config();
    // Without game data the row of level 1 is used. Without a config or a matching row nothing is
    // dealt, and the screen stays empty.
    const QuickType::Reward* row = config ? config->GetTrailLevelReward(game ? game->mLevel : 1) : nullptr;
    if (row) {
        // The row with Id 1 deals props only, and they fill the places of the skills too, so both
        // cases aim at the same total. If both counts were 2, that row would ask for four props
        // and any other for two props and two skills.
        const int32_t n = row->Id == 1 ? Constants::TRAIL_CHOOSE_PROP_COUNT + Constants::TRAIL_CHOOSE_SKILL_COUNT
                                       : Constants::TRAIL_CHOOSE_PROP_COUNT;
        for (const auto& [propId, level] : BoardRules::RollProps(n, *row))
            cardDataList.push_back({true, propId, level, nullptr});
        if (row->Id != 1)
            if (SkillController* skills = BattleRoot::Current().skillController)
                for (const QuickType::Choose* c : skills->GetChooseItems(Constants::TRAIL_CHOOSE_SKILL_COUNT, isReRoll, false))
                    cardDataList.push_back({false, 0, 0, c});
    }
    // Props and skills were appended in groups, and this shuffle mixes them. It settles places
    // from the back: with four cards, place 3 is swapped with one of 0 to 3, place 2 with one of 0
    // to 2, and place 1 with one of 0 to 1. It has to come before BuildItems, which fixes the
    // order on screen.
    for (std::size_t i = cardDataList.size(); i > 1; --i)
        std::swap(cardDataList[i - 1], cardDataList[static_cast<std::size_t>(RandomSource::Current().Range(0, static_cast<int>(i)))]);
    BuildItems();
    // The new items are all unmarked, so a count left from the previous hand would be wrong.
    selectCount = 0;
    RefreshSelectCount();
    RefreshRoll();
}

void UITrailChoose::BuildItems() {
    DestroyViews(cardItemList);
    engine::GameObject* parent = transCardRoot.Get();
    engine::Handle<UITrailChoose> self(this);
    for (std::size_t i = 0; i < cardDataList.size() && parent; ++i) {
        auto* item = UITrailChooseItem::Build(engine::UIBuilder::Wrap(parent), "item" + std::to_string(i));
        cardItemList.emplace_back(item);
        // The index given here is the item's place in both lists. The callback holds a handle to
        // the screen, so a late click on a destroyed screen does nothing.
        item->SetData(cardDataList[i], static_cast<int32_t>(i), [self](UITrailChooseItem* it) {
            if (auto* s = self.Get()) s->OnItemSelect(it);
        });
        if (auto* face = item->card.Get())
            face->PlayShow("Show", Constants::ChoosePullAnimTime * static_cast<float>(cardDataList.size() - 1), false);
    }
}

void UITrailChoose::RefreshRoll() {
    GameData* game = Game();
    if (!game) return;
    // t is the total of rerolls and r what remains of it. Say three by video, one free and no
    // extra from the user: t is 4, and with the free one unused r is 3 + 1 - 0 = 4. Once the free
    // one is spent r is 3, and after one video it is 2.
    const int32_t t = Constants::VideoExchangeRerollMaxCount + Constants::MAX_FREE_REROLL + (Home::User() ? Home::User()->FreeReroll() : 0);
    const int32_t r = Constants::VideoExchangeRerollMaxCount + game->rerollFreeCount - game->VideoExchangeRerollCount;
    Home::SetText(txtRoll, t > 1 ? Utils::FormatLanguage("UIEdit4", r, t) : Utils::GetLanguage("UIEdit1"));
    engine::GameObject* roll = btnRoll ? btnRoll->gameObject() : nullptr;
    // Free rerolls go first and show no video sign. With none left, r is just the videos
    // remaining: above 0 the sign appears and a video is loaded ahead, at 0 the button disappears.
    if (game->rerollFreeCount > 0) {
        Home::SetActive(goRollAd, false);
        if (roll) roll->SetActive(true);
    } else if (r > 0) {
        SDKManager::PreLoadVideoReward(RewardVideoType::TrailChooseRoll);
        Home::SetActive(goRollAd, true);
        if (roll) roll->SetActive(true);
    } else if (roll) {
        roll->SetActive(false);
    }
}

void UITrailChoose::OnItemSelect(UITrailChooseItem* item) {
    // A command carries a number, not a pointer, so the item is turned into its index. An item
    // that is no longer in the list, or null, matches nothing and sends no command.
    for (std::size_t i = 0; i < cardItemList.size(); ++i)
        if (item && cardItemList[i].Get() == item)
            battle::Apply(battle::BattleCommand::Of(battle::CommandKind::PickTrailCard, static_cast<int32_t>(i)));
}

battle::Refusal UITrailChoose::CheckPick(const battle::BattleCommand& c) const {
    // The index must be in range and its item still alive. Pick relies on this and uses the item
    // without testing it.
    return c.id >= 0 && c.id < static_cast<int>(cardItemList.size()) && cardItemList[static_cast<std::size_t>(c.id)]
               ? battle::Refusal::None
               : battle::Refusal::NoSuchThing;
}

// A click on a marked item takes the mark off, and one on an unmarked item sets it while another
// pick is allowed. If the limit were two, with A and B marked a click on C would change nothing; C
// could be marked after A is released.
void UITrailChoose::Pick(const battle::BattleCommand& c) {
    UITrailChooseItem* item = cardItemList[static_cast<std::size_t>(c.id)].Get();
    if (item->IsSelect()) {
        item->SetSelect(false);
        selectCount -= 1;
    } else if (CardOffer::TakesAnotherTrailPick(selectCount)) {
        item->SetSelect(true);
        selectCount += 1;
    }
    RefreshSelectCount();
}

void UITrailChoose::OnClickRoll() { battle::Apply(battle::BattleCommand::Of(battle::CommandKind::RerollTrailCards)); }

battle::Refusal UITrailChoose::CheckRoll(const battle::BattleCommand&) const { return CardOffer::CheckReroll(); }

void UITrailChoose::Roll(const battle::BattleCommand&) {
    // A free reroll is used up before any video is shown, and it deals at once.
    if (CardOffer::TakeFreeReroll()) {
        RollCards(true);
        return;
    }
    engine::Handle<UITrailChoose> self(this);
    SDKManager::ShowRewardVideo(
        [self](bool) {
            auto* s = self.Get();
            // By the time the video ends the screen or the battle may be gone; the reroll is then
            // neither counted nor dealt.
            if (!s || !Game()) return;
            // Counted before the deal, because RollCards ends in RefreshRoll, which works out the
            // remaining rerolls from the counters.
            CardOffer::CountVideoReroll();
            s->RollCards(true);
        },
        RewardVideoType::TrailChooseRoll);
}

void UITrailChoose::OnClickConfirm() {
    battle::Apply(battle::BattleCommand::Of(battle::CommandKind::ConfirmTrailCards));
}

battle::Refusal UITrailChoose::CheckConfirm(const battle::BattleCommand&) const {
    return CardOffer::CheckTrailConfirm(selectCount);
}

void UITrailChoose::Confirm(const battle::BattleCommand&) {
    // The cards are about to be handed out while animations run, so both buttons go first; a
    // second confirm would hand them out twice, and a reroll would replace them midway.
    for (auto* b : {btnConfirm.Get(), btnRoll.Get()})
        if (b) b->gameObject()->SetActive(false);
    PlaySound("select");
    // The counter is shared because each animation gets its own copy of the callback, and all
    // copies must count in one place even after this method has returned.
    auto done = std::make_shared<int>(0);
    engine::Handle<UITrailChoose> self(this);
    auto finished = [self, done] {
        // The first finished card brings the count to 1 and the second to 2, which closes the
        // screen. Closing therefore rests on at least two marked cards; the hidden ones pass no
        // callback and don't count.
        if (++*done > 1)
            if (auto* s = self.Get()) s->Close();
    };
    for (auto& handle : cardItemList) {
        UITrailChooseItem* item = handle.Get();
        UIChooseCard* face = item ? item->card.Get() : nullptr;
        if (!face) continue;
        face->SetInteractable(false);
        if (!item->IsSelect()) {
            face->PlayAnim("Hide");
            continue;
        }
        if (item->data.isProp) {
            // A prop is added right away, while a skill card is taken only when its animation has
            // ended.
            BoardRules::AddProp(item->data.propId, item->data.propLevel);
            face->PlayAnim("Clicked", finished);
            continue;
        }
        face->RefreshStar(1);
        // The id is copied out now, so the card can still be taken if its item is gone when the
        // animation ends; the position then falls back to zero.
        const int32_t id = item->data.chooseData ? item->data.chooseData->Id : 0;
        engine::Handle<UITrailChooseItem> held(item);
        face->PlayAnim("Clicked", [finished, id, held] {
            // The card is taken before finished runs, since finished may close the screen while
            // the item's position is still needed.
            CardOffer::Take(id, held ? held->transform()->position() : engine::Vector3{}, false);
            finished();
        });
    }
}
