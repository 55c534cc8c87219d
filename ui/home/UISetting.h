// The settings panel (sound, music and vibration switches, the language list, account binding,
// log-out, account deletion, restore of purchases, the privacy screen, the player id) and the
// language list UILanguage.
#pragma once

#include <cstdint>
#include <string>

#include "core/LanguageType.h"
#include "core/UIBase.h"
#include "engine/Handle.h"
#include "engine/Task.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"

class UISetting : public UIBase {
public:
    static constexpr const char* Key = "UISetting";

    // Held as handles rather than raw pointers: call Get() and test the result at the point of
    // use, since a handle that was not set, or whose widget is gone, gives null.
    engine::Handle<engine::Button> btn_close, sound, music, vibrate;
    engine::Handle<engine::GameObject> go_gm, go_bindApple, go_bindGoogle, go_bindEmail, go_logout, go_del;
    engine::Handle<engine::Text> txt_bindApple, txt_bindGoogle, txt_bindEmail, txt_pid;
    engine::Handle<engine::InputField> input_email, input_password;

    void UpdateData(const ParamArray& param) override;
    void Refresh();
    void OnSoundClick();
    void OnMusicClick();
    void OnVibrateClick();
    void OnLanguageBtnClick();
    // One handler can serve several account kinds, with `type` telling them apart; Bind takes the
    // same kind of number.
    void OnBindBtnClick(int32_t type);
    void OnLogoutBtnClick();
    void OnDeleteBtnClick();
    void OnRestorePurchases();
    void OnShowGDPR();
    void OnCopyPidBtnClick();
    void OnAddMoney2BtnClick10();
    void OnAddMoney2BtnClick100();
    // Static, because there is no panel to call it on yet: it takes the parent and hands back the
    // object it made.
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void OnDisable() override;

private:
    void Show();
    // Gives back a task, not a result, so the binding must not be taken as done just because the
    // call has returned.
    engine::Task<void> Bind(int32_t type);
    bool shown_ = false;
};

class UILanguage : public UIBase {
public:
    static constexpr const char* Key = "UILanguage";
    void UpdateData(const ParamArray& param) override;
    // The language comes in as an argument, so one handler can serve the different rows of the
    // list.
    void OnLanguageChange(LanguageType type);
    static engine::GameObject* Build(engine::GameObject* parent);
};
