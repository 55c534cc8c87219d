// The sign-in screen, opened after a log-out in place of the main loading: an intro, then one
// button per sign-in provider the server layer offers, and a way on without signing in. A
// successful sign-in links the provider to the player's server account and goes on to the main
// loading; a failed one keeps the screen with a tip, so the player can try again or go on
// without signing in.
#pragma once

#include <cstdint>

#include "core/UIBase.h"
#include "engine/Animator.h"
#include "engine/Handle.h"
#include "engine/Task.h"
#include "engine/ui/InputField.h"

class UILogin : public UIBase {
public:
    static constexpr const char* Key = "UILogin";
    // A provider button bound to this type or above goes on without signing in.
    static constexpr int32_t ContinueType = 3;

    engine::Handle<engine::Animator> anim_bg;
    engine::Handle<engine::GameObject> go_character, go_login, go_apple, go_google, go_email;
    engine::Handle<engine::InputField> input_email, input_password;

    void UpdateData(const ParamArray& param) override;
    void OnLoginBtnClick(int32_t type);
    // The tip key of a provider's success.
    static const char* SuccessKey(int32_t type);
    static engine::GameObject* Build(engine::GameObject* parent);

private:
    engine::Task<void> SignIn(int32_t type);
    bool busy_ = false;
};

namespace Home {
// The server layer offers the provider on this platform.
bool Offered(int32_t type);
// Links the provider to the server account under the wait overlay (closed on every outcome);
// the e-mail provider signs in with the typed address and password.
engine::Task<bool> SignIn(int32_t type, const engine::InputField* email, const engine::InputField* password);
}
