/*
 * Gives the home screens access to the player data, the configuration and the managers, and builds
 * a few common UI pieces. The lookups ask the singletons anew on each call and cache nothing.
 * Where one is absent, they fall back to a neutral value such as level 1, a count of 0 or an empty
 * string, and the actions do nothing. The builder functions start from a parent node and return
 * the new piece, so that a screen can go on shaping it.
 */
#include "ui/home/HomeUtils.h"

#include <algorithm>

#include "config/ConfigManager.h"
#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/UIBase.h"
#include "core/UIGray.h"
#include "core/UIManager.h"
#include "core/UtilsText.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "player/UserData.h"
#include "ui/GameRoot.h"

namespace Home {

// The current player data comes first and the root's own is the fallback. That one stays owned by
// the root, so callers must not delete the pointer.
UserData* User() {
    if (UserData* current = UserData::Current()) return current;
    auto* root = GameRoot::Instance();
    return root ? root->userData.get() : nullptr;
}

ConfigManager* Config() { return ConfigManager::Instance(); }
EventManager* Events() { return EventManager::Instance(); }

// A stored level of 0 or below is raised to 1, so callers can count on a level of at least 1.
int32_t Level() {
    const UserData* user = User();
    return user ? std::max(1, user->level()) : 1;
}

int64_t Now() {
    const UserData* user = User();
    return user ? user->Services().clock.NowSeconds() : Utils::GetTime64();
}

void OpenUI(const std::string& name, ParamArray param) {
    if (auto* ui = UIManager::Instance()) ui->OpenUI(name, std::move(param));
}

void CloseUI(const std::string& name) {
    if (auto* ui = UIManager::Instance()) ui->CloseUI(name);
}

bool IsOpen(const std::string& name) {
    auto* ui = UIManager::Instance();
    return ui && ui->GetUI(name);
}

void Tip(const std::string& text) { OpenUI("UITip", {text}); }

void PlaySound(const std::string& name) {
    if (name.empty()) return;
    if (auto* audio = AudioManager::Instance()) audio->Play(name, true, false);
}

const QuickType::StageProperty* Stage(int32_t level, EBattleType type) {
    const ConfigManager* config = Config();
    return config ? config->GetStageProperty(level, type) : nullptr;
}

int32_t StageCount() {
    const ConfigManager* config = Config();
    const auto* sheet = config ? config->GetStagePropertys() : nullptr;
    return sheet ? static_cast<int32_t>(sheet->size()) : 0;
}

// Calls Stage without a type, so the level is looked up among the Normal stages whatever battle
// the caller has in mind.
std::string MapName(int32_t level) {
    const auto* stage = Stage(level);
    return stage ? Utils::FormatLanguage("mapName", stage->MapName.str()) : std::string();
}

void SetActive(const engine::Handle<engine::GameObject>& go, bool active) {
    if (auto* g = go.Get()) g->SetActive(active);
}

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}

void SetUsable(engine::Button* button, bool usable) {
    if (!button) return;
    button->SetInteractable(usable);
    Utils::UpdateGray(button, !usable);
    // The grey look covers the content; the button's own picture follows here.
    if (auto* image = button->GetComponent<engine::UIImage>()) image->greyScale = !usable;
}

// An animator already on `go` is reused and gets the new controller, so calling this again
// replaces the earlier states instead of adding a second component.
engine::Animator* AddAnimator(engine::GameObject* go, const std::vector<std::string>& states, float length,
                              const std::vector<std::string>& looping) {
    engine::AnimatorController controller;
    controller.name = go->name();
    for (const std::string& name : states) {
        engine::AnimatorStateData state;
        state.name = name;
        state.length = length;
        // The length test comes first because `size() - 4` would wrap around for a shorter name.
        // "btn_idle" loops by its name, "idle_in" only if it is listed in `looping`.
        const bool idle = name.size() >= 4 && name.compare(name.size() - 4, 4, "idle") == 0;
        state.loop = idle || std::find(looping.begin(), looping.end(), name) != looping.end();
        controller.states.push_back(std::move(state));
    }
    // `front()` on an empty list is undefined, so without states the default is left unset.
    if (!states.empty()) controller.defaultState = states.front();
    auto* animator = go->GetComponent<engine::Animator>();
    if (!animator) animator = go->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::Shared(std::move(controller)));
    // The home screens animate in real time: a paused battle does not hold their plays back.
    animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    return animator;
}

engine::UINode Backdrop(engine::UINode root, engine::Color color) {
    engine::UINode shade = root.Panel("Shade", color).Stretch();
    return shade;
}

// Relies on the builder naming the caption child "Label". The caption starts empty and is filled
// through its key.
engine::UINode Button(engine::UINode parent, std::string name, const std::string& labelKey, engine::Color color) {
    engine::UINode button = parent.Button(std::move(name), "", color);
    button.Child("Label").Key(labelKey).Preset("Outline");
    button.go()->AddComponent<UIGray>();
    return button;
}

// Returns the input component, not the node as the other builders do. The hint is set on the child
// named "Placeholder", which the field builder has to provide.
engine::InputField* HintedField(engine::UINode parent, std::string name, std::string hintKey, float width,
                                float height) {
    engine::UINode field = parent.InputField(std::move(name), "").Size(width, height);
    field.Child("Placeholder").Key(std::move(hintKey));
    return field.Get<engine::InputField>();
}

// Anchor and pivot are both the top right corner, so the offset of -16 leaves a 16-unit gap
// between the button and the panel's edges.
engine::UINode CloseButton(engine::UINode panel, UIBase* screen) {
    // The click callback outlives this call, so it holds a handle and checks it at each click
    // instead of keeping a raw pointer to the screen.
    engine::Handle<UIBase> self(screen);
    return panel.Button("btn_close", "X", {180, 60, 60, 255})
        .Anchors({1, 1}, {1, 1})
        .Pivot({1, 1})
        .Pos(-16, -16)
        .Size(90, 90)
        .OnClick([self] {
            if (auto* s = self.Get()) s->Close();
        });
}

}  // namespace Home
