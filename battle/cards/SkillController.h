// The battle's skill controller, one plain object per battle: the card choice (which cards an
// offer holds, what learning a card records, the cards learned before the first offer, the
// card half of the snapshot), the attribute store that every battle rule reads card bonuses
// from, with the card effects that fill it, and the skill registry with the skill factory.
//
// Design note. The six stores keep the combine rule of their keys: summed floats (`attributes`,
// `FuncAttributes`, `SpecialAttribute`), appended value lists that readers fold
// (`propOthers`, `NormalAttributes`), and a last-wins wave table (`WaveAttribute`). Maps that a
// rule walks in "the dictionary's order" are engine::Dictionary; nothing is ever removed from
// them during a battle, so that order is insertion order. Every offer scans the `Choose` sheet
// once in sheet order; randomness comes from the engine's seedable source (RandomSource).
// An offer ends when no candidate is left and then holds fewer cards than asked.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "battle/cards/SkillData.h"
#include "battle/units/UnitEnums.h"
#include "config/AttributeValues.h"
#include "config/records/CardRecords.h"
#include "engine/Dictionary.h"
#include "engine/Handle.h"
#include "engine/Vector.h"

class BaseSkill;
class TrapObject;

// A learned card.
struct ChooseItem {
    int32_t id = 0;
    int32_t count = 0;  // times learned, at least 1
    const QuickType::Choose* choose = nullptr;
};

// The card half of the battle snapshot: card id → times learned.
struct GameSkillData {
    engine::Dictionary<int32_t, int32_t> chooses;
};

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <class V>
using NameMap = std::unordered_map<std::string, V, StringHash, std::equal_to<>>;

class SkillController {
public:
    using AttributeList = std::vector<Structure::AttributeValue>;
    using AttributeMap = engine::Dictionary<AttributeType, float>;

    SkillController();
    virtual ~SkillController();
    SkillController(const SkillController&) = delete;
    SkillController& operator=(const SkillController&) = delete;

    // ---- skill registry and factory -----------------------------------------------------
    // Fills the registry, empties the trap list and resets the card weights.
    virtual void InitSkill();
    // A new skill object of the class the table of kinds (SkillKinds) names for the id; not
    // usable before its Init. None, with one error line, for an id without registered data.
    std::unique_ptr<BaseSkill> CreateSkill(int32_t id) const;
    // The class name CreateSkill picks for the id.
    static const char* SkillClassName(int32_t id);
    // Told the kind of every skill made (the automatic player's report of the kinds a battle
    // reached); unset: nobody listens.
    static inline std::function<void(const char* kind)> onSkillMade;
    // The battle's one entry of the skill, shared by every skill object of that id; none when
    // the id was never registered.
    std::shared_ptr<SkillData> GetSkillData(int32_t id) const;
    void AddTrap(TrapObject* trap);
    void RemoveTrap(TrapObject* trap);
    // Empties the stores and the registry and releases the traps still listed.
    void ExitGame();

    // ---- card choice ------------------------------------------------------------------------
    const engine::Dictionary<int32_t, ChooseItem>& GetChooseItems() const { return chooses; }
    // An offer of up to num cards, in slot order: variant B while the remote item
    // GetChooseABConfig is open, else variant A (which ignores isRefresh).
    std::vector<const QuickType::Choose*> GetChooseItems(int32_t num, bool isRefresh, bool isBoss);
    std::vector<const QuickType::Choose*> GetChooseItemsB(int32_t num, bool isRefresh, bool isBoss);
    std::vector<const QuickType::Choose*> GetChooseItemsA(int32_t num, bool isBoss);
    std::vector<const QuickType::Choose*> GetUpChoose(const std::vector<const QuickType::Choose*>& all);
    std::vector<const QuickType::Choose*> GetDownChoose(const std::vector<const QuickType::Choose*>& all);
    // One variant-A attempt: appends a pick, or nothing. Returns chooseItems.
    std::vector<const QuickType::Choose*>& RandomNotExist(std::vector<const QuickType::Choose*>& chooseItems,
                                                          const std::vector<const QuickType::Choose*>& all, bool isTop);
    bool IsTopLevelChoose(const QuickType::Choose& choose) const;
    // Learns a card: records it, raises its prop weight and applies its effects. An unknown id
    // changes nothing.
    void SelectChoose(int32_t id, engine::Vector3 pos = {});
    void ShowEffect(const QuickType::Choose& choose);
    // The cards learned at the start of a new battle.
    virtual void InitChoose();
    GameSkillData Record() const;
    void Recovery(const GameSkillData& data);

    // ---- attribute store and card effects -------------------------------------------------
    void AddAttribute(UnitType ut, MinionType mt, AttributeType at, float value);
    void AddAttribute(PropOtherType pot, AttributeType at, Structure::AttributeValue args);
    void AddAttribute(std::string_view func, Structure::AttributeValue args);
    void AddSpecialAttribute(std::string_view func, float value);
    // The stored map, or an empty one (not stored) when absent.
    const AttributeMap& GetAttribute(UnitType ut, MinionType mt) const;
    float GetAttribute(UnitType ut, MinionType mt, AttributeType at) const;
    const AttributeList& GetAttribute(PropOtherType pot, AttributeType at) const;
    const AttributeList& GetAttribute(std::string_view func) const;
    // The stored list under the name, or none.
    const AttributeList* FindAttribute(std::string_view func) const;
    float GetFuncAttr(std::string_view func) const;
    float GetSpecialAttribute(std::string_view func) const;
    bool CheckSpecialAttribute(std::string_view func) const;
    float GetWaveDelta(int32_t wave, AttributeType at) const;
    // A number that changes with every write to the attribute stores and differs between
    // controllers, so a reader may keep what it summed until the number moves.
    uint64_t AttributeRevision() const { return attributeRevision_; }
    void ParseChoose(const ChooseItem& choose, engine::Vector3 pos);
    void ParseFunc(const QuickType::Choose& choose, engine::Vector3 pos);
    void ParseSkill(const QuickType::Choose& choose);

    // Every effect name a card's Func may hold, in no particular order.
    static std::vector<std::string> CardEffectNames();
    // Folds a value list: the sum of its float values, its whole-number values, or the pairs.
    static float SumFloat(const AttributeList& values);
    static int32_t SumInt(const AttributeList& values);

    // ---- members --------------------------------------------------------------------------
    engine::Dictionary<int32_t, std::shared_ptr<SkillData>> skillDatas;
    std::vector<engine::Handle<TrapObject>> TrapList;

    engine::Dictionary<int32_t, ChooseItem> chooses;
    engine::Dictionary<int32_t, int32_t> ChooseLevel;
    engine::Dictionary<int32_t, int32_t> ChoosePropIdWeightDic;
    int32_t forceRandomUnputTimes = 0;

    engine::Dictionary<UnitType, engine::Dictionary<MinionType, AttributeMap>> attributes;
    engine::Dictionary<PropOtherType, engine::Dictionary<AttributeType, AttributeList>> propOthers;
    NameMap<float> FuncAttributes;
    NameMap<AttributeList> NormalAttributes;
    engine::Dictionary<int32_t, AttributeMap> WaveAttribute;
    NameMap<float> SpecialAttribute;

protected:
    void AttributesChanged();
    // Registers the skill at the level unless the registry holds its id already.
    void RegisterSkill(int32_t id, int32_t level);
    // The candidate filter shared by both offer variants; `wallRepair` receives the variant-B
    // wall-repair candidate.
    std::vector<const QuickType::Choose*> Candidates(bool isBoss, const QuickType::Choose** wallRepair);

private:
    uint64_t attributeRevision_;
};

// The trail battles' controller: after the base set-up, learns the cards kept for the trail run.
class SkillController_Trail : public SkillController {
public:
    void InitSkill() override;
};
