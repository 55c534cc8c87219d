// The table of skill kinds: which skill class a skill id makes. The skill factory
// (SkillController::CreateSkill) reads it and nothing else; a new skill class gets its ids here.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

class BaseSkill;

// One row: the ids firstId..lastId (both included) make the class `name`.
struct SkillKind {
    int32_t firstId = 0;
    int32_t lastId = 0;
    const char* name = "";
    std::unique_ptr<BaseSkill> (*make)() = nullptr;
};

class SkillKinds {
public:
    // Every row, in table order; no id is in two rows.
    static std::span<const SkillKind> Table();
    // The row holding the id, or the melee kind for any id the table does not list.
    static const SkillKind& Of(int32_t id);
    // The kind of the ids no row lists.
    static const SkillKind& Melee();
};
