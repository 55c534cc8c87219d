// The backend sample's screens, built in code on the engine's UI: the start screen, the
// connected screen (two saved counters, the sign-in state and the account settings), the
// account-choice popup of a merge conflict, a confirmation popup and the leaderboard screen.
// Each screen is a component on its own panel under the one canvas; the canvas component is
// the entry point (ExampleMainCanvas::Build).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ObjectCopy.h"
#include "engine/Task.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "online/IDataConfigurator.h"
#include "online/NakamaAuthProvider.h"

class CloudSettingsUI;

class NotConnectedScreen : public engine::Component {
public:
    void OnLoadClicked();
    void OnNakamaComplete();
    bool loading = false;
    engine::Handle<engine::GameObject> _loadingText;
    // The server manager's start (tests count it); by default NakamaManager::StartServer.
    static inline std::function<void(std::function<void()>)> StartServer;
};

class CloudSettingsUI : public engine::Component {
public:
    void Init();
    void Update() override;
    engine::Task<void> OnLoginButtonClicked(ELoginType type);
    void LogOut();
    void DeleteAccount();
    void CopyCorvaneID();
    static void OnDeleteError(int httpStatus, const std::string& message);
    static void OnGenericError(const std::exception& error);

    engine::Handle<engine::Text> _idText;
    engine::Handle<engine::GameObject> _copiedText;
    engine::Handle<engine::GameObject> _loginRoot;
    engine::Handle<engine::GameObject> _loggedInRoot;
    std::vector<engine::Handle<engine::GameObject>> _loginButtons;  // ELoginType order
    engine::Handle<engine::InputField> _emailField;
    engine::Handle<engine::InputField> _passwordField;

private:
    double _copiedUntil = -1;
};

class ConnectedScreen : public engine::Component {
public:
    void Update() override;
    void OnSoftPlus();
    void OnSoftMinus();
    void OnLevelPlus();
    void OnLevelMinus();
    void OnLeaderboardClicked();
    void Refresh();  // the labels, as every frame does

    engine::Handle<engine::Text> _levelText;
    engine::Handle<engine::Text> _softText;
    engine::Handle<engine::Text> _loginText;
    engine::Handle<CloudSettingsUI> _settingsUI;
};

class CloudItemVisual : public engine::Component, public virtual engine::CopyableComponent {
public:
    // The copy's parts are set by the display that clones it.
    engine::Component* CopyTo(engine::GameObject* target) const override { return target->AddComponent<CloudItemVisual>(); }
    engine::Handle<engine::GameObject> Img;
    engine::Handle<engine::Text> Text;
};

class CloudSaveAccountDisplay : public engine::Component {
public:
    struct ItemData {
        std::string Sprite;  // a sprite key; empty: no picture
        std::string Value;
    };
    void Init(std::function<void()> callback, const std::vector<ItemData>& items);
    void OnButtonClickedEvent();

    std::vector<engine::Handle<CloudItemVisual>> Visuals;
    std::function<void()> _onButtonClicked;
};

class CloudSaveAccountResolutionPopup : public engine::Component {
public:
    void Show(const std::vector<CloudSaveAccountDisplay::ItemData>& current, const std::vector<CloudSaveAccountDisplay::ItemData>& other,
              std::function<void(AccountMergeOption)> onClose);
    void OnKeepCurrentClicked() { OnKeepAccountButtonClicked(true); }
    void OnKeepNewClicked() { OnKeepAccountButtonClicked(false); }
    void OnKeepAccountButtonClicked(bool keepCurrent);

    engine::Handle<CloudSaveAccountDisplay> _currentAccountDisplay;
    engine::Handle<CloudSaveAccountDisplay> _newAccountDisplay;
    std::function<void(AccountMergeOption)> _onCloseCallback;
};

class GenericPopup : public engine::Component {
public:
    struct GenericPopupConfig {
        std::string title;
        std::string message;
        std::function<void()> cancelCallback;
        std::function<void()> confirmCallback;
    };
    void Show(GenericPopupConfig config);
    void OnCancel();
    void OnConfirm();

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> message;
    engine::Handle<engine::GameObject> cancelButton;
    engine::Handle<engine::GameObject> confirmButton;
    GenericPopupConfig _config;
};

class LogoutButton : public engine::Component {
public:
    void ShowPopup();
    void HidePopup();
    void OnConfirmClicked();
    std::vector<std::function<void()>> onConfirmed;
    engine::Handle<engine::GameObject> popupContainer;
};

class LeaderboardExampleUI : public engine::Component {
public:
    void Update() override;
    void OnScorePlus();
    void OnScoreMinus();
    void OnNameChanged();
    void PushToServer();
    void LoadFromServer();

    engine::Handle<engine::Text> _scoreText;
    engine::Handle<engine::Text> _leaderboardText;
    engine::Handle<engine::InputField> _playerName;
};

class ExampleMainCanvas : public engine::Component {
public:
    // Makes the canvas with every screen and registers it as Instance.
    static ExampleMainCanvas* Build();
    static ExampleMainCanvas* Instance();

    void ShowConnectedScreen();
    void HideConnectedScreen();
    void ShowLeaderboard(bool show);
    CloudSaveAccountResolutionPopup* AccountPopup() const { return CloudSaveAccountResolutionPopup_.Get(); }
    GenericPopup* Popup() const { return GenericPopup_.Get(); }
    ConnectedScreen* Connected() const { return ConnectedScreen_.Get(); }
    NotConnectedScreen* NotConnected() const { return NotConnectedScreen_.Get(); }

    engine::Handle<NotConnectedScreen> NotConnectedScreen_;
    engine::Handle<ConnectedScreen> ConnectedScreen_;
    engine::Handle<LeaderboardExampleUI> LeaderboardUI;
    engine::Handle<CloudSaveAccountResolutionPopup> CloudSaveAccountResolutionPopup_;
    engine::Handle<GenericPopup> GenericPopup_;
};
