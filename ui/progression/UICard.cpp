/*
 * Carries one card of the bag from dealing through birth and flip to doubling or fading out. The
 * flags born, open, anim, show and clean hold its stage, and the click handler reads them to
 * decide whether a tap counts. The screen supplies the drawn reward at the flip; the card reports
 * back with OnOpenCard once its animation has ended. Pairs reach it as two events, a mark that
 * money cards remember and a later doubling that uses the mark up.
 */
#include "ui/progression/UICard.h"

#include <algorithm>

#include "config/Constants.h"
#include "core/EventManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Time.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIBuilder.h"
#include "ui/GameRoot.h"
#include "ui/common/UISpriteLoader.h"
#include "ui/home/HomeUtils.h"
#include "ui/progression/UIRelicsTalent.h"

namespace {

std::string Times(int32_t mul) { return "x" + std::to_string(mul * Constants::BagCardMoneyNum); }

}  // namespace

void UICard::Show(UIRelicsTalent* screen) {
    uirt = engine::Handle<UIBase>(screen);
    marks.clear();
    // Cleared before SetFade, which reads clean: with clean false the back is drawn whole although
    // "_Fade" is 0.
    show = open = anim = clean = born = false;
    mul = 1;
    SetFade(0);
    if (auto* t = txt_num.Get()) t->gameObject()->SetActive(false);
    Home::SetActive(go_face, false);
    if (auto* back = img_back.Get()) back->gameObject()->SetActive(true);
    if (auto* a = animator.Get()) a->Play("die");
}

// The card takes taps only after the "born" animation has ended, for the callback is what sets
// born. Without an animator the method stops early and the card stays unborn.
void UICard::Born() {
    if (auto* t = txt_num.Get()) t->SetText(Times(1));
    auto* a = animator.Get();
    if (!a) return;
    a->Play("born");
    engine::Handle<UICard> self(this);
    StartRoutine(GameRoot::AnimCompleteCallback(GameRoot::ReaderOf(a), "born", [self] {
        UICard* card = self.Get();
        if (!card) return;
        if (auto* an = card->animator.Get()) an->Play("idle1");
        card->born = true;
    }));
}

void UICard::OnCardClick() {
    auto* screen = static_cast<UIRelicsTalent*>(uirt.Get());
    // show, open and anim each bar a second flip, born bars a tap before the card has arrived, and
    // a third X ends flipping for the whole bag.
    if (open || anim || show || !born || !screen || screen->bag.xCount() > 2) return;
    Home::PlaySound("ui_card2");
    // Both flags are set before the screen draws, so a tap arriving while the draw runs is already
    // refused.
    anim = true;
    open = true;
    std::optional<CardReward> drawn = screen->OnCardFlipStart();
    if (!drawn) {
        engine::Log::Info("get null card.");
        return;
    }
    cr = std::make_unique<CardReward>(*drawn);
    if (auto* t = txt_num.Get()) t->gameObject()->SetActive(cr->isMoney);
    Home::SetActive(go_face, true);
    if (auto* icon = img_icon.Get()) UISpriteLoader::Load(icon, cr->icon);
    if (auto* back = img_back.Get()) back->gameObject()->SetActive(false);
    // Money plays "run", X "run1" and a double "run2". The same name goes to the completion
    // callback, so the two must stay in step.
    const char* state = cr->isMoney ? "run" : cr->isX ? "run1" : "run2";
    auto* a = animator.Get();
    if (!a) return;
    a->Play(state);
    engine::Handle<UICard> self(this);
    StartRoutine(GameRoot::AnimCompleteCallback(GameRoot::ReaderOf(a), state, [self] {
        UICard* card = self.Get();
        if (!card || !card->cr) return;
        // The flags change before the event goes out, so listeners meet a card that is fully
        // flipped. The pointer they get still belongs to the card.
        card->anim = false;
        card->show = true;
        if (auto* events = Home::Events()) events->EmitOnOpenCard(card->cr.get());
    }));
}

void UICard::Clean() {
    if (auto* a = animator.Get()) a->Play("die");
    cleanOffset = 1;
    // Must be set before SetFade, which otherwise would ignore the fade and draw the back whole.
    clean = true;
    SetFade(cleanOffset);
}

void UICard::Update() {
    if (!clean) return;
    // At a dieSpeed of 0.5 the fade lasts two seconds: 1 at the start, 0.5 after one second, then
    // held at 0 by the max.
    cleanOffset = std::max(cleanOffset - engine::Time::deltaTime() * dieSpeed, 0.0f);
    SetFade(cleanOffset);
}

float UICard::Fade() const { return backMaterial ? backMaterial->GetFloat("_Fade") : 0; }

void UICard::SetFade(float fade) {
    if (!backMaterial) backMaterial = std::make_shared<engine::Material>();
    backMaterial->SetFloat("_Fade", fade);
    // The back dissolves as "_Fade" runs down from 1; a card not fading is drawn whole.
    if (auto* back = img_back.Get()) back->SetAlpha(clean ? fade : 1.0f);
}

void UICard::DoubleMark(int mark) {
    // Only a money card already face up keeps the mark, so a card flipped after the mark was sent
    // is not doubled by that pair.
    if (cr && cr->isMoney && open) marks.push_back(mark);
}

void UICard::Double(int mark) {
    const auto it = std::find(marks.begin(), marks.end(), mark);
    if (it == marks.end()) return;
    // The mark is used up, so a repeated event for the same pair does not double the card again.
    // Two different pairs take mul from 1 to 2 to 4.
    marks.erase(it);
    mul *= 2;
    if (auto* t = txt_num.Get()) t->SetText(Times(mul));
    if (auto* a = animator.Get()) a->Play("dunble");
}

void UICard::OnEnable() {
    EventManager* events = Home::Events();
    // listening_ keeps a repeated enable from subscribing twice, which would record each mark
    // twice and double the card twice.
    if (!events || listening_) return;
    listening_ = true;
    events->OnDoubleCardMark += EventHandler<int>::Bind(this, &UICard::DoubleMark);
    events->OnDoubleCard += EventHandler<int>::Bind(this, &UICard::Double);
}

void UICard::OnDisable() {
    EventManager* events = Home::Events();
    if (!events || !listening_) return;
    listening_ = false;
    events->OnDoubleCardMark -= EventHandler<int>::Bind(this, &UICard::DoubleMark);
    events->OnDoubleCard -= EventHandler<int>::Bind(this, &UICard::Double);
}

engine::GameObject* UICard::Build(engine::GameObject* parent) {
    // The button's own graphic is fully transparent and the images above it take no raycasts, so a
    // tap on the back or the face lands on the root.
    engine::UINode root = engine::UIBuilder::Wrap(parent).Button(Template, "", {255, 255, 255, 0}).Size(190, 250);
    root.Child("Label").Active(false);
    auto* card = root.go()->AddComponent<UICard>();
    engine::UINode back = root.Image("img_back", "Assets/Texture/Main/Card/ui_card_back.png").Stretch();
    back.RaycastTarget(false);
    card->img_back = engine::Handle<engine::UIImage>(back.Get<engine::UIImage>());
    engine::UINode face = root.Image("img_front", "Assets/Texture/Main/Card/ui_card_front.png").Stretch().Active(false);
    face.RaycastTarget(false);
    engine::UINode icon = face.Image("img_icon").Pos(0, 20).Size(130, 130);
    icon.RaycastTarget(false);
    if (auto* image = icon.Get<engine::UIImage>()) image->preserveAspect = true;
    card->go_face = engine::Handle<engine::GameObject>(face.go());
    card->img_icon = engine::Handle<engine::UIImage>(icon.Get<engine::UIImage>());
    engine::UINode num = root.Text("txt_num", "", 40, {255, 240, 170, 255}).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0});
    num.Pos(0, 12).Size(0, 56).Align(engine::TextAnchor::MiddleCenter).Preset("Outline").Wrap(false).Active(false);
    card->txt_num = engine::Handle<engine::Text>(num.Get<engine::Text>());
    engine::Animator* a = Home::AddAnimator(root.go(), {"idle1", "die", "born", "run", "run1", "run2", "dunble"},
                                            UIRelicsTalent::StateLength);
    a->SetUpdateMode(engine::AnimatorUpdateMode::Normal);
    card->animator = engine::Handle<engine::Animator>(a);
    engine::Handle<UICard> self(card);
    root.OnClick([self] {
        if (auto* c = self.Get()) c->OnCardClick();
    });
    return root.go();
}
