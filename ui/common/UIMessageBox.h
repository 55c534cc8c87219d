// The yes/no question: a title, a text and a handler told the answer. Without a handler either
// button just closes the box.
#pragma once

#include <functional>

#include "core/UIBase.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"

class UIMessageBox : public UIBase {
public:
    static constexpr const char* Key = "UIMessageBox";
    using Handler = std::function<void(bool)>;

    engine::Handle<engine::Text> txt_tittle, txt_content;
    Handler callback;

    // [0] title text, [1] content text, [2] handler (bool).
    void UpdateData(const ParamArray& param) override;
    void OnClickYes();
    // Also raises ContinuePop, so a queue of popups goes on.
    void OnClickNo();
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void OnDisable() override;
};
