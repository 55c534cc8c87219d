/*
 * Drives a tutorial step from its layout to its close. Layout builds the parts on an inactive
 * root, enabling the root runs Show, and Update then looks for the target button until its screen
 * has it and moves the hand there. A tap goes from the catcher to OnClick, which gives it to the
 * speech box while that still has text to show, then to the target; ProcessEnd counts it. The
 * speech box keeps its place in currentLineIndex and tells the step through isTypeEnd that taps
 * may pass.
 */
#include "ui/home/TutorialCommon.h"

#include "core/UIGray.h"
#include "core/UIManager.h"
#include "core/UtilsText.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UIBuilder.h"
#include "player/UserData.h"
#include "ui/home/HomeUtils.h"

// ---- TutorialCommonDialog ----

void TutorialCommonDialog::StartDialogue(std::function<void()> callBack) {
    TypeEnd = std::move(callBack);
    currentLineIndex = 0;
    isTypeEnd = false;
    gameObject()->SetActive(true);
    // A routine left from an earlier run is stopped first, since two would write into the same
    // text. With no lines the dialogue counts as ended, and the callback is stored but not called
    // here.
    StopRoutine(typing);
    if (dialogueLines.empty()) {
        isTypeEnd = true;
        return;
    }
    typing = StartRoutine(TypeText(Utils::GetLanguage(dialogueLines[0])));
}

void TutorialCommonDialog::Play(const std::string& state) {
    if (play)
        play(state);
    else if (auto* a = animator.Get())
        a->Play(state);
}

engine::Routine TutorialCommonDialog::TypeText(std::string line) {
    line_ = line;
    Play(speakState);
    isTyping = true;
    engine::Handle<engine::Text> text = dialogueText;
    Home::SetText(text, "");
    std::string shown;
    // One character (not one byte) at a time.
    for (size_t i = 0; i < line.size();) {
        // The lead byte of a UTF-8 character gives its length: 0xC3 starts 2 bytes, 0xE4 starts 3,
        // 0xF0 starts 4. If the line ends inside a character, append takes just what is left.
        const auto c = static_cast<unsigned char>(line[i]);
        const size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        shown.append(line, i, n);
        i += n;
        Home::SetText(text, shown);
        // Real time, so that a line types on while a step holds the time scale at 0.
        co_await engine::WaitForSecondsRealtime(typingSpeed);
    }
    ShowWholeLine();
}

// Reached when typing runs out and when a tap cuts it short, so it sets the full text itself. On
// the last line it sets isTypeEnd: with 2 lines, index 1 >= 2 - 1. The cast to int gives -1 for an
// empty list, where the unsigned size would wrap round.
void TutorialCommonDialog::ShowWholeLine() {
    Home::SetText(dialogueText, line_);
    Play(idleState);
    isTyping = false;
    if (auto* text = dialogueText.Get()) engine::LayoutRebuilder::MarkLayoutForRebuild(text->rectTransform());
    StartRoutine(Rebuild());
    if (currentLineIndex >= static_cast<int>(dialogueLines.size()) - 1) isTypeEnd = true;
}

engine::Routine TutorialCommonDialog::Rebuild() {
    co_await engine::WaitForEndOfFrame();
    if (auto* text = dialogueText.Get())
        if (auto* parent = text->gameObject()->parent())
            if (auto* rect = parent->GetComponent<engine::RectTransform>()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

// A tap during typing completes the line without advancing; the next one starts the following
// line. A tap after the last line moves the index past the end and fires TypeEnd.
void TutorialCommonDialog::OnClick() {
    if (isTyping) {
        StopRoutine(typing);
        ShowWholeLine();
        return;
    }
    ++currentLineIndex;
    if (currentLineIndex < static_cast<int>(dialogueLines.size())) {
        typing = StartRoutine(TypeText(Utils::GetLanguage(dialogueLines[static_cast<size_t>(currentLineIndex)])));
        return;
    }
    isTypeEnd = true;
    if (TypeEnd) TypeEnd();
}

void TutorialCommonDialog::CloseDialogue() {
    isTypeEnd = true;
    if (TypeEnd) TypeEnd();
}

// ---- TutorialCommon ----

void TutorialCommon::ApplySetting(const TutorialStepSetting& setting) {
    UIName = setting.UIName;
    Path = setting.Path;
    clickMax = setting.clickMax;
    animName = setting.animName;
    next_Tutorial = setting.next_Tutorial;
    finish_Tutorial = setting.finish_Tutorial;
    // The lines reach the box only if it exists already, so Layout must set step->dialog before it
    // calls this.
    if (auto* d = dialog.Get()) d->dialogueLines = setting.dialogue;
}

void TutorialCommon::UpdateData(const ParamArray&) {}

void TutorialCommon::OnEnable() { Show(); }

void TutorialCommon::Show() {
    clickNum = 0;
    if (auto* a = animator.Get(); a && !animName.empty()) a->Play(animName);
    if (auto* d = dialog.Get()) {
        if (d->dialogueLines.empty())
            d->gameObject()->SetActive(false);
        else
            d->StartDialogue([] {});
    }
    shown_ = true;
    OnShown();
}

void TutorialCommon::OnDisable() { OnHidden(); }

// The next step opens when this one is destroyed, whatever closed it; a step that must break its
// chain clears next_Tutorial first.
void TutorialCommon::OnDestroy() {
    if (!next_Tutorial.empty()) Home::OpenUI(next_Tutorial, {});
}

// Repeated from Update until a Button is found, as the screen may open after the step. A step
// without UIName or Path has no target.
void TutorialCommon::FindTarget() {
    if (targetBtn || UIName.empty() || Path.empty()) return;
    auto* ui = UIManager::Instance();
    UIBase* screen = ui ? ui->GetUI(UIName) : nullptr;
    if (!screen) return;
    engine::GameObject* child = screen->gameObject()->FindChild(Path);
    if (!child) return;
    if (auto* button = child->GetComponent<engine::Button>()) targetBtn = engine::Handle<engine::Button>(button);
}

void TutorialCommon::Update() {
    FindTarget();
    if (auto* target = targetBtn.Get(); target && handOnTarget && !placed_) {
        const engine::RectF r = engine::RectTransform::Of(target->gameObject())->worldRect();
        const auto* own = engine::RectTransform::Of(gameObject());
        // Both rectangles must have been laid out once.
        if (r.w > 0 && r.h > 0 && own && own->worldRect().w > 0) {
            MoveHandTo(r.Center());
            placed_ = true;
        }
    }
    AfterSearch();
}

engine::Vector2 TutorialCommon::ToLocal(engine::Vector2 screen) const {
    auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    return rect ? rect->ScreenToLocal(screen) : screen;
}

void TutorialCommon::MoveHandTo(engine::Vector2 screen) {
    if (auto* h = hand.Get()) h->SetAnchoredPosition(ToLocal(screen));
}

void TutorialCommon::OnClick(engine::Vector2 position) {
    if (auto* d = dialog.Get(); d && d->gameObject()->activeSelf() && !d->isTypeEnd) {
        d->OnClick();
        return;
    }
    // The catcher lies over the target, so the press has to be handed on by code. With no target
    // found, a tap anywhere goes straight to ProcessEnd.
    if (engine::Button* target = targetBtn.Get()) {
        engine::PointerEventData data;
        data.position = position;
        data.pressPosition = position;
        data.clickCount = 1;
        data.pointerPress = engine::Handle<engine::GameObject>(target->gameObject());
        UIGray* gray = target->GetComponent<UIGray>();
        // A control only counts when tapped where it is.
        if (!engine::RectTransform::Of(target->gameObject())->ContainsScreenPoint(position)) return;
        if (gray) {
            StartRoutine(StartAnim(gray, engine::Handle<engine::Button>(target), data));
            return;
        }
        target->Press();
    }
    ProcessEnd();
}

engine::Routine TutorialCommon::StartAnim(UIGray* gray, engine::Handle<engine::Button> handler,
                                          engine::PointerEventData data) {
    // The component may be destroyed during the two waits (0.4 s together), so it is held by
    // handle. If the button is gone by then the press is dropped, but the tap still counts.
    engine::Handle<engine::Component> grayHandle(gray);
    if (auto* g = dynamic_cast<UIGray*>(grayHandle.Get())) g->OnPointerEvent(engine::PointerEventType::Down, data);
    co_await engine::WaitForSecondsRealtime(0.2f);
    if (auto* g = dynamic_cast<UIGray*>(grayHandle.Get())) g->OnPointerEvent(engine::PointerEventType::Up, data);
    co_await engine::WaitForSecondsRealtime(0.2f);
    if (auto* b = handler.Get()) b->Press();
    ProcessEnd();
}

void TutorialCommon::ProcessEnd() {
    // With clickMax 2 the first tap stops at 1 < 2 and the second goes on. A finish_Tutorial of 0
    // records nothing here; such a step can call FinishTutorial from its own code.
    ++clickNum;
    if (clickNum < clickMax) return;
    if (finish_Tutorial != 0)
        if (UserData* user = Home::User()) user->FinishTutorial(finish_Tutorial);
    Close();
}

engine::GameObject* TutorialCommon::MakeRoot(engine::GameObject* parent, const std::string& name) {
    engine::UINode root = engine::UIBuilder::Node(name, parent).Stretch();
    // Stays inactive until Build has run Layout; otherwise OnEnable would run Show before the step
    // has its settings and its dialog.
    root.Active(false);
    return root.go();
}

void TutorialCommon::Layout(TutorialCommon* step, const TutorialStepSetting& setting) {
    step->layer = 3;
    engine::UINode root = engine::UIBuilder::Wrap(step->gameObject());
    engine::Handle<TutorialCommon> self(step);
    // The catcher: clear (not drawn), over everything, takes every tap.
    engine::UINode catcher = root.Panel("Catcher", {0, 0, 0, 0}).Stretch().RaycastTarget(true);
    auto* trigger = catcher.go()->AddComponent<engine::EventTrigger>();
    trigger->AddListener(engine::PointerEventType::Click, [self](engine::PointerEventData& data) {
        if (auto* s = self.Get()) s->OnClick(data.position);
    });
    engine::UINode hand = root.Image("Hand", "Assets/Texture/Tutorial/hand.png", {255, 230, 150, 255}).Size(120, 120);
    // MoveHandTo puts this pivot, not the middle of the picture, on the target's centre. The hand
    // takes no raycasts, so a tap on it still reaches the catcher.
    hand.Pivot({0.2f, 0.9f}).RaycastTarget(false);
    step->hand = hand.rect();
    step->animator = engine::Handle<engine::Animator>(Home::AddAnimator(hand.go(), {"click", "idle6"}, 0.6f, {"click"}));
    if (!setting.dialogue.empty()) {
        engine::UINode box = root.Panel("Dialog", {255, 255, 255, 255}).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Pos(0, 260).Size(-80, 260);
        box.Sprite("Assets/Texture/UI/Common/panel.png").Sliced().RaycastTarget(false);
        box.Active(false);
        auto* dialog = box.go()->AddComponent<TutorialCommonDialog>();
        engine::UINode speaker = box.Image("Speaker", "Assets/Texture/Tutorial/speaker.png").Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f}).Pos(20, 0).Size(200, 200);
        speaker.RaycastTarget(false);
        dialog->animator = engine::Handle<engine::Animator>(Home::AddAnimator(speaker.go(), {"idle1", "speak"}, 0.5f, {"speak"}));
        engine::UINode text = box.Text("Text", "", 36, {40, 36, 30, 255}).Stretch(240, 20, 30, 20).Wrap(true);
        text.Align(engine::TextAnchor::MiddleLeft);
        dialog->dialogueText = engine::Handle<engine::Text>(text.Get<engine::Text>());
        step->dialog = engine::Handle<TutorialCommonDialog>(dialog);
    }
    step->ApplySetting(setting);
}
