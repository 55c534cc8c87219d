/*
 * Deals the cards offered after a boss dies and carries each tap from the view to the rules and
 * back. A card reports its index on the event bus; the screen turns that into a battle command,
 * which returns through CheckTurn and Turn while the screen is enabled. Turns are counted in the
 * offer, whereas each card remembers whether it was turned, and Confirm takes cards by that mark.
 * Animations end in callbacks, so closing steps run later than the call that began them.
 */
#include "ui/battle/UIKillBossChoose.h"

#include <memory>

#include "battle/BattleRoot.h"
#include "battle/PauseHolders.h"
#include "battle/cards/CardOffer.h"
#include "battle/cards/SkillController.h"
#include "core/EventManager.h"
#include "core/UtilsText.h"
#include "engine/ui/UIBuilder.h"
#include "player/UserData.h"
#include "sdk/SDKManager.h"
#include "ui/battle/ScreenCommands.h"
#include "ui/home/HomeUtils.h"

// ---- one dealt card -----------------------------------------------------------------------------

UIKillBossChooseCard* UIKillBossChooseCard::Build(engine::UINode parent, const std::string& name) {
    UIChooseCard* view = UIChooseCard::Build(parent, name, false);
    auto* dealt = view->gameObject()->AddComponent<UIKillBossChooseCard>();
    dealt->card = engine::Handle<UIChooseCard>(view);
    engine::Handle<UIKillBossChooseCard> self(dealt);
    if (auto* button = view->btnCard.Get()) {
        // Drops any listener already on the button, so that a tap does nothing but report the
        // card's index.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self] {
            if (auto* d = self.Get()) d->OnClick();
        });
    }
    engine::UINode ad = engine::UIBuilder::Wrap(view->gameObject()).Image("goAd", "Assets/Texture/UI/video.png").Size(90, 90);
    ad.RaycastTarget(false);
    ad.Active(false);
    dealt->goAd = ad.go()->handle();
    return dealt;
}

void UIKillBossChooseCard::SetData(const QuickType::Choose* c, int32_t i) {
    choose = c;
    index = i;
    isSelect_ = false;
    if (auto* view = card.Get()) view->SetChoose(c, i);
    Home::SetActive(goAd, false);
}

// The mark is set at once, not when the animation ends, because OneCardOpen tests it right after
// this call. The callback runs even without a view, since AllCardOpen counts the calls.
void UIKillBossChooseCard::OpenCard(std::function<void()> callback) {
    isSelect_ = true;
    Home::SetActive(goAd, false);
    if (auto* view = card.Get()) {
        view->SetInteractable(false);
        view->PlayAnim("Reversal", std::move(callback));
    } else if (callback) {
        callback();
    }
}

void UIKillBossChooseCard::ShowAd() { Home::SetActive(goAd, true); }

// Leaves isSelect_ false, so Confirm hides the card instead of taking it.
void UIKillBossChooseCard::Lock() {
    Home::SetActive(goAd, false);
    if (auto* view = card.Get()) view->PlayAnim("Reversal1");
}

void UIKillBossChooseCard::OnClick() {
    if (auto* bus = EventManager::Instance()) bus->EmitOnKillBossCardClick(index);
}

// ---- the screen -------------------------------------------------------------------------------

engine::GameObject* UIKillBossChoose::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    // Kept inactive until the handles below are set: activation runs OnEnable, which deals into
    // the card roots.
    root.Active(false);
    auto* screen = root.go()->AddComponent<UIKillBossChoose>();
    screen->layer = 2;
    engine::Handle<UIKillBossChoose> self(screen);
    Home::Backdrop(root);
    root.Text("title", "", 56).Key("UIKillBossChoose1").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -300).Size(0, 90)
        .Align(engine::TextAnchor::MiddleCenter).Preset("Outline");
    for (int row = 0; row < 2; ++row) {
        // Three cells of 300 with two gaps of 40 take 980 of the 1000 width.
        engine::UINode cards = root.Grid(row == 0 ? "transCardRoot1" : "transCardRoot2", {300, 440}, {40, 0}, CONSTRAINT_COUNT)
                                   .Pos(0, row == 0 ? 300 : -180).Size(1000, 440);
        cards.ChildAlignment(engine::TextAnchor::MiddleCenter);
        (row == 0 ? screen->transCardRoot1 : screen->transCardRoot2) = cards.go()->handle();
    }
    engine::UINode hint = root.Text("goHint", "", 40).Key("UIKillBossChoose2").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Pos(0, 300).Size(0, 80);
    hint.Align(engine::TextAnchor::MiddleCenter);
    screen->goHint = hint.go()->handle();
    engine::UINode confirm = Home::Button(root, "goConfirm", "UIEdit8", {60, 160, 80, 255}).Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 260).Size(400, 120);
    confirm.OnClick([self] {
        if (auto* s = self.Get()) s->OnClickConfirm();
    });
    screen->goConfirm = confirm.go()->handle();
    root.Active(true);
    return root.go();
}

void UIKillBossChoose::OnEnable() {
    PauseHolders::Hold(Key);
    // A fresh offer must be in place before RefreshState reads it and before the commands are
    // held.
    offer = BossCardOffer{};
    events_.Add(&EventManager::OnKillBossCardClick, this, &UIKillBossChoose::OnCardClick);
    ShowCards();
    RefreshState();
    HoldScreenCommand(*this, battle::CommandKind::TurnBossCard, &UIKillBossChoose::CheckTurn, &UIKillBossChoose::Turn);
    HoldScreenCommand(*this, battle::CommandKind::ConfirmBossCards, &UIKillBossChoose::CheckConfirm,
                      &UIKillBossChoose::Confirm);
}

// Time runs again only when no other holder (such as a level-up choice) remains.
void UIKillBossChoose::OnDisable() {
    battle::ReleaseCommands(this);
    events_.Clear();
    PauseHolders::Release(Key);
}

void UIKillBossChoose::ShowCards() {
    SkillController* skills = BattleRoot::Current().skillController;
    Deal(skills ? skills->GetChooseItems(Constants::BOSS_DEAD_CHOOSE_COUNT, false, true) : std::vector<const QuickType::Choose*>{});
}

// The index given to a card is the one its tap reports and OneCardOpen looks up. Of five cards, 0
// to 2 go to the first row, 3 and 4 to the second.
void UIKillBossChoose::Deal(const std::vector<const QuickType::Choose*>& cards) {
    DestroyViews(cardItemList);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        engine::GameObject* parent = (i < CONSTRAINT_COUNT ? transCardRoot1 : transCardRoot2).Get();
        if (!parent) continue;
        auto* dealt = UIKillBossChooseCard::Build(engine::UIBuilder::Wrap(parent), "card" + std::to_string(i));
        cardItemList.emplace_back(dealt);
        dealt->SetData(cards[i], static_cast<int32_t>(i));
        if (auto* view = dealt->card.Get()) view->PlayShow("ReversalShow", Constants::ChoosePullAnimTime * 4, false);
    }
}

// Either the hint or the confirm button shows, never both: confirm waits until the free turns are
// spent.
void UIKillBossChoose::RefreshState() {
    Home::SetActive(goHint, offer.freeTurns > 0);
    Home::SetActive(goConfirm, offer.freeTurns <= 0);
}

void UIKillBossChoose::OnCardClick(int index) {
    battle::Apply(battle::BattleCommand::Of(battle::CommandKind::TurnBossCard, index));
}

// OneCardOpen uses the id as a direct index into the list, so the card count goes along for the
// offer to judge it by.
battle::Refusal UIKillBossChoose::CheckTurn(const battle::BattleCommand& c) const {
    return offer.CheckTurn(c.id, static_cast<int>(cardItemList.size()));
}

// A free turn opens the card at once; otherwise it opens when the video calls back, by which time
// the screen may be gone, hence the handle.
void UIKillBossChoose::Turn(const battle::BattleCommand& c) {
    const int index = c.id;
    if (offer.TakeFreeTurn()) {
        OneCardOpen(index);
        return;
    }
    engine::Handle<UIKillBossChoose> self(this);
    SDKManager::ShowRewardVideo(
        [self, index](bool) {
            if (auto* s = self.Get()) {
                // Counted first, because OneCardOpen reads videoTurns to choose between the video
                // icon and the lock.
                s->offer.CountVideoTurn();
                s->OneCardOpen(index);
            }
        },
        RewardVideoType::BossKillChoose);
}

// Runs after the turn has been spent. With freeTurns 0 and videoTurns 1 the unturned cards get the
// video icon; with both 0 they lock; with a free turn left they stay as they are.
void UIKillBossChoose::OneCardOpen(int index) {
    UserData* user = Home::User();
    switch (offer.TurnLuck(user ? user->level() : 0)) {
        case BossCardOffer::Luck::OneMore: Home::Tip(Utils::GetLanguage("UITrailMain11")); break;
        case BossCardOffer::Luck::AllTurned:
            AllCardOpen();
            Home::Tip(Utils::GetLanguage("UITrailMain12"));
            return;
        case BossCardOffer::Luck::None: break;
    }
    if (offer.freeTurns <= 0 && offer.videoTurns > 0) SDKManager::PreLoadVideoReward(RewardVideoType::BossKillChoose);
    engine::Handle<UIKillBossChoose> self(this);
    if (auto* dealt = cardItemList[static_cast<std::size_t>(index)].Get())
        dealt->OpenCard([self] {
            if (auto* s = self.Get()) s->RefreshState();
        });
    for (auto& handle : cardItemList) {
        UIKillBossChooseCard* dealt = handle.Get();
        if (!dealt || dealt->IsSelect() || offer.freeTurns > 0) continue;
        if (offer.videoTurns <= 0) {
            dealt->Lock();
        } else {
            dealt->ShowAd();
        }
    }
}

// The counter is shared because the callbacks outlive this call. With five cards the state
// refreshes once, on the fifth callback.
void UIKillBossChoose::AllCardOpen() {
    auto done = std::make_shared<std::size_t>(0);
    const std::size_t count = cardItemList.size();
    engine::Handle<UIKillBossChoose> self(this);
    for (auto& handle : cardItemList)
        if (auto* dealt = handle.Get())
            dealt->OpenCard([self, done, count] {
                if (++*done >= count)
                    if (auto* s = self.Get()) s->RefreshState();
            });
}

void UIKillBossChoose::OnClickConfirm() {
    battle::Apply(battle::BattleCommand::Of(battle::CommandKind::ConfirmBossCards));
}

battle::Refusal UIKillBossChoose::CheckConfirm(const battle::BattleCommand&) const {
    return offer.CheckConfirm(goConfirm && goConfirm->activeSelf());
}

// Each turned card is learned when its own animation ends, and the last one closes the screen:
// with two turned, the first callback brings done to 1 and the second to 2. This relies on the
// callbacks running after the loop has finished counting taken.
void UIKillBossChoose::Confirm(const battle::BattleCommand&) {
    auto done = std::make_shared<int>(0);
    auto taken = std::make_shared<int>(0);
    engine::Handle<UIKillBossChoose> self(this);
    for (auto& handle : cardItemList) {
        UIKillBossChooseCard* dealt = handle.Get();
        UIChooseCard* view = dealt ? dealt->card.Get() : nullptr;
        if (!view) continue;
        if (!dealt->IsSelect()) {
            Home::SetActive(dealt->goAd, false);
            view->PlayAnim(offer.videoTurns <= 0 ? "BackHide2" : "BackHide");
            continue;
        }
        *taken += 1;
        view->RefreshStar(1);
        // Copied now, so the callback needs neither the card component nor its data.
        const int32_t id = dealt->choose ? dealt->choose->Id : 0;
        engine::Handle<UIChooseCard> held(view);
        view->PlayAnim("Clicked", [self, id, held, done, taken] {
            // The card is learned even if the screen has gone meanwhile; a lost view only costs
            // the position, which falls back to a default vector.
            CardOffer::Take(id, held ? held->transform()->position() : engine::Vector3{}, false);
            if (++*done >= *taken)
                if (auto* s = self.Get()) s->Close();
        });
    }
    // With nothing turned, no callback would ever close the screen.
    if (*taken == 0) Close();
}
