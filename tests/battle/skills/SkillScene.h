// The battle scene of the skill kinds' tests: the bullet scene (frame loop, layers, pools, unit
// bodies) with a skill of any kind made through the real factory on a row the test shapes.
#pragma once

#include <memory>
#include <stdexcept>

#include "battle/board/GameController.h"
#include "battle/board/PropObject.h"
#include "battle/skills/BaseSkill.h"
#include "tests/battle/skills/BulletScene.h"

namespace unittest {

// The unit tests' document with further monster, skill and buff rows (JSON objects, each list
// ending in a comma).
inline std::string UnitDocWith(const std::string& monsters, const std::string& skillRows,
                               const std::string& buffs = "") {
    std::string doc = UnitDoc();
    for (auto [sheet, rows] : {std::pair<std::string, std::string>{R"("monster": [)", monsters},
                               {R"("Skill": [)", skillRows},
                               {R"("Buff": [)", buffs}})
        doc.replace(doc.find(sheet), sheet.size(), sheet + rows);
    return doc;
}

class SkillTest : public bullettest::BulletScene {
protected:
    // Installs a battle on the document (UnitDocWith) instead of the plain unit document.
    void Reload(const std::string& doc) {
        Load(doc);
        skills->InitSkill();
        units = std::make_unique<ZombieController>();
        root.zombieController = units.get();
        BattleRoot::Install(&root);
        units->Init();
    }
    // The shared row of a registered skill id.
    SkillData& Row(int32_t id) { return *skills->GetSkillData(id); }
    // The factory's skill for the id, bound to the owner.
    std::unique_ptr<BaseSkill> SkillOf(int32_t id, ZombieObject& owner) {
        std::unique_ptr<BaseSkill> s = skills->CreateSkill(id);
        if (!s) throw std::runtime_error("skill " + std::to_string(id) + " is not registered");
        s->Init(owner.id(), UnitType::Minion, owner.minionType(), id, owner.campType(), nullptr);
        return s;
    }
    int32_t Hp(ZombieObject* u) const { return u->Data()->mHp; }

    // A prop of the unit kind (its skill rows) at (x, y) on a board of its own, off the grid (so
    // it never fires by itself), aiming at the unit `targetId`; its skills are made as on a board.
    PropObject* Prop(const char* kind, float x, float y, int32_t targetId) {
        if (!props) {
            props = std::make_unique<GameController>();
            root.boardController = props.get();
            BattleRoot::Install(&root);
        }
        auto data = std::make_shared<PropData>();
        data->id = 100001 + static_cast<int32_t>(props->props.size());
        data->monster = Kind(kind);
        data->targetId = targetId;
        engine::GameObject* go = engine::GameObject::Create("prop");
        go->transform()->SetPosition({x, y, 0});
        PropObject* prop = go->AddComponent<PropObject>();
        prop->Init(data);
        props->props.try_emplace(data->id, engine::Handle<PropObject>(prop));
        return prop;
    }
    // The active shots of kind T flying under scene layer 1, in the order they were taken.
    template <class T>
    std::vector<T*> Flying() {
        std::vector<T*> out;
        engine::Transform* layer = root.Layer(BaseBullet::kFlyLayer);
        for (int i = 0; layer && i < layer->childCount(); ++i)
            if (T* b = layer->GetChild(i)->gameObject()->GetComponent<T>(); b && b->gameObject()->activeSelf() && !b->removed)
                out.push_back(b);
        return out;
    }
    void TearDown() override {
        props.reset();
        BulletScene::TearDown();
    }
    std::unique_ptr<GameController> props;
};

}  // namespace unittest
