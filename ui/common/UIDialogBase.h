// The base of the small information popups: the rectangles re-laid out once the texts are in,
// and the shared frame of their layouts (a shade that closes the popup, a panel that grows with
// its content).
#pragma once

#include <vector>

#include "core/UIBase.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"

class UIDialogBase : public UIBase {
public:
    // Rebuilt in list order at the end of the frame in which the popup was filled.
    std::vector<engine::Handle<engine::RectTransform>> rect_root;

protected:
    // Marks the description for a layout, then rebuilds rect_root at the end of the frame.
    void Relayout(engine::Text* desc);
    // Makes the popup's root under `parent` with `dialog` on it (layer 2), a shade that closes it
    // and a panel `width` wide whose height follows its children; returns the panel, which is
    // also rect_root[0].
    static engine::UINode MakeFrame(engine::UINode root, UIDialogBase* dialog, float width);
    // A wrapping text line of the panel.
    static engine::Handle<engine::Text> PanelText(engine::UINode panel, const char* name, int fontSize);

private:
    engine::Routine RebuildAtEndOfFrame();
    engine::RoutineHandle relayout_;
};
