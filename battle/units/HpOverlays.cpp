#include "battle/units/HpOverlays.h"

#include <cstdint>

#include "battle/BattleRoot.h"
#include "battle/cards/SkillController.h"

namespace {

constexpr const char* kKeys[HpOverlays::kNames] = {"CdDeltaByHp", "EliteCdDeltaByHp", "AtkRangeDeltaByHp",
                                                   "SpeedDeltaByHp"};
constexpr int kKinds = 4;  // the minion types with a prefix of their own; the rest read (0, 0)

struct Kept {
    const SkillController* controller = nullptr;
    uint64_t revision = 0;
    bool read[kKinds][HpOverlays::kNames] = {};
    Structure::TwoFloatOverlay values[kKinds][HpOverlays::kNames];
};

}  // namespace

Structure::TwoFloatOverlay HpOverlays::Get(int minionType, Name name) {
    const SkillController* controller = BattleRoot::Current().skillController;
    // Without a controller the values come from whatever answers the hook: read them each time.
    if (!controller || minionType < 0 || minionType >= kKinds)
        return Structure::TwoFloatOverlay::Get(minionType, kKeys[name]);
    thread_local Kept kept;
    if (kept.controller != controller || kept.revision != controller->AttributeRevision()) {
        kept = Kept{};
        kept.controller = controller;
        kept.revision = controller->AttributeRevision();
    }
    if (!kept.read[minionType][name]) {
        kept.values[minionType][name] = Structure::TwoFloatOverlay::Get(minionType, kKeys[name]);
        kept.read[minionType][name] = true;
    }
    return kept.values[minionType][name];
}
