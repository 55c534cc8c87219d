/*
 * Builds the sign-in screen, plays its intro and turns a button press into either a provider
 * sign-in or a direct move to the main loading. UpdateData hides the character and the buttons
 * until the intro ends, and takes the providers to show from the server manager's list. A press
 * goes through OnLoginBtnClick to the private SignIn, which awaits Home::SignIn and then closes
 * the screen or leaves it up with a tip. busy_ keeps a second sign-in from starting while one is
 * pending, and callbacks reach the screen through a Handle because it may be gone by then.
 */
#include "ui/home/UILogin.h"

#include <algorithm>

#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/UIBuilder.h"
#include "online/NakamaManager.h"
#include "ui/GameRoot.h"
#include "ui/home/HomeUtils.h"
#include "ui/home/UIWaiting.h"

namespace Home {

// The number is cast straight to ELoginType, so the types bound to the buttons must match that
// enum's values. Without a manager nothing counts as offered.
bool Offered(int32_t type) {
    auto manager = NakamaManager::Instance();
    if (!manager) return false;
    const auto& list = manager->_AndroidSupportedProviders;
    return std::find(list.begin(), list.end(), static_cast<ELoginType>(type)) != list.end();
}

engine::Task<bool> SignIn(int32_t type, const engine::InputField* email, const engine::InputField* password) {
    // This is a plain function that returns a task, not a coroutine, so both fields are read
    // during the call itself. The raw field pointers are not captured by the lambda and need not
    // outlive the wait.
    auto manager = NakamaManager::Instance();
    if (manager && email && password && type == static_cast<int32_t>(ELoginType::Email))
        manager->SetEmailCredentials(email->text(), password->text());
    return UIWaiting::Around(
        [type]() -> engine::Task<bool> {
            // Looked up when the lambda runs instead of being captured. A missing manager gives
            // false, which the caller treats like any failed sign-in.
            auto m = NakamaManager::Instance();
            if (!m) return engine::Task<bool>::FromResult(false);
            return m->LogIn(static_cast<ELoginType>(type));
        },
        "Sign-in");
}

}  // namespace Home

const char* UILogin::SuccessKey(int32_t type) {
    // Type 1 has no case of its own and takes the default key, as does any other number.
    switch (type) {
        case 0: return "sign13";
        case 2: return "sign14";
        default: return "sign12";
    }
}

void UILogin::UpdateData(const ParamArray&) {
    auto* anim = anim_bg.Get();
    if (anim) anim->Play("run");
    Home::SetActive(go_character, false);
    Home::SetActive(go_login, false);
    // The provider buttons sit inside go_login, which is hidden just above, so these calls only
    // settle which ones appear once the intro brings the column back.
    Home::SetActive(go_apple, Home::Offered(0));
    Home::SetActive(go_google, Home::Offered(1));
    Home::SetActive(go_email, Home::Offered(2));
    if (!anim) return;
    engine::Handle<UILogin> self(this);
    StartRoutine(GameRoot::AnimCompleteRealtimeCallback(GameRoot::ReaderOf(anim), "run", [self] {
        auto* s = self.Get();
        if (!s) return;
        if (auto* a = s->anim_bg.Get()) a->Play("idle");
        Home::SetActive(s->go_character, true);
        Home::SetActive(s->go_login, true);
    }));
}

void UILogin::OnLoginBtnClick(int32_t type) {
    if (type >= ContinueType) {
        Home::OpenUI("UILoading", {std::string("main")});
        Close();
        return;
    }
    // Presses made while a sign-in is pending are dropped, not queued; SignIn clears the flag when
    // it resumes.
    if (busy_) return;
    SignIn(type).Forget();
}

engine::Task<void> UILogin::SignIn(int32_t type) {
    busy_ = true;
    engine::Handle<UILogin> self(this);
    const bool ok = co_await Home::SignIn(type, input_email.Get(), input_password.Get());
    // The screen can be destroyed during the await, so from here on its members are reached
    // through self and not through this.
    if (auto* s = self.Get()) s->busy_ = false;
    if (!ok) {
        engine::Log::Warning("Bind Fail " + std::to_string(type));
        // The screen stays: another try, or on without signing in.
        if (self.Get()) Home::Tip(Utils::GetLanguage("sign15"));
        co_return;
    }
    Home::Tip(Utils::GetLanguage(SuccessKey(type)));
    Home::OpenUI("UILoading", {std::string("main")});
    if (auto* s = self.Get()) s->Close();
}

engine::GameObject* UILogin::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    auto* screen = root.go()->AddComponent<UILogin>();
    screen->layer = 2;
    engine::Handle<UILogin> self(screen);
    engine::UINode bg = root.Panel("anim_bg", {34, 58, 88, 255}).Stretch().Sprite("Assets/Texture/UI/login_bg.png");
    screen->anim_bg = engine::Handle<engine::Animator>(Home::AddAnimator(bg.go(), {"run", "idle"}, 1.2f));
    engine::UINode character = root.Image("go_character", "Assets/Texture/UI/login_character.png").Pos(0, 380).Size(600, 600);
    character.RaycastTarget(false);
    screen->go_character = engine::Handle<engine::GameObject>(character.go());
    root.Text("title", "", 88).Key("UILogin1").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -160).Size(0, 140)
        .Align(engine::TextAnchor::MiddleCenter).Preset("ThickOutline");

    engine::UINode login = root.Column("go_login", 28).Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 120).Size(640, 760);
    login.ChildAlignment(engine::TextAnchor::LowerCenter).ControlChildSize(true, false).ExpandChildren(true, false);
    screen->go_login = engine::Handle<engine::GameObject>(login.go());
    // Makes a full-width button that passes its type to OnLoginBtnClick. The types used below must
    // agree with the Offered calls in UpdateData: 0 for go_apple, 1 for go_google.
    auto provider = [&](const char* name, const char* key, int32_t type, engine::Color color) {
        engine::UINode button = Home::Button(login, name, key, color).Size(640, 120);
        button.OnClick([self, type] {
            if (auto* s = self.Get()) s->OnLoginBtnClick(type);
        });
        return button;
    };
    screen->go_apple = engine::Handle<engine::GameObject>(provider("go_apple", "sign2", 0, {20, 20, 20, 255}).go());
    screen->go_google = engine::Handle<engine::GameObject>(provider("go_google", "sign1", 1, {66, 133, 244, 255}).go());
    // The e-mail sign-in: its fields, then its button.
    engine::UINode email = login.Column("go_email", 16).Size(640, 340);
    email.ControlChildSize(true, false).ExpandChildren(true, false);
    // The handle covers the whole group, so hiding go_email takes both fields and the button away
    // together. Their heights, 90 + 90 + 120 with two gaps of 16, come to 332 and fit the 340
    // given to the column.
    screen->go_email = engine::Handle<engine::GameObject>(email.go());
    screen->input_email =
        engine::Handle<engine::InputField>(Home::HintedField(email, "input_email", "UILogin3", 640, 90));
    screen->input_password =
        engine::Handle<engine::InputField>(Home::HintedField(email, "input_password", "UILogin4", 640, 90));
    Home::Button(email, "btn_email", "sign3", {200, 120, 40, 255}).Size(640, 120).OnClick([self] {
        if (auto* s = self.Get()) s->OnLoginBtnClick(2);
    });
    provider("go_continue", "UILogin2", ContinueType, {80, 90, 110, 255});
    return root.go();
}
