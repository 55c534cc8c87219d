#include "ui/common/KingPreview.h"

#include <map>
#include <string>

#include "config/ConfigManager.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/GameObject.h"
#include "engine/RenderComponents.h"
#include "engine/Transform.h"
#include "ui/common/CustomSkin.h"

namespace {

constexpr const char* kKing = "k1";
constexpr const char* kFigure = "Assets/Sprites/Unit/k1.png";
// The worn parts' pictures, by the skin node's name.
constexpr const char* kParts = "Assets/Sprites/King/";
// The camera films 10 units of height from 10 units in front of the model.
constexpr float kDepth = 10;

// Where each bone sits on the figure, and how large and in what order its parts draw.
struct BoneLook {
    engine::Vector3 position;
    float scale;
    int order;
};
BoneLook LookOf(const std::string& bone) {
    static const std::map<std::string, BoneLook> looks{
        {"body", {{0, -0.6f, 0}, 6.5f, 2}},   {"head", {{0, 2.35f, 0}, 2.4f, 4}},
        {"back", {{0, -1.2f, 0}, 6.2f, 1}},   {"weapon", {{2.4f, -1.6f, 0}, 3.2f, 5}},
        {"face", {{1.3f, 0.9f, 0}, 1.3f, 6}},
    };
    const auto it = looks.find(bone);
    return it == looks.end() ? BoneLook{{0, 0, 0}, 1, 3} : it->second;
}

// The suits tint the figure by quality; a plain suit keeps its colours.
engine::Color SuitColour(int32_t quality) {
    switch (quality) {
        case 2: return {170, 235, 150, 255};
        case 3: return {150, 190, 255, 255};
        case 4: return {215, 160, 240, 255};
        case 5: return {255, 205, 120, 255};
        case 6: return {255, 150, 130, 255};
        default: return engine::Color::White();
    }
}

// How a figure is made: its size against the preview's (the preview draws the figure at the
// body bone's scale), its layer and the sorting order its parts start from.
struct Figure {
    float size = 1;
    int layer = KingPreview::Layer;
    int order = 0;
};

engine::GameObject* Child(engine::GameObject* parent, const std::string& name, int layer) {
    for (engine::GameObject* c : parent->children())
        if (c->IsAlive() && c->name() == name) return c;
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetLayer(layer);
    return go;
}

void Build(engine::GameObject* king, const ConfigManager& config, const Figure& figure = {}) {
    const auto* root = config.RootData();
    if (!root) return;
    // Bones first, outer ones before the bones inside them ("Body" before "Body/Head").
    std::map<std::string, engine::GameObject*> bones;
    for (const auto& row : root->Bone) {
        if (row.Mid.str() != kKing) continue;
        engine::GameObject* at = king;
        std::string path = row.Path.str();
        size_t start = 0;
        while (start <= path.size()) {
            const size_t slash = path.find('/', start);
            at = Child(at, path.substr(start, slash == std::string::npos ? std::string::npos : slash - start), figure.layer);
            at->SetTag("Bone");
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        bones[row.Name.str()] = at;
    }
    for (const auto& [name, bone] : bones) {
        const BoneLook look = LookOf(name);
        // A bone inside another sits where its own look says, measured from the figure.
        engine::Vector3 offset = look.position;
        if (auto* parent = bone->parent(); parent && parent != king) {
            for (const auto& [otherName, other] : bones)
                if (other == parent) {
                    const engine::Vector3 p = LookOf(otherName).position;
                    offset = {offset.x - p.x, offset.y - p.y, 0};
                }
        }
        bone->transform()->SetLocalPosition({offset.x * figure.size, offset.y * figure.size, 0});
    }
    for (const auto& skin : root->Skin) {
        if (skin.Mid.str() != kKing) continue;
        for (int32_t nodeId : skin.SkinNodeIds) {
            const QuickType::SkinNode* node = config.GetSkinNode(nodeId);
            const auto bone = node ? bones.find(node->Bone.str()) : bones.end();
            if (bone == bones.end()) continue;
            engine::GameObject* part = Child(bone->second, node->Name.str(), figure.layer);
            const BoneLook look = LookOf(node->Bone.str());
            part->transform()->SetLocalScale({look.scale * figure.size, look.scale * figure.size, 1});
            auto* sprite = part->AddComponent<engine::SpriteRenderer>();
            sprite->sortingOrder = figure.order + look.order;
            if (node->Bone.str() == "body") {
                sprite->SetSpriteKey(kFigure);
                sprite->color = SuitColour(skin.Quality);
            } else {
                sprite->SetSpriteKey(kParts + node->Name.str() + ".png");
            }
            part->SetActive(false);
        }
    }
}

}  // namespace

CustomSkin* KingPreview::Get() {
    if (engine::GameObject* found = engine::GameObject::Find("Camera/King"))
        if (auto* skin = found->GetComponent<CustomSkin>()) return skin;
    const ConfigManager* config = ConfigManager::Instance();
    if (!config || !config->RootData()) return nullptr;
    engine::GameObject* camera = engine::GameObject::Find("Camera");
    // Without the game's preview camera (tools, tests) the model still keeps its state.
    if (!camera) camera = engine::GameObject::Create("Camera");
    engine::GameObject* king = engine::GameObject::Create("King", camera);
    king->SetLayer(Layer);
    king->transform()->SetLocalPosition({0, -0.4f, kDepth});
    engine::AnimatorController controller;
    controller.name = "King";
    for (const char* state : {"idle1", "idle2", "idle3"}) {
        engine::AnimatorStateData data;
        data.name = state;
        data.length = 1;
        data.loop = true;
        controller.states.push_back(std::move(data));
    }
    controller.defaultState = "idle1";
    auto* animator = king->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::Shared(std::move(controller)));
    animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    Build(king, *config);
    return king->AddComponent<CustomSkin>();
}

CustomSkin* KingPreview::OnBattleKing(engine::GameObject* body, const ConfigManager& config) {
    if (!body) return nullptr;
    if (auto* skin = body->GetComponent<CustomSkin>()) return skin;
    Figure figure;
    figure.size = 1 / LookOf("body").scale;
    figure.layer = body->layer();
    const auto* own = body->GetComponent<engine::SpriteRenderer>();
    figure.order = own ? own->sortingOrder : 0;
    Build(body, config, figure);
    return body->AddComponent<CustomSkin>();
}
