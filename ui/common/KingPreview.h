// The King's preview: the scene object "Camera/King", a model of the King under the preview
// camera that films into GameRoot.rt, with a CustomSkin that shows the skins the screens dress
// it in. The equipment screens, the profile and the privilege cards show that texture.
//
// Design note: the model is made the first time a screen asks for it, once the configuration
// is loaded: one object per bone of the King's Bone rows (tagged "Bone", so a dressed skin
// hides only the parts beside it) and one part per SkinNode of the King's skins, named after
// the node. A suit is the King's figure in the suit's colour; the other positions draw the
// part's picture ("Assets/Sprites/King/<node>.png") where the bone sits. The preview's state
// (which part shows, which animation plays) is the same headless, where nothing is drawn.
#pragma once

class ConfigManager;
class CustomSkin;
namespace engine {
class GameObject;
}

namespace KingPreview {

// Film the preview (the layer the preview camera films).
inline constexpr int Layer = 8;

// The preview's CustomSkin, made under "Camera" on first use; none without a configuration.
CustomSkin* Get();

// The CustomSkin of a battle's King: the same bones and parts made once under the unit's body
// (its figure drawn at scale 1), in the body's layer, drawn just above it.
CustomSkin* OnBattleKing(engine::GameObject* body, const ConfigManager& config);

}  // namespace KingPreview
