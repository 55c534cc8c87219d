// Small shared steps of the home and meta screens: the running player data and configuration,
// opening and closing screens by name, the stage gates, a stage's map name, and the animator
// looks the screens' buttons and panels play.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/ConfigEnums.h"
#include "core/Params.h"
#include "engine/Handle.h"
#include "engine/ui/UIBuilder.h"

namespace engine {
class InputField;
}

class ConfigManager;
class UIBase;
class EventManager;
class UserData;
namespace engine {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace engine
namespace QuickType {
struct StageProperty;
}

namespace Home {

// The facade of the running game, or none (tools, some tests).
UserData* User();
ConfigManager* Config();
EventManager* Events();
// The player's stage, 1 without player data.
int32_t Level();
// Unix seconds on the player data's clock (the device clock without player data).
int64_t Now();

void OpenUI(const std::string& name, ParamArray param = {});
void CloseUI(const std::string& name);
bool IsOpen(const std::string& name);
// The toast with a translated text.
void Tip(const std::string& text);
void PlaySound(const std::string& name);

// A feature with this unlock value is available from the next stage on.
inline bool Unlocked(int32_t unlockLevel, int32_t level) { return unlockLevel < level; }
const QuickType::StageProperty* Stage(int32_t level, EBattleType type = EBattleType::Normal);
// Number of normal stages, 0 without a configuration.
int32_t StageCount();
// "mapName" formatted with the stage's map name; empty for a stage without a row.
std::string MapName(int32_t level);

// Shows or hides; null does nothing.
void SetActive(const engine::Handle<engine::GameObject>& go, bool active);
void SetText(const engine::Handle<engine::Text>& text, const std::string& value);
// Interactable or not, with its grey look.
void SetUsable(engine::Button* button, bool usable);

// An animator on `go` whose states are the named plays of a button or panel: each lasts
// `length` seconds and loops when its name ends in "idle" or is listed in `looping`. The states
// carry no motion (a procedural motion would pin the layout's position); the first state is the
// default.
engine::Animator* AddAnimator(engine::GameObject* go, const std::vector<std::string>& states, float length = 0.4f,
                              const std::vector<std::string>& looping = {});

// A full-screen panel that swallows taps, as the back of a popup.
engine::UINode Backdrop(engine::UINode root, engine::Color color = {0, 0, 0, 170});
// A button with a translated label and the grey and press looks (UIGray).
engine::UINode Button(engine::UINode parent, std::string name, const std::string& labelKey,
                      engine::Color color = {70, 110, 200, 255});
// A close button at the panel's top right that closes `screen`.
engine::UINode CloseButton(engine::UINode panel, UIBase* screen);
// An input field whose hint goes by key, so that a language switch reaches a screen already built.
engine::InputField* HintedField(engine::UINode parent, std::string name, std::string hintKey, float width,
                                float height);

}  // namespace Home
