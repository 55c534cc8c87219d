/*
 * Swaps the visible parts of a model by bone, and keeps one loaded unit in front of a
 * render-texture camera. Parse hands four id fields to Dressed, which goes from skin to nodes to
 * bone rows in the configuration and then finds the matching objects by path. CameraSoldier makes
 * its texture on enabling, while ShowSolider loads in the background and uses curPath to decide
 * whether a finished load is still wanted.
 */
#include "ui/common/CustomSkin.h"

#include "config/ConfigManager.h"
#include "core/ResourceManager.h"
#include "engine/Log.h"
#include "engine/Transform.h"

void CustomSkin::Awake() {
    // An animator assigned beforehand is kept; only an empty handle is filled.
    if (!animator) animator = engine::Handle<engine::Animator>(gameObject()->GetComponent<engine::Animator>());
}

void CustomSkin::PlayAnim(const std::string& anim) {
    if (auto* a = animator.Get(); a && !anim.empty()) a->Play(anim);
}

void CustomSkin::Dressed(const Skins& skinIds, const std::string& anim) {
    PlayAnim(anim);
    const ConfigManager* config = ConfigManager::Instance();
    for (const auto& [pos, id] : skinIds) {
        engine::Log::Info("Dressed Pos " + std::to_string(static_cast<int>(pos)) + " = " + std::to_string(id));
        if (id < 1 || !config) continue;
        const QuickType::Skin* skin = config->GetSkin(id);
        if (!skin) continue;
        for (int32_t nodeId : skin->SkinNodeIds) {
            const QuickType::SkinNode* node = config->GetSkinNode(nodeId);
            const QuickType::Bone* bone = node ? config->GetBone(skin->Mid.str(), node->Bone.str()) : nullptr;
            if (!node || !bone) {
                engine::Log::Warning("CustomSkin: skin " + std::to_string(id) + " names a node or bone without a row");
                continue;
            }
            // A bone path "Body/Head" and a node named "hat" give "Body/Head/hat", looked up from
            // this object's transform.
            const std::string path = bone->Path.str() + "/" + node->Name.str();
            engine::Log::Info(path);
            engine::Transform* boneTransform = transform()->Find(bone->Path.str());
            engine::Transform* part = transform()->Find(path);
            if (!boneTransform || !part) {
                engine::Log::Warning("CustomSkin: the model has no " + path);
                continue;
            }
            // Nested bones stay active, since hiding one would hide the parts below it too. If two
            // nodes share a bone, the second pass hides the first one's part.
            for (engine::GameObject* child : boneTransform->gameObject()->children())
                if (child->tag() != "Bone") child->SetActive(false);
            part->gameObject()->SetActive(true);
        }
    }
}

void CustomSkin::Parse() {
    Dressed(Skins{{SkinPos::Suit, suitId}, {SkinPos::Head, headId}, {SkinPos::Back, backId}, {SkinPos::Weapon, weaponId}},
            animName);
}

// ---- CameraSoldier ------------------------------------------------------------------------------

void CameraSoldier::OnEnable() {
    // The texture of an earlier enabling goes with it: only the camera and the screens held it.
    auto texture = std::make_shared<engine::RenderTexture>(258, 256, 16, "R8G8B8A8_UNorm");
    texture->dontSave = true;
    rt_ = std::move(texture);
    if (auto* c = camera.Get()) c->targetTexture = rt_;
}

void CameraSoldier::ShowSolider(const std::string& key) {
    if (key == curPath) return;
    // Set before the load so the callback can compare: after A and then B are asked for, a late A
    // no longer matches and is dropped.
    curPath = key;
    auto* resources = ResourceManager::Instance();
    if (!resources) return;
    // The component may be destroyed before the load ends, so the callback holds a handle, not a
    // raw pointer.
    engine::Handle<CameraSoldier> self(this);
    resources->LoadGameObject(key, [self, key](const std::string&, std::shared_ptr<const engine::ObjectTemplate> t, const ParamArray&) {
        auto* me = self.Get();
        if (!me || !t || key != me->curPath) return;
        if (engine::GameObject* old = me->soldier.Get()) engine::Object::Destroy(old);
        engine::GameObject* go = t->Instantiate(me->gameObject());
        if (!go) return;
        // Strips the root to its transform and animators; components on child objects stay.
        for (engine::Component* c : go->GetComponents<engine::Component>())
            if (c != go->transform() && !dynamic_cast<engine::Animator*>(c)) engine::Object::Destroy(c);
        go->transform()->SetLocalPosition({0, -0.8f, 1});
        go->transform()->SetLocalScale({1, 1, 1});
        // Walks the whole tree with an explicit stack, so every descendant gets the layer, not
        // just the root.
        std::vector<engine::GameObject*> open{go};
        while (!open.empty()) {
            engine::GameObject* next = open.back();
            open.pop_back();
            next->SetLayer(kLayer);
            for (engine::GameObject* child : next->children()) open.push_back(child);
        }
        if (!go->children().empty())
            if (auto* a = go->children().front()->GetComponent<engine::Animator>()) a->Play("idle");
        me->soldier = go->handle();
    });
}
