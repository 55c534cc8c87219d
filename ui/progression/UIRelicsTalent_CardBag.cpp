// The card bag of the relic-talent screen: opening a paid bag, dealing its twelve cards with
// their flying balls, the flips and their sounds, the double meter and the X slots, the end of
// the bag and its settlement.
#include <limits>

#include "config/Constants.h"
#include "core/EventManager.h"
#include "core/PoolManager.h"
#include "core/UIManager.h"
#include "core/UtilsText.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/UIBuilder.h"
#include "player/UserData.h"
#include "sdk/SDKManager.h"
#include "ui/GameRoot.h"
#include "ui/common/UISpriteLoader.h"
#include "ui/common/UtilsFly.h"
#include "ui/home/HomeUtils.h"
#include "ui/progression/UICard.h"
#include "ui/progression/UIRelicsTalent.h"

void UIRelicsTalent::OpenCardBag(int num) {
    UserData* user = Home::User();
    if (!user) return;
    StopRoutine(cleaning_);
    ClearCard();
    // The bag is opened before RefreshX below, which reads the X and double counts from it.
    bag.Open(*user, num);
    count = 0;
    if (auto* fx = effect2.Get()) fx->SetActive(false);
    ShowBottom(false);
    Home::SetText(txt_ratio, Utils::FormatLanguage("UIRelicsTalentScript2", num));
    for (bool& filled : xFilled_) filled = false;
    RefreshX();
    auto* a = animator.Get();
    if (!a) return;
    a->Play("Select");
    engine::Handle<UIRelicsTalent> self(this);
    // Dealing starts only when "Select" has finished: the bag's "run" state then sends one event
    // per throw. The handle covers a screen destroyed in the meantime.
    StartRoutine(GameRoot::AnimCompleteCallback(GameRoot::ReaderOf(a), "Select", [self] {
        if (auto* s = self.Get())
            if (auto* throwing = s->anim_cardBag.Get()) throwing->Play("run");
    }));
}

void UIRelicsTalent::OnNewOneCard() {
    // count is the index of the next card, so with twelve cards 0 to 11 are dealt and the call
    // that finds 12 puts the bag to rest. A throw that arrives with no bag pending ends the same
    // way.
    if (count > RelicsCardBag::CardCount - 1 || !bag.pending()) {
        if (auto* throwing = anim_cardBag.Get()) throwing->Play("idle");
        return;
    }
    engine::GameObject* root = go_root.Get();
    if (!root) return;
    Home::PlaySound("ui_card1");
    engine::GameObject* go = UICard::Build(root);
    go->SetName(std::to_string(count));
    auto* card = go->GetComponent<UICard>();
    card->Show(this);
    // The handle is kept so that CleanCard can find the cards left closed and ClearCard can
    // destroy them all.
    cards.emplace_back(card);
    ++count;
    StartRoutine(PlayFly(engine::Handle<UICard>(card)));
}

engine::Routine UIRelicsTalent::PlayFly(engine::Handle<UICard> card) {
    // The card has only just been added to its grid, so its rect is read after this wait and not
    // at once. ClearCard may destroy the card meanwhile, hence the handle and the test below.
    co_await engine::WaitForSeconds(0.1f);
    engine::RectTransform* from = cardBag.Get();
    engine::RectTransform* balls = frenchBallRoot.Get();
    UICard* target = card.Get();
    if (!from || !target) co_return;
    Pool* pool = PoolManager::Instance() ? PoolManager::Instance()->GetPool(CardBallKey) : nullptr;
    if (!pool || !balls) {
        // Without the ball's art the card is born at once.
        target->Born();
        co_return;
    }
    // The ball starts at the bag's middle on screen, as a world point of the main camera.
    const engine::RectF bagRect = from->worldRect();
    const engine::RectF cardRect = engine::RectTransform::Of(target->gameObject())->worldRect();
    engine::Vector3 start{bagRect.x + bagRect.w / 2, bagRect.y + bagRect.h / 2, 0};
    if (auto* main = engine::Camera::main()) start = main->ScreenToWorldPoint(start);
    // The two ends are in different spaces: the start is a world point, the end is the card's
    // middle in the local space of the balls' root.
    const engine::Vector2 end = balls->ScreenToLocal({cardRect.x + cardRect.w / 2, cardRect.y + cardRect.h / 2});
    // The card is born when its ball arrives; if it was destroyed during the flight, the callback
    // does nothing.
    Utils::PlayFlyCardFrenchBallAnim(CardBallKey, 1, start, end, balls, nullptr, [card] {
        if (UICard* c = card.Get()) c->Born();
    });
}

std::optional<CardReward> UIRelicsTalent::OnCardFlipStart() {
    // The reward is drawn when the flip begins, while meter, X slots and the end of the bag wait
    // for OnCardFlipOver. An empty result means that nothing was drawn.
    std::optional<CardReward> drawn = bag.Draw(Home::Config());
    if (!drawn) return drawn;
    if (drawn->isMoney) Home::PlaySound("ui_card5");
    if (drawn->isDouble && drawn->doubleCount == 2)
        if (auto* events = Home::Events()) events->EmitOnDoubleCardMark(drawn->doubleMark);
    return drawn;
}

void UIRelicsTalent::OnCardFlipOver(CardReward* cr) {
    // A flip that ends after the bag has been settled, for example through LeaveBag, must not
    // touch the meter or start a cleaning.
    if (!cr || !bag.pending()) return;
    if (cr->isDouble) {
        Home::PlaySound("ui_card7");
        // The running meter tween is finished first, so that two tweens don't write the same
        // slider.
        seq.Complete();
        engine::Slider* meter = slider_double.Get();
        if (meter) {
            engine::Handle<engine::Slider> m(meter);
            const auto to = [m](float value, float time) {
                return engine::Tweens::To([m] { return m ? m->value() : 0.0f; },
                                          [m](float v) {
                                              if (auto* s = m.Get()) s->SetValueWithoutNotify(v);
                                          },
                                          value, time);
            };
            if (cr->doubleCount == 1) {
                // The first double fills the meter to half in 0.5 s. The second takes it to full,
                // punches the icon, announces the double and then empties the meter in 0.2 s.
                seq = to(0.5f, 0.5f).SetTarget(meter);
            } else {
                // The mark is copied because the callback runs about a second later, when cr may
                // no longer be valid.
                const int32_t mark = cr->doubleMark;
                seq = engine::Tweens::Sequence();
                seq.Append(to(1.0f, 0.5f));
                if (engine::RectTransform* icon = trans_doubleIcon.Get())
                    seq.Append(engine::Tweens::PunchScale(icon->transform(), {1.2f, 1.2f, 1.2f}, 0.5f, 1, 1));
                seq.AppendCallback([mark] {
                    Home::PlaySound("ui_card4");
                    if (auto* events = Home::Events()) events->EmitOnDoubleCard(mark);
                });
                seq.Append(to(0.0f, 0.2f));
                seq.SetTarget(meter);
            }
        }
        if (auto* fx = effect2.Get()) {
            fx->SetActive(false);
            fx->SetActive(true);
        }
    } else if (cr->isX) {
        Home::PlaySound("ui_card3");
        RefreshX();
    }
    if (RelicsCardBag::Ends(*cr) && !cleaning_) cleaning_ = StartRoutine(CleanCard(CleanTimeMs));
}

void UIRelicsTalent::RefreshX() {
    const int32_t x = bag.xCount();
    for (size_t i = 0; i < img_xs.size(); ++i) {
        engine::UIImage* slot = img_xs[i].Get();
        if (!slot) continue;
        engine::GameObject* fx = slot->gameObject()->FindChild("Effect1");
        // Slots fill from the left: with two X, slots 0 and 1 are filled and slot 2 is empty.
        const bool filled = static_cast<int32_t>(i) < x;
        if (!filled) {
            if (i < 3) xFilled_[i] = false;
            UISpriteLoader::Load(slot, sp_xb);
            if (fx) fx->SetActive(false);
            continue;
        }
        // A slot that was already filled is left alone, so its effect plays once. Going from one X
        // to two skips slot 0 and plays the effect on slot 1 only.
        if (i < 3 && xFilled_[i]) continue;
        if (i < 3) xFilled_[i] = true;
        UISpriteLoader::Load(slot, sp_xf);
        if (!fx) continue;
        fx->SetActive(true);
        if (auto* a = fx->GetComponent<engine::Animator>()) {
            a->Play("idle1");
            engine::Handle<engine::GameObject> effect(fx);
            StartRoutine(GameRoot::AnimCompleteCallback(GameRoot::ReaderOf(a), "idle1", [effect] {
                if (auto* e = effect.Get()) e->SetActive(false);
            }));
        }
    }
    if (auto* meter = slider_double.Get()) meter->SetValueWithoutNotify(static_cast<float>(bag.doubleCount()) * 0.5f);
}

engine::Routine UIRelicsTalent::CleanCard(int timeMs) {
    // The sound is for a bag that ended with cards still closed; with all twelve open there is
    // nothing to sweep away.
    if (bag.openCount() <= RelicsCardBag::CardCount - 1) Home::PlaySound("ui_card6");
    // Cards that are open, in the middle of an animation or already being cleaned are left as they
    // are.
    for (auto& handle : cards)
        if (UICard* card = handle.Get(); card && !card->open && !card->anim && !card->clean) card->Clean();
    co_await engine::WaitForSeconds(static_cast<float>(timeMs) / 1000.0f);
    if (auto* a = animator.Get()) a->Play("Back");
    ShowBottom(true);
    ClearCard();
    ClearFrenchBall();
    Settle();
    const UserData* user = Home::User();
    if (user && user->bagCardRvCount() > 0) SDKManager::PreLoadVideoReward(RewardVideoType::BagCard);
}

void UIRelicsTalent::Settle() {
    UserData* user = Home::User();
    if (!user) return;
    std::vector<RewardData> paid = bag.Settle(*user);
    // With nothing to pay out, no reward screen opens.
    if (paid.empty()) return;
    // Credited already; the reward screen only shows it (not while the screens are torn down).
    if (UIManager::Instance()) Home::OpenUI("UICommonReward", {Utils::GetLanguage("UICommonReward1"), paid});
}

void UIRelicsTalent::LeaveBag() {
    // The delayed cleaning is stopped first, because it would otherwise settle and clear again
    // after this method has done so.
    if (cleaning_) StopRoutine(cleaning_);
    cleaning_ = {};
    seq.Kill();
    if (!bag.pending()) return;
    Settle();
    // From here on this does at once what CleanCard does after its wait, without the "Back"
    // animation, and also resets the count, X slots and buttons.
    ShowBottom(true);
    ClearCard();
    ClearFrenchBall();
    if (auto* throwing = anim_cardBag.Get()) throwing->Play("idle");
    count = 0;
    RefreshX();
    RefreshBtns();
}

void UIRelicsTalent::ShowBottom(bool shown) { Home::SetActive(go_buttom, shown); }

void UIRelicsTalent::ClearCard() {
    for (auto& handle : cards)
        if (UICard* card = handle.Get()) engine::Object::Destroy(card->gameObject());
    cards.clear();
}

void UIRelicsTalent::ClearFrenchBall() {
    // The children are copied to a vector first, since destroying them may change the list being
    // walked.
    if (engine::RectTransform* balls = frenchBallRoot.Get())
        for (engine::GameObject* child : std::vector<engine::GameObject*>(balls->gameObject()->children()))
            engine::Object::Destroy(child);
    // The pool is emptied along with the balls, so that it doesn't hand out one that was just
    // destroyed.
    if (auto* pools = PoolManager::Instance())
        if (auto it = pools->otherPoos.find(CardBallKey); it != pools->otherPoos.end())
            if (Pool* pool = it->second.Get()) pool->objectPool().Clear();
}
