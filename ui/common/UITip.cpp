/*
 * Runs a toast through show, wait and leave with tweens and one deadline. UpdateData passes the
 * message to Show, which starts the entry and sets the deadline; Update compares it with the clock
 * and calls CloseAnim, whose sequence ends in Close. Show may interrupt the leaving phase, so each
 * phase kills the tweens of the other before starting its own.
 */
#include "ui/common/UITip.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UITweens.h"

void UITip::UpdateData(const ParamArray& param) {
    std::string storage;
    const std::string* content = TextParamAt(param, 0, storage);
    Show(content ? *content : std::string());
}

void UITip::Show(const std::string& content) {
    if (auto* t = text.Get()) t->SetText(content);
    auto* rect = engine::RectTransform::Of(gameObject());
    engine::Tweens::Kill(rect);
    engine::UITweens::AnchorPosY(rect, ShownY, SlideTime).SetUnscaled();
    if (auto* g = group.Get()) {
        engine::Tweens::Kill(g);  // a pending close sequence too
        g->SetAlpha(0);
        engine::UITweens::Fade(g, 1, FadeInTime).SetUnscaled();
    }
    // Shown at 10.0 the toast starts leaving at 11.0; a second message at 10.6 moves that to 11.6.
    duration = engine::Time::unscaledTime() + ShowTime;
}

void UITip::Update() {
    if (duration > 0 && duration <= engine::Time::unscaledTime()) {
        CloseAnim();
        // Zero marks the close as begun, so later frames do not restart it.
        duration = 0;
    }
}

void UITip::CloseAnim() {
    auto* rect = engine::RectTransform::Of(gameObject());
    engine::Tweens::Kill(rect);
    engine::UITweens::AnchorPosY(rect, LeaveY, LeaveTime).SetUnscaled();
    auto* g = group.Get();
    if (!g) return;
    engine::Tweens::Kill(g);
    engine::Handle<UITip> self(this);
    // The fade runs from 0.35 s to 1.15 s after leaving starts, outlasting the 0.25 s slide. With
    // the group as its target, the kill in Show also cancels the pending Close.
    engine::Tweens::Sequence()
        .AppendInterval(FadeOutDelay)
        .Append(engine::UITweens::Fade(g, 0, FadeOutTime))
        .AppendCallback([self] {
            if (auto* me = self.Get()) me->Close();
        })
        .SetTarget(g)
        .SetUnscaled();
}

engine::GameObject* UITip::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent);
    root.Stretch().Group(0, false, false);
    auto* tip = root.go()->AddComponent<UITip>();
    tip->layer = 3;
    tip->group = engine::Handle<engine::CanvasGroup>(root.Get<engine::CanvasGroup>());
    // A light card with a dark rim, in the lower third: it stands out from the dark panels and
    // the field it passes over, and leaves the rows a player has just tapped near the top.
    engine::UINode bar = root.Image("Bar", "Assets/Texture/UI/Common/panel.png", engine::Color::White())
                             .Sliced()
                             .Size(900, 120)
                             .Pos(0, -620)
                             .RaycastTarget(false);
    engine::UINode label = bar.Text("Text", "", 38).Stretch(36, 0, 36, 0).Align(engine::TextAnchor::MiddleCenter);
    label.Color({60, 40, 24, 255});
    tip->text = engine::Handle<engine::Text>(label.Get<engine::Text>());
    return root.go();
}
