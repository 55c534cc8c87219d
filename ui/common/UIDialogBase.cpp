/*
 * Builds the shared popup frame and, once a popup's texts are set, rebuilds its registered
 * rectangles at the end of the frame, with one pending rebuild per dialog.
 */
#include "ui/common/UIDialogBase.h"

#include "engine/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"

void UIDialogBase::Relayout(engine::Text* desc) {
    if (desc) engine::LayoutRebuilder::MarkLayoutForRebuild(desc->rectTransform());
    // An inactive popup only gets the mark above; no routine is started on it.
    if (!gameObject()->activeInHierarchy()) return;
    // Filling the popup twice in one frame replaces the waiting routine, so the rectangles are
    // rebuilt once.
    StopRoutine(relayout_);
    relayout_ = StartRoutine(RebuildAtEndOfFrame());
}

engine::Routine UIDialogBase::RebuildAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame();
    for (auto& rect : rect_root)
        if (auto* r = rect.Get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(r);
}

engine::UINode UIDialogBase::MakeFrame(engine::UINode root, UIDialogBase* dialog, float width) {
    root.Stretch();
    dialog->layer = 2;
    engine::Handle<UIDialogBase> self(dialog);
    auto close = [self] {
        if (auto* d = self.Get()) d->Close();
    };
    root.Panel("Shade", {0, 0, 0, 160}).Stretch().go()->AddComponent<engine::Button>()->onClick.AddListener(close);
    engine::UINode panel = root.Panel("Panel", {40, 48, 70, 255}).Size(width, 0);
    auto* column = panel.go()->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(24);
    column->SetPadding({40, 40, 40, 40});
    column->SetChildAlignment(engine::TextAnchor::UpperCenter);
    // The width stays as given while the fitter sets the height, which is why the panel can start
    // at height 0.
    panel.ControlChildSize(true, true).ExpandChildren(true, false).FitContent(false, true);
    dialog->rect_root.push_back(panel.rect());
    return panel;
}

engine::Handle<engine::Text> UIDialogBase::PanelText(engine::UINode panel, const char* name, int fontSize) {
    engine::UINode text = panel.Text(name, "", fontSize).Wrap(true).Align(engine::TextAnchor::MiddleCenter);
    return engine::Handle<engine::Text>(text.Get<engine::Text>());
}
