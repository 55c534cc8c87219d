/*
 * Turns a battle into one JSON text kept in the preferences, fetches it back, and gives remade
 * player skills their stored cooldown state. Write walks the root: Game covers the battle state,
 * Prop, Relic and Piece the board records, and Units the wave, each built from smaller builders
 * that return a JSON value. RecordGame stores that text under Key; GetRecord hands the stored text
 * to Read and deletes it when Read refuses. The keys written here are the ones Read looks up, so
 * both sides change together. RestorePlayerSkills works on states that have already been read,
 * after the battle's skill factory exists.
 */
#include "battle/GameRecovery.h"

#include <nlohmann/json.hpp>

#include "battle/board/GameData.h"
#include "battle/cards/SkillData.h"
#include "battle/rules/ZombieController.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/RollingwoodSkill.h"
#include "battle/units/ZombieObject.h"
#include "config/records/StageRecords.h"
#include "config/records/WaveRecords.h"
#include "core/GameLanuch.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace {

using Json = nlohmann::json;

// These names become the keys of the upgrade maps, and MinionTypeByName matches them letter for
// letter when reading. A type added here but not there makes Read refuse the whole snapshot with
// "no minion type".
const char* MinionTypeName(MinionType type) {
    switch (type) {
        case MinionType::None: return "None";
        case MinionType::DunBing: return "DunBing";
        case MinionType::JianBing: return "JianBing";
        case MinionType::GongJianBing: return "GongJianBing";
        case MinionType::FaShi: return "FaShi";
        case MinionType::FeiXing: return "FeiXing";
        case MinionType::King: return "King";
        case MinionType::Ballista: return "Ballista";
        case MinionType::Trebuchet: return "Trebuchet";
        case MinionType::Lightning: return "Lightning";
        case MinionType::BirdNest: return "BirdNest";
        case MinionType::Seesaw: return "Seesaw";
        case MinionType::Mirror: return "Mirror";
    }
    // Reached by a value outside the enumerators above; it then shares the key of
    // MinionType::None.
    return "None";
}

// Kinds other than Fire and Ice share the key "None"; Skill also writes the number under "type",
// so the exact kind stays in the text.
const char* PropertyName(SkillPropertyType type) {
    switch (type) {
        case SkillPropertyType::Fire: return "Fire";
        case SkillPropertyType::Ice: return "Ice";
        default: return "None";
    }
}

// Enums are stored as their numbers and read back by range, so renumbering an enumerator changes
// what already stored snapshots mean.
template <class E>
int32_t Num(E value) {
    return static_cast<int32_t>(value);
}

// A configuration row under the JSON keys of its sheet; none as null.
template <class R>
Json Row(const R* row) {
    // A missing row is written as null, which CheckRowKeys accepts when the text is read.
    if (!row) return nullptr;
    Json j = Json::object();
    // The field table drives the copy: each entry holds the JSON key, the kind, and a pointer to
    // member for that kind. The switch must pick the pointer that fits the kind, so an Int entry
    // is read through asInt.
    for (const QuickType::RecordField<R>& f : QuickType::FieldsOf<R>::value) {
        Json& v = j[std::string(f.key)];
        switch (f.kind) {
            case QuickType::FieldKind::Int: v = row->*f.asInt; break;
            case QuickType::FieldKind::Float: v = row->*f.asFloat; break;
            case QuickType::FieldKind::Text: {
                const QuickType::Text& t = row->*f.asText;
                // A text without a value becomes null and not "", which keeps an absent text apart
                // from an empty one.
                v = t.has_value() ? Json(t.str()) : Json(nullptr);
                break;
            }
            case QuickType::FieldKind::IntList: {
                const auto& list = row->*f.asIntList;
                v = list.has_value() ? Json(list.items()) : Json(nullptr);
                break;
            }
            case QuickType::FieldKind::TextList: {
                const auto& list = row->*f.asTextList;
                v = list.has_value() ? Json(list.items()) : Json(nullptr);
                break;
            }
        }
    }
    return j;
}

// JSON object keys are texts, so keyText turns each key into one: with IntKey the entry 7 to 3
// becomes "7": 3. Keys that give the same text overwrite each other, the last one staying.
template <class Map, class KeyText>
Json MapJson(const Map& map, KeyText&& keyText) {
    Json j = Json::object();
    for (const auto& [key, value] : map) j[keyText(key)] = value;
    return j;
}

std::string IntKey(int32_t key) { return std::to_string(key); }

// Follows endBuff by calling itself until a buff has none, so a chain of end buffs must not lead
// back to itself.
Json Buff(const BuffData& b) {
    return {{"id", b.id},         {"ratio", b.ratio},           {"time", b.time}, {"effect", b.effect},
            {"interval", b.interval}, {"stackCount", b.stackCount}, {"atk", b.atk},
            {"endBuff", b.endBuff ? Buff(*b.endBuff) : Json(nullptr)}};
}

Json Buffs(const engine::Dictionary<int32_t, BuffData>& buffs) {
    Json j = Json::object();
    for (const auto& [id, b] : buffs) j[IntKey(id)] = Buff(b);
    return j;
}

// The row's fields and the battle's own members share one flat object. Row is given
// QuickType::Skill explicitly because the field table is looked up by that type and not by
// SkillData.
Json Skill(const SkillData* data) {
    if (!data) return nullptr;
    Json j = Row<QuickType::Skill>(data);
    Json properties = Json::object();
    for (const auto& [type, p] : data->specialProperties)
        properties[PropertyName(type)] = {
            {"type", Num(p.type)}, {"prefab", p.prefab}, {"ratio", p.ratio}, {"propertyBuffs", Buffs(p.propertyBuffs)}};
    j["specialProperties"] = std::move(properties);
    j["gotLevels"] = data->gotLevels;
    // The trap is built the same way, its row first and then the learned levels on top.
    if (data->trapData) {
        Json trap = Row<QuickType::Trap>(data->trapData.get());
        trap["gotLevels"] = data->trapData->gotLevels;
        j["trapData"] = std::move(trap);
    } else {
        j["trapData"] = nullptr;
    }
    j["buffs"] = Buffs(data->buffs);
    j["selfBuffs"] = Buffs(data->selfBuffs);
    j["curseBuffs"] = Buffs(data->curseBuffs);
    j["killBuffs"] = Buffs(data->killBuffs);
    // The split skill is written as its bare row, without buffs or a further split.
    j["splitData"] = Row<QuickType::Skill>(data->splitData.get());
    return j;
}

// Of these members, reading takes skillId and the state that RestorePlayerSkills copies, and looks
// into "data" to check the prefab keys. OnSkillEnd, Cfg and audioSource have fixed empty values,
// and Cd, IsReady and IsFiring are results computed at the moment of writing.
Json PlayerSkillFields(BaseSkill& s) {
    return {{"data", Skill(s.data.get())},
            {"combo", s.combo},
            {"killCombo", s.killCombo},
            {"comboNum", s.comboNum},
            {"OnSkillEnd", Json::object()},
            {"originId", s.originId},
            {"skillId", s.skillId},
            {"campType", Num(s.campType)},
            {"unitType", Num(s.unitType)},
            {"minionType", Num(s.minionType)},
            {"anim", s.anim},
            {"TimeSkill", s.TimeSkill},
            {"roundAtkNum", s.roundAtkNum},
            {"MustRun", s.MustRun},
            {"cdAttack", s.cdAttack},
            {"round", s.round},
            {"roundLimit", s.roundLimit},
            {"roundInterval", s.roundInterval},
            {"counter", s.counter},
            {"rageNum", s.rageNum},
            {"Cfg", nullptr},
            {"CdTime", s.CdTime},
            {"cdDelta", s.cdDelta},
            {"audioSource", nullptr},
            {"loopAudio", s.loopAudio},
            {"mute", s.mute},
            {"Melee", s.Melee},
            {"Cd", s.Cd()},
            {"IsReady", s.IsReady()},
            {"IsFiring", s.IsFiring()}};
}

Json PlayerSkill(BaseSkill& s) {
    Json j = PlayerSkillFields(s);
    // Other skills leave both keys out; the reader keeps them as empty optionals, and the restored
    // skill then keeps its own values.
    if (const auto* logs = dynamic_cast<const RollingwoodSkill*>(&s)) {
        j["bulletScaleX"] = logs->bulletScaleX;
        j["bulletOffset"] = logs->bulletOffset;
    }
    return j;
}

// The parent is written as null, and f, g and h are not taken back: ReadCell starts from a fresh
// CellData.
Json Cell(const CellData& c) {
    return {{"x", c.x},           {"y", c.y},           {"cellType", Num(c.cellType)}, {"blockId", c.blockId},
            {"group", c.group},   {"propId", c.propId}, {"relicsId", c.relicsId},      {"unlockId", c.unlockId},
            {"noDrag", c.noDrag}, {"parent", nullptr},  {"f", c.f},                    {"g", c.g},
            {"h", c.h}};
}

Json Pos(const PutPos& p) {
    return {{"startX", p.startX}, {"startY", p.startY},   {"endX", p.endX},
            {"endY", p.endY},     {"centerX", p.centerX}, {"centerY", p.centerY}};
}

// Adds the members common to props, relics and cell pieces to the caller's object, beside its own
// ones, where ReadBase and NeedId look for them.
void Base(Json& j, const BaseObjectData& d) {
    j["id"] = d.id;
    j["x"] = d.x;
    j["y"] = d.y;
    j["width"] = d.width;
    j["height"] = d.height;
    j["shapeData"] = d.shapeData;
    j["ad"] = d.ad;
    j["originAd"] = d.originAd;
}

// The three rows are written in full, but reading finds them again by typeId and level. CD, Effect
// and Sell are computed here and not read back.
Json Prop(const PropData& p) {
    Json j = {{"typeId", p.typeId},
              {"level", p.level},
              {"minionNum", p.minionNum},
              {"eliteNum", p.eliteNum},
              {"targetId", p.targetId},
              {"cdDelta", p.cdDelta},
              {"atkAddition", p.atkAddition},
              {"prop", Row(p.prop)},
              {"monster", Row(p.monster)},
              {"propLevel", Row(p.propLevel)},
              {"pos", Pos(p.pos)}};
    Base(j, p);
    j["CD"] = p.CD();
    j["Effect"] = p.Effect();
    j["Sell"] = p.Sell();
    return j;
}

Json Relic(const RelicsData& r) {
    Json j = {{"typeId", r.typeId},       {"relics", Row(r.relics)},   {"status", Num(r.status)},
              {"workerNum", r.workerNum}, {"workTime", r.workTime},    {"pos", Pos(r.pos)}};
    Base(j, r);
    j["CD"] = r.CD();
    j["Speed"] = r.Speed();
    j["RemainTime"] = r.RemainTime();
    return j;
}

// A piece has no "pos" object; its centre lies directly on the record.
Json Piece(const CellUnlockData& c) {
    Json j = {{"typeId", c.typeId}, {"cellUnlock", Row(c.cellUnlock)}, {"centerX", c.centerX}, {"centerY", c.centerY}};
    Base(j, c);
    return j;
}

Json Attris(const Attributes& a) {
    return {{"expExtra", a.expExtra},       {"speed", a.speed},         {"critRatio", a.critRatio},
            {"crit", a.crit},               {"refreshGold", a.refreshGold}, {"winExtra", a.winExtra},
            {"propCdDelta", a.propCdDelta}, {"bossDamage", a.bossDamage}};
}

Json Game(GameData& g) {
    // The outer list runs over x and the inner one over y, the order in which ReadGrid checks each
    // cell's own coordinates.
    Json grid = Json::array();
    for (const auto& column : g.mMap) {
        Json cells = Json::array();
        for (const CellData& c : column) cells.push_back(Cell(c));
        grid.push_back(std::move(cells));
    }
    const auto typeKey = [](MinionType t) { return std::string(MinionTypeName(t)); };
    Json skills = Json::array();
    // Empty slots are left out. That shifts positions in the list, which does no harm because
    // restoring matches skills by skillId.
    for (auto& s : g.skills)
        if (s) skills.push_back(PlayerSkill(*s));
    // Reading takes the plain members such as mHp and mGold; the entries from Hp to KingHpMax at
    // the end are results of the accessors and are not read. Maps go through MapJson with a key
    // writer that fits their key type.
    return {{"mMap", std::move(grid)},
            {"roundIndex", g.roundIndex},
            {"rerollFreeCount", g.rerollFreeCount},
            {"allCardCount", g.allCardCount},
            {"GetRelicsCoinNum", g.GetRelicsCoinNum},
            {"VideoExchangeCoinCount", g.VideoExchangeCoinCount},
            {"VideoExchangeRerollCount", g.VideoExchangeRerollCount},
            {"InterstitialCount", g.InterstitialCount},
            {"mHp", g.mHp},
            {"failed", g.failed},
            {"mHpMax", g.mHpMax},
            {"cacheHp", g.cacheHp},
            {"shield", g.shield},
            {"stageLevel", g.stageLevel},
            {"mExp", g.mExp},
            {"mLevel", g.mLevel},
            {"mGold", g.mGold},
            {"KingStatus", Num(g.KingStatus)},
            {"summoned", g.summoned},
            {"mKingHp", g.mKingHp},
            {"_kingHpMax", g._kingHpMax},
            {"KingWaveAddHp", g.KingWaveAddHp},
            {"Resurrection", g.Resurrection},
            {"KingSummonPoint", g.KingSummonPoint},
            {"KingRagePoint", g.KingRagePoint},
            {"refreshNum", g.refreshNum},
            {"ChooseNum", g.ChooseNum},
            {"RebornNum", g.RebornNum},
            {"buyCellNum", g.buyCellNum},
            {"propIndex", g.propIndex},
            {"propAttris", Attris(g.propAttris)},
            {"talentAtk", g.talentAtk},
            {"talentMinionHp", g.talentMinionHp},
            {"workerNum", g.workerNum},
            {"stageRewardPropCount", MapJson(g.stageRewardPropCount, IntKey)},
            {"propUpgradeAtk", MapJson(g.propUpgradeAtk, typeKey)},
            {"propUpgradeHp", MapJson(g.propUpgradeHp, typeKey)},
            {"propUpgradeAtkDelta", MapJson(g.propUpgradeAtkDelta, typeKey)},
            {"propUpgradeHpDelta", MapJson(g.propUpgradeHpDelta, typeKey)},
            {"propUpgradeChooseIds", g.propUpgradeChooseIds},
            {"AdPropCount", MapJson(g.AdPropCount, IntKey)},
            {"freeCells", g.freeCells},
            {"adCells", g.adCells},
            {"costHp", g.costHp},
            {"skills", std::move(skills)},
            {"WaveKillBoss", g.WaveKillBoss},
            {"Hp", g.Hp()},
            {"HpMax", g.HpMax()},
            {"HpRate", g.HpRate()},
            {"Exp", g.Exp()},
            {"Level", g.Level()},
            {"Gold", g.Gold()},
            {"KingHp", g.KingHp()},
            {"KingHpMax", g.KingHpMax()}};
}

// Accepts null: the result is then wave 1 with empty lists and false flags, which ReadUnits
// accepts since its lowest wave is 1.
Json Units(IUnitQueries* units) {
    Json j = {{"zombies", Json::object()}, {"curWave", units ? units->curWave() : 1},
              {"exchanges", Json::object()}, {"waveTime", 0}, {"rewards", Json::object()},
              {"summoned", Json::array()}, {"IsLastWave", units && units->IsLastWave()},
              {"isWin", units && units->Won()}};
    // Exchanges, wave time, living units and summoned rows belong to ZombieController. Another
    // implementation of the interface contributes its wave, its flags and its rewards.
    auto* controller = dynamic_cast<ZombieController*>(units);
    if (!controller) {
        if (units)
            for (const auto& [id, amount] : units->Rewards()) j["rewards"][IntKey(id)] = amount;
        return j;
    }
    // Between waves there is no unit; a unit that happens to live is written by its ids alone.
    for (const auto& [id, handle] : controller->zombies)
        if (ZombieObject* unit = handle.Get())
            j["zombies"][IntKey(id)] = {{"id", id},
                                        {"configId", unit->GetMonster() ? unit->GetMonster()->Id.str() : std::string()}};
    // These replace the empty defaults set at the top of the method.
    j["exchanges"] = MapJson(controller->exchanges, IntKey);
    j["rewards"] = MapJson(controller->rewards, IntKey);
    j["waveTime"] = controller->waveTime;
    for (const QuickType::Lm1* row : controller->summoned) j["summoned"].push_back(Row(row));
    return j;
}

}  // namespace

bool GameRecovery::Open() { return GameLanuch::battleRecordABConfig.Open; }

// Parts the root lacks are written as empty, except the battle state, which becomes null. Read
// needs an object there and refuses such a text, which is why RecordGame stops when gameData is
// missing.
std::string GameRecovery::Write(const BattleRoot& root) {
    Json doc = Json::object();
    doc["gameData"] = root.gameData ? Game(*root.gameData) : Json(nullptr);
    Json board = {{"propDatas", Json::array()}, {"relicsDatas", Json::array()}, {"cellUnlockDatas", Json::array()}};
    // Without a board controller (tools, benchmarks) the battle state's registries, which
    // mirror the controller's, give the records.
    GameControlData records;
    if (root.boardController) {
        records = root.boardController->Record();
    } else if (root.gameData) {
        // The braces fill GameControlData by position, so the order props, relics, cell pieces
        // must follow its members.
        records = {root.gameData->mProps, root.gameData->mRelics, root.gameData->mUnlocks};
    }
    for (const auto& p : records.propDatas) board["propDatas"].push_back(Prop(*p));
    for (const auto& r : records.relicsDatas) board["relicsDatas"].push_back(Relic(*r));
    for (const auto& c : records.cellUnlockDatas) board["cellUnlockDatas"].push_back(Piece(*c));
    doc["gameControllerData"] = std::move(board);
    Json chooses = Json::object();
    if (root.skillController)
        for (const auto& [id, count] : root.skillController->Record().chooses) chooses[IntKey(id)] = count;
    doc["skillControllerData"] = {{"chooses", std::move(chooses)}};
    doc["skillController"] = Json::object();
    doc["zombieController"] = Units(root.zombieController);
    std::string text;
    engine::AppendJsonText(text, doc);
    return text;
}

void GameRecovery::RecordGame() {
    const BattleRoot& root = BattleRoot::Current();
    // The level must be strictly above the limit; a player exactly at it gets no snapshot. The
    // switch is tested first, so nothing else is asked while it is closed.
    if (!Open() || root.Player().level() <= Constants::BattleRecoveryUnlockLevel || !root.gameData) return;
    // The text is complete before the preferences are touched, so an exception while building it
    // leaves the earlier snapshot in place.
    const std::string text = Write(root);
    engine::PlayerPrefs::SetString(Key, text);
    engine::PlayerPrefs::Save();
}

std::shared_ptr<GameRecoveryData> GameRecovery::GetRecord(IBattlePlayer* player) {
    if (!Open() || !engine::PlayerPrefs::HasKey(Key)) return nullptr;
    const std::string text = engine::PlayerPrefs::GetString(Key);
    // An empty text counts as nothing stored: no error is logged and the key stays.
    if (text.empty()) return nullptr;
    std::string error;
    std::shared_ptr<GameRecoveryData> data = Read(text, &error, player);
    if (data) return data;
    // Deleting the refused text keeps the next call from parsing and logging it again; it ends at
    // HasKey instead.
    engine::Log::Error("battle snapshot refused and deleted: " + error);
    engine::PlayerPrefs::DeleteKey(Key);
    engine::PlayerPrefs::Save();
    return nullptr;
}

// Runs the full read and throws the result away, so it costs as much as GetRecord and has the same
// side effect on a bad text.
bool GameRecovery::CheckRecord(IBattlePlayer* player) { return GetRecord(player) != nullptr; }

void GameRecovery::Delete() {
    // With the switch closed a stored snapshot stays, and it is found again once the switch opens.
    if (!Open()) return;
    engine::PlayerPrefs::DeleteKey(Key);
    engine::PlayerPrefs::Save();
}

void GameRecovery::RestorePlayerSkills(GameData& game, const std::vector<PlayerSkillState>& states) {
    // The skills must be made first, since the states hold no skill objects, just values to lay
    // over them.
    game.MakePlayerSkills();
    for (auto& skill : game.skills) {
        for (const PlayerSkillState& s : states) {
            // Matching by id makes the order of both lists irrelevant. A skill without a written
            // state keeps its newly made values, and a state without a skill is ignored.
            if (!skill || s.skillId != skill->skillId) continue;
            skill->CdTime = s.CdTime;
            skill->cdDelta = s.cdDelta;
            skill->round = s.round;
            skill->roundLimit = s.roundLimit;
            skill->roundAtkNum = s.roundAtkNum;
            skill->comboNum = s.comboNum;
            skill->rageNum = s.rageNum;
            skill->combo = s.combo;
            skill->killCombo = s.killCombo;
            skill->MustRun = s.MustRun;
            skill->TimeSkill = s.TimeSkill;
            skill->cdAttack = s.cdAttack;
            skill->roundInterval = s.roundInterval;
            skill->counter = s.counter;
            if (auto* logs = dynamic_cast<RollingwoodSkill*>(skill.get())) {
                // An empty optional means the key was not in the text, so the value of the new
                // skill stays.
                if (s.bulletScaleX) logs->bulletScaleX = *s.bulletScaleX;
                if (s.bulletOffset) logs->bulletOffset = *s.bulletOffset;
            }
            // The first state with the id wins; a later one with the same id is not looked at.
            break;
        }
    }
}
