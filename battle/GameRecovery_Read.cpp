// Reading a snapshot text back, every member checked before the battle sees it (the rules are
// in GameRecovery.h). A check that fails throws a Fault, caught in Read alone.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "battle/GameRecovery.h"
#include "battle/board/GameData.h"
#include "battle/rules/ZombieController.h"
#include "config/ConfigManager.h"
#include "engine/JsonLimits.h"

namespace {

using Json = nlohmann::json;

// Carries the reason for a refusal. It does not derive from std::exception, so a handler for that
// type would not catch it; Read has a handler of its own for it.
struct Fault {
    std::string what;
};

// Joins path and reason, for example "gameData.mHp: out of range". Being noreturn, it lets callers
// go on after a failed check without a return of their own.
[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw Fault{where + ": " + what}; }

// A card learned more often than this is no battle the game played (and replaying it would hang).
constexpr int32_t kMaxCardCount = 1000;
// Held in 64 bits so that limits are compared before a value is narrowed to int32_t.
constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();

// The members of one JSON object, read by name; an absent member keeps the value it has.
class Obj {
public:
    // Keeps a reference to the JSON value, so the document must outlive the object. The path in
    // where_ grows with each level and ends up in the refusal text. Constructing an Obj is itself
    // the check that the value is an object.
    Obj(const Json& j, std::string where) : j_(j), where_(std::move(where)) {
        if (!j.is_object()) Fail(where_, "not an object");
    }

    // Null means the key is absent. A key written as null is found, and the typed readers below
    // then refuse it, so "mHp": null fails while a text without mHp passes.
    const Json* Find(const char* key) const {
        auto it = j_.find(key);
        return it == j_.end() ? nullptr : &*it;
    }
    const Json& Need(const char* key) const {
        const Json* v = Find(key);
        if (!v) Fail(At(key), "missing");
        return *v;
    }
    std::string At(const char* key) const { return where_ + "." + key; }

    // The range is inclusive and applies to the written value; a default kept because the key is
    // absent is not tested. Callers for whom absence is an error must look for it themselves, as
    // NeedId does.
    void Int(const char* key, int32_t& out, int64_t lo = 0, int64_t hi = kIntMax) const {
        if (const Json* v = Find(key)) out = ToInt(*v, At(key), lo, hi);
    }
    // The upper limit is that of a float, and without a given lo negative values pass.
    void Float(const char* key, float& out, float lo = -std::numeric_limits<float>::max()) const {
        if (const Json* v = Find(key)) out = ToFloat(*v, At(key), lo);
    }
    // The numbers 0 and 1 are refused; just a JSON true or false is accepted.
    void Bool(const char* key, bool& out) const {
        if (const Json* v = Find(key)) {
            if (!v->is_boolean()) Fail(At(key), "not true or false");
            out = v->get<bool>();
        }
    }
    // Reads through a copy of the present number, so an absent key leaves the enum as it was. The
    // limits are inclusive and describe one unbroken range; a new enumerator past hi needs the
    // callers' limit raised.
    template <class E>
    void Enum(const char* key, E& out, int32_t lo, int32_t hi) const {
        int32_t n = static_cast<int32_t>(out);
        Int(key, n, lo, hi);
        out = static_cast<E>(n);
    }
    // A written list replaces the old content as a whole, while an absent one keeps it, such as
    // the shape a record got from its Init.
    void Ints(const char* key, std::vector<int32_t>& out, int64_t lo = 0, int64_t hi = kIntMax) const {
        const Json* v = Find(key);
        if (!v) return;
        if (!v->is_array()) Fail(At(key), "not a list");
        out.clear();
        for (const Json& item : *v) out.push_back(ToInt(item, At(key), lo, hi));
    }
    // A map whose keys are decimal texts.
    template <class Map>
    void IntMap(const char* key, Map& out, int64_t keyLo, int64_t valueLo, int64_t valueHi = kIntMax) const {
        const Json* v = Find(key);
        if (!v) return;
        // Made for the object check and for the path used in the messages below.
        Obj map(*v, At(key));
        out.clear();
        // Different texts can name the same number: "07" and "7" both give 7. The entries come in
        // sorted key order, so "7" is the later one and its value stays.
        for (auto it = v->begin(); it != v->end(); ++it)
            out.insert_or_assign(ToKey(it.key(), map.where_, keyLo), ToInt(it.value(), map.where_ + "." + it.key(), valueLo, valueHi));
    }

    static int32_t ToInt(const Json& v, const std::string& where, int64_t lo, int64_t hi) {
        // A number written with a fraction is refused even when the fraction is zero, so 3 passes
        // and 3.0 does not.
        if (!v.is_number_integer()) Fail(where, "not a whole number");
        // Must come before the signed conversion: 18446744073709551615 would turn into -1 there
        // and pass wherever negative values are allowed.
        if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(kIntMax)) Fail(where, "out of range");
        const int64_t n = v.get<int64_t>();
        if (n < lo || n > hi) Fail(where, "out of range");
        return static_cast<int32_t>(n);
    }
    static float ToFloat(const Json& v, const std::string& where, float lo) {
        if (!v.is_number()) Fail(where, "not a number");
        // The limits are tested in double, since a number such as 1e39 does not fit a float and
        // must be refused before the cast.
        const double d = v.get<double>();
        if (!std::isfinite(d) || d > std::numeric_limits<float>::max() || d < lo) Fail(where, "out of range");
        return static_cast<float>(d);
    }
    // The whole text has to be the number: "12a" stops early and fails on end, an empty text fails
    // on ec, and so does a number too large for 64 bits. A leading plus or blank is not accepted
    // either.
    static int32_t ToKey(const std::string& text, const std::string& where, int64_t lo) {
        int64_t n = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
        if (ec != std::errc() || end != text.data() + text.size() || n < lo || n > kIntMax) Fail(where, "bad key " + text);
        return static_cast<int32_t>(n);
    }

    const std::string& where() const { return where_; }

private:
    const Json& j_;
    std::string where_;
};

// The counterpart of MinionTypeName, with exact spelling and case. An unknown name gives false and
// leaves out untouched.
bool MinionTypeByName(const std::string& name, MinionType& out) {
    static const std::pair<const char*, MinionType> kNames[] = {
        {"None", MinionType::None},         {"DunBing", MinionType::DunBing},     {"JianBing", MinionType::JianBing},
        {"GongJianBing", MinionType::GongJianBing}, {"FaShi", MinionType::FaShi}, {"FeiXing", MinionType::FeiXing},
        {"King", MinionType::King},         {"Ballista", MinionType::Ballista},   {"Trebuchet", MinionType::Trebuchet},
        {"Lightning", MinionType::Lightning}, {"BirdNest", MinionType::BirdNest}, {"Seesaw", MinionType::Seesaw},
        {"Mirror", MinionType::Mirror}};
    for (const auto& [n, t] : kNames)
        if (name == n) {
            out = t;
            return true;
        }
    return false;
}

// The same replace-or-keep rule as IntMap, with minion names as keys. An unknown name refuses the
// snapshot instead of being skipped.
template <class V>
void MinionMap(const Obj& o, const char* key, engine::Dictionary<MinionType, V>& out) {
    const Json* v = o.Find(key);
    if (!v) return;
    Obj map(*v, o.At(key));
    out.clear();
    for (auto it = v->begin(); it != v->end(); ++it) {
        MinionType type{};
        if (!MinionTypeByName(it.key(), type)) Fail(map.where(), "no minion type " + it.key());
        const std::string where = map.where() + "." + it.key();
        // Float maps accept negative values; whole-number maps start at 0.
        if constexpr (std::is_same_v<V, float>) {
            out.insert_or_assign(type, Obj::ToFloat(it.value(), where, -std::numeric_limits<float>::max()));
        } else {
            out.insert_or_assign(type, Obj::ToInt(it.value(), where, 0, kIntMax));
        }
    }
}

// An asset key stays inside the asset root: relative, and no ".." step.
bool InsideAssetRoot(const std::string& key) {
    // An empty key names no asset and passes.
    if (key.empty()) return true;
    // Refuses a leading slash of either kind, and an embedded zero character, at which a C file
    // function would end the name early.
    if (key.front() == '/' || key.front() == '\\' || key.find('\0') != std::string::npos) return false;
    std::size_t start = 0;
    // Walks the key piece by piece between slashes of either kind. "a/../b" gives "a", then "..",
    // and fails there, while "a..b/c" passes because no whole piece equals "..". The <= gives a
    // key ending in a slash one last empty piece.
    while (start <= key.size()) {
        const std::size_t end = key.find_first_of("/\\", start);
        const std::size_t stop = end == std::string::npos ? key.size() : end;
        if (key.compare(start, stop - start, "..") == 0 && stop - start == 2) return false;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return true;
}

// The written configuration row is not used, but its texts (template and picture keys) are
// checked like every other key of the text.
void CheckRowKeys(const Obj& o, const char* key) {
    const Json* row = o.Find(key);
    // An absent row and a row written as null both pass, since the record takes its row from the
    // configuration.
    if (!row || row->is_null()) return;
    Obj r(*row, o.At(key));
    for (auto it = row->begin(); it != row->end(); ++it) {
        // Applies to every text of the row, not just those that hold asset keys, so a plain label
        // starting with a slash would also refuse the snapshot. Values that are not texts pass.
        const auto check = [&](const Json& v) {
            if (v.is_string() && !InsideAssetRoot(v.get_ref<const std::string&>()))
                Fail(r.where() + "." + it.key(), "an asset key outside the asset root");
        };
        if (it.value().is_array()) {
            for (const Json& item : it.value()) check(item);
        } else {
            check(it.value());
        }
    }
}

void ReadCell(const Json& j, const std::string& where, int32_t x, int32_t y, CellData& cell) {
    Obj o(j, where);
    // The expected place is the default, so a cell without x and y is accepted. A written one must
    // agree: a cell saying x 3, y 5 in slot [3][4] is refused.
    int32_t cx = x, cy = y;
    o.Int("x", cx, 0, Constants::CELL_NUM_X - 1);
    o.Int("y", cy, 0, Constants::CELL_NUM_Y - 1);
    if (cx != x || cy != y) Fail(where, "a cell out of its place");
    // Starts from a new cell, so members missing from the text get the constructor's values and
    // not what Init put in the grid.
    cell = CellData(x, y);
    o.Enum("cellType", cell.cellType, 0, 2);
    o.Int("blockId", cell.blockId);
    o.Int("group", cell.group);
    o.Int("propId", cell.propId);
    o.Int("relicsId", cell.relicsId);
    o.Int("unlockId", cell.unlockId);
    o.Bool("noDrag", cell.noDrag);
}

// The grid is required, unlike most members. Both sizes are checked before indexing, because
// g.mMap is addressed with the same x and y.
void ReadGrid(const Obj& game, GameData& g) {
    const Json& grid = game.Need("mMap");
    const std::string where = game.At("mMap");
    if (!grid.is_array() || grid.size() != static_cast<std::size_t>(Constants::CELL_NUM_X))
        Fail(where, "not " + std::to_string(Constants::CELL_NUM_X) + " columns");
    for (int32_t x = 0; x < Constants::CELL_NUM_X; ++x) {
        const Json& column = grid[static_cast<std::size_t>(x)];
        if (!column.is_array() || column.size() != static_cast<std::size_t>(Constants::CELL_NUM_Y))
            Fail(where, "column " + std::to_string(x) + " is not " + std::to_string(Constants::CELL_NUM_Y) + " cells");
        for (int32_t y = 0; y < Constants::CELL_NUM_Y; ++y)
            ReadCell(column[static_cast<std::size_t>(y)], where + "[" + std::to_string(x) + "][" + std::to_string(y) + "]",
                     x, y, g.mMap[x][y]);
    }
}

// Collects plain states instead of filling the battle's skills, since making those takes the skill
// factory. RestorePlayerSkills joins the two later. An absent list leaves out empty.
void ReadPlayerSkills(const Obj& game, std::vector<PlayerSkillState>& out) {
    const Json* list = game.Find("skills");
    if (!list) return;
    if (!list->is_array()) Fail(game.At("skills"), "not a list");
    for (std::size_t i = 0; i < list->size(); ++i) {
        Obj o((*list)[i], game.At("skills") + "[" + std::to_string(i) + "]");
        PlayerSkillState s;
        o.Int("skillId", s.skillId, 1);
        // An id above 0 is not enough; it must be one of the player's skill ids.
        if (std::find(Constants::PlayerSkillIds.begin(), Constants::PlayerSkillIds.end(), s.skillId) ==
            Constants::PlayerSkillIds.end())
            Fail(o.where(), "no player skill " + std::to_string(s.skillId));
        o.Float("CdTime", s.CdTime, 0);
        // May be negative, unlike CdTime above, and so may cdAttack and roundInterval below.
        o.Float("cdDelta", s.cdDelta);
        o.Int("round", s.round);
        o.Int("roundLimit", s.roundLimit);
        o.Int("roundAtkNum", s.roundAtkNum);
        o.Int("comboNum", s.comboNum);
        o.Int("rageNum", s.rageNum);
        o.Bool("combo", s.combo);
        o.Bool("killCombo", s.killCombo);
        o.Bool("MustRun", s.MustRun);
        o.Bool("TimeSkill", s.TimeSkill);
        o.Float("cdAttack", s.cdAttack);
        o.Float("roundInterval", s.roundInterval);
        o.Int("counter", s.counter);
        // The optional is filled just when the key is present, so a written 0 is restored as 0 and
        // a missing key leaves the skill's own value.
        for (auto [key, slot] :
             {std::pair{"bulletScaleX", &s.bulletScaleX}, std::pair{"bulletOffset", &s.bulletOffset}})
            if (o.Find(key)) {
                float v = 0;
                o.Float(key, v);
                *slot = v;
            }
        // The skill's data is not restored; it is opened to check the prefab key of each special
        // property. A null, as the writer gives for a skill without data, is accepted.
        if (const Json* data = o.Find("data"); data && data->is_object()) {
            Obj d(*data, o.At("data"));
            if (const Json* props = d.Find("specialProperties"); props && props->is_object())
                for (const Json& p : *props)
                    if (p.is_object())
                        if (const Json* prefab = Obj(p, d.At("specialProperties")).Find("prefab");
                            prefab && prefab->is_string() && !InsideAssetRoot(prefab->get_ref<const std::string&>()))
                            Fail(d.At("specialProperties"), "an asset key outside the asset root");
        }
        out.push_back(s);
    }
}

// The skill states leave through the last parameter because they cannot go into the battle state
// yet. Without a configuration the stage and layout checks are skipped and the other checks still
// run.
std::shared_ptr<GameData> ReadGame(const Json& j, const ConfigManager* config, std::vector<PlayerSkillState>& skills) {
    Obj o(j, "gameData");
    auto g = std::make_shared<GameData>();
    // Gives every member its starting value first, which is what an absent key then keeps.
    g->Init();
    ReadGrid(o, *g);
    o.Int("stageLevel", g->stageLevel, 1);
    o.Int("roundIndex", g->roundIndex, 0);
    if (config) {
        // Looked up after stageLevel has been read, and ReadUnits relies on the same level later.
        const QuickType::StageProperty* stage = config->GetStageProperty(g->stageLevel, EBattleType::Normal);
        if (!stage) Fail(o.At("stageLevel"), "no stage " + std::to_string(g->stageLevel));
        // roundIndex selects a layout of the stage, so with three layouts 0 to 2 pass and 3 is
        // refused.
        if (g->roundIndex >= static_cast<int32_t>(stage->BlockDataTemplate.size()))
            Fail(o.At("roundIndex"), "no layout " + std::to_string(g->roundIndex));
    }
    o.Int("rerollFreeCount", g->rerollFreeCount);
    o.Int("allCardCount", g->allCardCount);
    o.Int("GetRelicsCoinNum", g->GetRelicsCoinNum);
    o.Int("VideoExchangeCoinCount", g->VideoExchangeCoinCount);
    o.Int("VideoExchangeRerollCount", g->VideoExchangeRerollCount);
    o.Int("InterstitialCount", g->InterstitialCount);
    o.Int("mHp", g->mHp);
    o.Bool("failed", g->failed);
    // The maximum has to be at least 1, while mHp may be 0.
    o.Int("mHpMax", g->mHpMax, 1);
    o.Int("cacheHp", g->cacheHp);
    o.Int("shield", g->shield);
    o.Int("mExp", g->mExp);
    o.Int("mLevel", g->mLevel, 1);
    o.Int("mGold", g->mGold);
    o.Enum("KingStatus", g->KingStatus, 0, 3);
    o.Bool("summoned", g->summoned);
    o.Int("mKingHp", g->mKingHp);
    o.Int("_kingHpMax", g->_kingHpMax);
    o.Int("KingWaveAddHp", g->KingWaveAddHp);
    o.Bool("Resurrection", g->Resurrection);
    o.Int("KingSummonPoint", g->KingSummonPoint);
    o.Int("KingRagePoint", g->KingRagePoint);
    o.Int("refreshNum", g->refreshNum);
    o.Int("ChooseNum", g->ChooseNum);
    o.Int("RebornNum", g->RebornNum);
    o.Int("buyCellNum", g->buyCellNum);
    // A lower bound for the next id; Read raises it when a restored prop or relic has an equal or
    // larger one.
    o.Int("propIndex", g->propIndex, 1);
    if (const Json* a = o.Find("propAttris")) {
        Obj attris(*a, o.At("propAttris"));
        Attributes& p = g->propAttris;
        // The attributes may be negative, so no lower limit is given.
        attris.Float("expExtra", p.expExtra);
        attris.Float("speed", p.speed);
        attris.Float("critRatio", p.critRatio);
        attris.Float("crit", p.crit);
        attris.Float("refreshGold", p.refreshGold);
        attris.Float("winExtra", p.winExtra);
        attris.Float("propCdDelta", p.propCdDelta);
        attris.Float("bossDamage", p.bossDamage);
    }
    o.Float("talentAtk", g->talentAtk);
    o.Float("talentMinionHp", g->talentMinionHp);
    o.Int("workerNum", g->workerNum);
    // The two zeros are the lowest key and the lowest value.
    o.IntMap("stageRewardPropCount", g->stageRewardPropCount, 0, 0);
    MinionMap(o, "propUpgradeAtk", g->propUpgradeAtk);
    MinionMap(o, "propUpgradeHp", g->propUpgradeHp);
    MinionMap(o, "propUpgradeAtkDelta", g->propUpgradeAtkDelta);
    MinionMap(o, "propUpgradeHpDelta", g->propUpgradeHpDelta);
    // These ids start at 1, while the cell lists below also accept 0.
    o.Ints("propUpgradeChooseIds", g->propUpgradeChooseIds, 1);
    o.IntMap("AdPropCount", g->AdPropCount, 0, 0);
    o.Ints("freeCells", g->freeCells);
    o.Ints("adCells", g->adCells);
    o.Int("costHp", g->costHp);
    o.Bool("WaveKillBoss", g->WaveKillBoss);
    ReadPlayerSkills(o, skills);
    return g;
}

void ReadPos(const Obj& o, PutPos& pos, bool onBoard) {
    const Json* v = o.Find("pos");
    if (!v) return;
    Obj p(*v, o.At("pos"));
    // A record on the board needs a footprint within the grid, so negative values fail at once; a
    // free one may carry any whole numbers.
    const int64_t lo = onBoard ? 0 : std::numeric_limits<int32_t>::min();
    p.Int("startX", pos.startX, lo);
    p.Int("startY", pos.startY, lo);
    p.Int("endX", pos.endX, lo);
    p.Int("endY", pos.endY, lo);
    p.Float("centerX", pos.centerX);
    p.Float("centerY", pos.centerY);
    // Both corners belong to the footprint and must lie in the grid, with start not past end;
    // equal values describe a single row or column.
    if (onBoard && (!GameData::InGrid(pos.startX, pos.startY) || !GameData::InGrid(pos.endX, pos.endY) ||
                    pos.startX > pos.endX || pos.startY > pos.endY))
        Fail(p.where(), "a footprint outside the grid");
}

// The common part, after the kind's Init gave it the row's shape.
void ReadBase(const Obj& o, BaseObjectData& d) {
    // Positions are read without a lower limit because a free record need not lie on the grid; the
    // grid test comes further down.
    o.Int("x", d.x, std::numeric_limits<int32_t>::min());
    o.Int("y", d.y, std::numeric_limits<int32_t>::min());
    o.Int("width", d.width, 1, Constants::CELL_NUM_X);
    o.Int("height", d.height, 1, Constants::CELL_NUM_Y);
    // Each entry is 0 or 1, one for each cell of the width × height box.
    o.Ints("shapeData", d.shapeData, 0, 1);
    o.Bool("ad", d.ad);
    o.Bool("originAd", d.originAd);
    // Checked after all three are read, since each may come from the text or from Init: width 3
    // and height 2 need six entries, and a changed width without a matching shape fails.
    if (d.shapeData.size() != static_cast<std::size_t>(d.width) * static_cast<std::size_t>(d.height))
        Fail(o.At("shapeData"), "not width × height long");
    // A free record has no place on the board, so its position is not tested.
    if (d.IsFree()) return;
    // Tests the first and the last cell of the box. On 8 columns a width of 3 at x 6 ends at 8,
    // past the last column 7, and is refused. The first test runs before the sums, so a huge x
    // fails before anything is added to it.
    if (!GameData::InGrid(d.x, d.y) || !GameData::InGrid(d.x + d.width - 1, d.y + d.height - 1))
        Fail(o.where(), "a shape outside the grid");
}

// Obj::Int leaves an absent member alone, so the 0 set here survives and is reported as missing. A
// written 0 already fails on its range.
int32_t NeedId(const Obj& o) {
    int32_t id = 0;
    o.Int("id", id, 1);
    if (id <= 0) Fail(o.At("id"), "missing");
    return id;
}

int32_t NeedTypeId(const Obj& o) {
    int32_t typeId = 0;
    o.Int("typeId", typeId, 1);
    if (typeId <= 0) Fail(o.At("typeId"), "missing");
    return typeId;
}

// The type and level are matched with configuration rows before Init receives them. Init then
// fills the record, and the later reads lay the written state over it, so this order must stay.
std::shared_ptr<PropData> ReadProp(const Obj& o, const ConfigManager& config) {
    const int32_t id = NeedId(o);
    const int32_t typeId = NeedTypeId(o);
    int32_t level = 1;
    o.Int("level", level, 1);
    if (!config.GetProp(typeId)) Fail(o.At("typeId"), "no prop " + std::to_string(typeId));
    if (!config.GetPropLevel(typeId, level)) Fail(o.At("level"), "no level " + std::to_string(level));
    // Read ahead of ReadBase because Init takes it as an argument.
    bool ad = false;
    o.Bool("ad", ad);
    auto p = std::make_shared<PropData>();
    p->Init(id, typeId, level, ad);
    ReadBase(o, *p);
    // Comes after ReadBase, since whether the record is free depends on members read there.
    ReadPos(o, p->pos, !p->IsFree());
    o.Int("minionNum", p->minionNum);
    o.Int("eliteNum", p->eliteNum);
    o.Int("targetId", p->targetId);
    o.Float("cdDelta", p->cdDelta);
    o.Float("atkAddition", p->atkAddition);
    for (const char* row : {"prop", "monster", "propLevel"}) CheckRowKeys(o, row);
    return p;
}

// Takes the same path as ReadProp: ids, configuration row, Init, common part, footprint, then the
// relic's own state.
std::shared_ptr<RelicsData> ReadRelic(const Obj& o, const ConfigManager& config) {
    const int32_t id = NeedId(o);
    const int32_t typeId = NeedTypeId(o);
    if (!config.GetRelics(typeId)) Fail(o.At("typeId"), "no relic " + std::to_string(typeId));
    auto r = std::make_shared<RelicsData>();
    r->Init(id, typeId);
    ReadBase(o, *r);
    ReadPos(o, r->pos, !r->IsFree());
    o.Enum("status", r->status, 0, 3);
    o.Int("workerNum", r->workerNum);
    o.Float("workTime", r->workTime, 0);
    CheckRowKeys(o, "relics");
    return r;
}

std::shared_ptr<CellUnlockData> ReadPiece(const Obj& o, const ConfigManager& config) {
    auto c = std::make_shared<CellUnlockData>();
    // Id and type are set on the record first because this Init takes no arguments.
    c->id = NeedId(o);
    c->typeId = NeedTypeId(o);
    if (!config.GetCellUnlock(c->typeId)) Fail(o.At("typeId"), "no cell piece " + std::to_string(c->typeId));
    c->Init();
    ReadBase(o, *c);
    o.Float("centerX", c->centerX);
    o.Float("centerY", c->centerY);
    CheckRowKeys(o, "cellUnlock");
    return c;
}

// Turns each list entry into a record through readOne and collects the ids in a set the caller
// owns. Passing one set to two calls makes ids unique across both lists. An absent list leaves the
// records empty.
template <class Record, class ReadOne>
void ReadList(const Obj& board, const char* key, std::vector<std::shared_ptr<Record>>& out, std::set<int32_t>& ids,
              ReadOne&& readOne) {
    const Json* list = board.Find(key);
    if (!list) return;
    if (!list->is_array()) Fail(board.At(key), "not a list");
    for (std::size_t i = 0; i < list->size(); ++i) {
        Obj o((*list)[i], board.At(key) + "[" + std::to_string(i) + "]");
        std::shared_ptr<Record> record = readOne(o);
        // The set's insert reports false for an id it already holds, which refuses the snapshot.
        if (!ids.insert(record->id).second) Fail(o.At("id"), "id " + std::to_string(record->id) + " twice");
        out.push_back(std::move(record));
    }
}

std::shared_ptr<ZombieController> ReadUnits(const Json& j, const ConfigManager* config, int32_t stageLevel) {
    Obj o(j, "zombieController");
    auto units = std::make_shared<ZombieController>();
    // Stays the limit when there is no configuration or the stage has no wave rows, so any wave
    // from 1 up passes then.
    int32_t maxWave = static_cast<int32_t>(kIntMax);
    if (config)
        if (const QuickType::StageProperty* stage = config->GetStageProperty(stageLevel, EBattleType::Normal))
            if (const auto* rows = config->GetZombiesTemplate(stage->Template.str()); rows && !rows->empty()) {
                // The limit is the highest wave among the stage's rows: waves 1, 1, 2 and 3 give
                // 3, and a curWave of 4 is refused.
                maxWave = 0;
                for (const QuickType::Lm1& row : *rows) maxWave = std::max(maxWave, row.Wave);
            }
    // The inner maximum keeps wave 1 valid even if no row has a wave above 0.
    o.Int("curWave", units->wave_, 1, std::max(1, maxWave));
    o.IntMap("exchanges", units->exchanges, 0, 0);
    o.IntMap("rewards", units->rewards, 0, 0);
    o.Float("waveTime", units->waveTime, 0);
    o.Bool("isWin", units->isWin);
    // The temporary just checks that the member is an object; units listed in it are not made
    // again.
    if (const Json* zombies = o.Find("zombies")) Obj(*zombies, o.At("zombies"));
    return units;
}

}  // namespace

// Works in stages: nesting, JSON syntax, a battle root to read under, then the members. The battle
// state comes first because its stage level and prop counter are needed further on. The caller
// gets either the complete data or null with the reason in error, which may itself be null.
std::shared_ptr<GameRecoveryData> GameRecovery::Read(std::string_view text, std::string* error, IBattlePlayer* player) {
    const auto refuse = [error](std::string why) -> std::shared_ptr<GameRecoveryData> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    // Measured on the raw text, before any tree is built from it.
    if (engine::JsonNestsTooDeep(text)) return refuse("nested too deep");
    // With the last argument false the parser throws nothing and marks the result as discarded on
    // a syntax error.
    const Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded()) return refuse("not JSON");

    // The records take the player's skins as a battle would; outside a battle that needs a root.
    BattleRoot* previous = BattleRoot::Installed();
    BattleRoot reading;
    // The temporary root is installed just when a player was given and the current root has none;
    // a running battle with its own player is left as it is. The configuration is carried over so
    // that row lookups still work.
    if (player && (!previous || !previous->userData)) {
        if (previous) reading.config = previous->config;
        reading.userData = player;
        BattleRoot::Install(&reading);
    }
    // Puts the former root back on every way out, including an exception. It is declared after
    // reading and therefore destroyed before it, so the installed pointer does not outlive the
    // local root.
    struct Restore {
        BattleRoot* previous;
        bool swapped;
        ~Restore() {
            if (swapped) BattleRoot::Install(previous);
        }
    } restore{previous, &BattleRoot::Current() == &reading};

    // Asked after the swap, so the lookups here and the root the records see share one
    // configuration.
    const ConfigManager* config = BattleRoot::Current().Config();
    try {
        Obj top(doc, "record");
        auto data = std::make_shared<GameRecoveryData>();
        data->gameData = ReadGame(top.Need("gameData"), config, data->skills);
        GameData& game = *data->gameData;

        if (const Json* board = top.Find("gameControllerData")) {
            Obj b(*board, "gameControllerData");
            // Records cannot be checked without configuration rows, so a board part is refused
            // then; a text without that part can still be read.
            if (!config) Fail(b.where(), "no configuration to read the records by");
            // Props and relics draw their ids from one counter and share a set; cell pieces have
            // their own counter and their own set, so a piece may have the same id as a prop.
            std::set<int32_t> propIds, pieceIds;
            GameControlData& records = data->gameControllerData;
            ReadList(b, "propDatas", records.propDatas, propIds, [&](const Obj& o) { return ReadProp(o, *config); });
            ReadList(b, "relicsDatas", records.relicsDatas, propIds, [&](const Obj& o) { return ReadRelic(o, *config); });
            ReadList(b, "cellUnlockDatas", records.cellUnlockDatas, pieceIds,
                     [&](const Obj& o) { return ReadPiece(o, *config); });
            // What the snapshot does not hold: the registries and counters of the battle state.
            game.mProps = records.propDatas;
            game.mRelics = records.relicsDatas;
            game.mUnlocks = records.cellUnlockDatas;
            // The set is ordered, so its last element is the largest id: pieces 2 and 5 make the
            // next id 6, and no pieces make it 1.
            game.unlockIndex = pieceIds.empty() ? 1 : *pieceIds.rbegin() + 1;
            // The written counter is kept if it is already past the ids: with a largest id of 7, a
            // written 4 becomes 8 and a written 12 stays 12.
            if (!propIds.empty()) game.propIndex = std::max(game.propIndex, *propIds.rbegin() + 1);
        }
        if (const Json* cards = top.Find("skillControllerData")) {
            Obj c(*cards, "skillControllerData");
            // Card ids start at 1, and each count lies between 0 and kMaxCardCount.
            c.IntMap("chooses", data->skillControllerData.chooses, 1, 0, kMaxCardCount);
        }
        // A text without this part still gets a new controller, so the returned data has one in
        // either case.
        if (const Json* units = top.Find("zombieController"))
            data->zombieController = ReadUnits(*units, config, game.stageLevel);
        else
            data->zombieController = std::make_shared<ZombieController>();
        return data;
    } catch (const Fault& fault) {
        return refuse(fault.what);
    } catch (const nlohmann::json::exception& e) {
        // Catches what the JSON library itself throws, so that a failed access becomes a refusal
        // too. Other exceptions pass on to the caller.
        return refuse(e.what());
    }
}
