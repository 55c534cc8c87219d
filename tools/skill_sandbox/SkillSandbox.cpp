/*
 * Runs small battle scenarios written as text and returns a log of what happened. A Sandbox loads
 * a configuration document, registers the scenario words on the engine's script runner and builds
 * the battle when the first word other than seed runs. Script then steps the runner, and each step
 * that takes time advances the game by one Frame. Static hooks for strikes, heals and blasts, plus
 * checks after each frame, write time-stamped lines to out_ and raise the counters that expect
 * compares. Run plays a whole scenario in a fresh Sandbox, while Session keeps one alive and feeds
 * it line by line. Hooks, runner and battle root are global, so one Sandbox may exist at a time.
 */
#include "tools/skill_sandbox/SkillSandbox.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/BattleRoot.h"
#include "battle/board/BoardTemplates.h"
#include "battle/board/GameController.h"
#include "battle/board/GameData.h"
#include "battle/board/PropObject.h"
#include "battle/board/RecordBoard.h"
#include "battle/cards/SkillController.h"
#include "battle/rules/BuffObject.h"
#include "battle/rules/ZombieController.h"
#include "battle/skills/BaseBullet.h"
#include "battle/skills/BombObject.h"
#include "battle/skills/BulletTemplates.h"
#include "battle/skills/EquipWeaponStaffRageSkill.h"
#include "battle/skills/FlyHomingBullet.h"
#include "battle/skills/MagicLaserBullet.h"
#include "battle/units/UnitTemplates.h"
#include "battle/units/ZombieData.h"
#include "battle/units/ZombieObject.h"
#include "config/ConfigManager.h"
#include "core/EventManager.h"
#include "core/GameLanuch.h"
#include "core/GameView.h"
#include "core/PoolManager.h"
#include "core/ResourceManager.h"
#include "engine/Application.h"
#include "engine/AssetCatalogue.h"
#include "engine/Assets.h"
#include "engine/Clock.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/MainThread.h"
#include "engine/Physics2D.h"
#include "engine/Random.h"
#include "engine/ScenarioScript.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"

namespace skill_sandbox {
namespace {

// Seconds of game time per frame; the seconds word converts with it too, so 1 second is 50 frames.
constexpr double kFrame = 0.02;
constexpr int32_t kBattleSkill = 990001;  // the rolling logs
constexpr const char* kHoming = "Assets/Prefab/Game/Skill/Homing.prefab";
// The game's view: 25.6 units high on a 1080 × 1920 screen.
constexpr float kHalfWidth = BattleArea::kFrameHalfWidth, kHalfHeight = BattleArea::kFrameHalfHeight;

std::string Num(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    std::string s = text;
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

// A skill controller that also prepares skills which only the player's gear would bring.
class SandboxSkills : public SkillController {
public:
    using SkillController::RegisterSkill;
};

// Owns the battle and stands in for what the real game sets up around it. Hooks and words capture
// this, so the object must stay where it was built until its destructor has unhooked them.
class Sandbox {
public:
    // Prepares the engine but no battle yet. Statics and the asset cache are cleared first, so
    // that nothing from an earlier sandbox carries over, and the templates are registered before
    // Load asks for them.
    Sandbox() {
        app_ = std::make_unique<engine::Application>(engine::LaunchOptions{}, std::make_unique<engine::ManualClock>());
        engine::MainThread::Bind();
        GameLanuch::ResetStatics();
        engine::Assets::ClearCache();
        BoardTemplates::Register();
        UnitTemplates::Register();
        BulletTemplates::Register();
        scene_ = engine::GameObject::Create("GameRoot");
        bus_ = scene_->AddComponent<EventManager>();
        resources_ = scene_->AddComponent<ResourceManager>();
        pools_ = scene_->AddComponent<PoolManager>();
        // Maps the visible frame to 0..1 on both axes: the centre (0, 0) gives 0.5, 0.5, and the
        // left edge gives x 0. The z value passes through.
        GameView::worldToViewport = [](engine::Vector3 w) {
            return engine::Vector3((w.x + kHalfWidth) / (2 * kHalfWidth), (w.y + kHalfHeight) / (2 * kHalfHeight), w.z);
        };
        // The runner reads the sandbox's words only (one sandbox at a time).
        engine::ScenarioScript::Reset();
        RegisterWords();
    }
    // Tears down in a fixed order. The hooks go first, because they capture this and could
    // otherwise write to the log while the battle is being destroyed.
    ~Sandbox() {
        ZombieController::onStrike = nullptr;
        ZombieObject::onHeal = nullptr;
        BombObject::shown = nullptr;
        GameView::worldToViewport = nullptr;
        // Takes the global pointer to root_ away before the objects root_ points to are destroyed.
        BattleRoot::Install(nullptr);
        if (board_) board_->ExitGame();
        // The battle skill came from skills_ and acts within the battle, so it is released while
        // both still exist.
        battleSkill_.reset();
        root_.zombieController = nullptr;  // what the units still hold reads no controller
        units_.reset();
        skills_.reset();
        board_.reset();
        game_.reset();
        app_.reset();
        // Last come the engine-wide leftovers, which would otherwise reach the next sandbox in the
        // same process.
        engine::Tweens::KillAll();
        engine::SceneManager::Reset();
        engine::Assets::ClearCache();
        engine::Random::ClearScript();
        GameLanuch::ResetStatics();
        engine::ScenarioScript::Reset();
    }

    // Must succeed before a script runs, since the words look up monsters in config_. On failure
    // the reason goes to error, which may be null.
    bool Load(const std::string& document, std::string* error) {
        if (!config_.LoadConfigText(document)) {
            if (error) *error = config_.LastError() ? config_.LastError()->ToString() : "the document does not load";
            // Templates that cannot be loaded are skipped here without failing the load.
            return false;
        }
        // The battle's templates, cached as its loading does.
        for (const engine::ResourceLocation& at : engine::AssetCatalogue::Main().Locate({"game"}))
            if (auto t = engine::Assets::LoadTemplateNow(at.primaryKey)) resources_->objects[at.primaryKey] = t;
        return true;
    }

    // Builds the battle once; units_ doubles as the sign that it exists, so later calls return at
    // once. Word calls this right after seeding the random generator, which makes the setup itself
    // depend on the seed.
    void Start() {
        if (units_) return;
        game_ = std::make_unique<GameData>();
        skills_ = std::make_unique<SandboxSkills>();
        board_ = std::make_unique<GameController>();
        // root_ only borrows these pointers. They are filled in before Install and the Init calls,
        // so the battle code finds its parts through the root from the start.
        root_.config = &config_;
        root_.gameData = game_.get();
        root_.skillController = skills_.get();
        root_.gameController = board_.get();
        root_.boardController = board_.get();
        for (int i = 0; i < 5; ++i)
            root_.layers.emplace_back(engine::GameObject::Create("Layer" + std::to_string(i), scene_)->transform());
        root_.rootTransform = engine::Handle<engine::Transform>(scene_->transform());
        // Fought in the frame its camera mapping shows, as a battle at height 0.
        root_.area = BattleArea::FramedAt(0);
        BattleRoot::Install(&root_);
        game_->Init();
        board_->Init();
        skills_->InitSkill();
        game_->InitHp();
        // The unit controller is made after data, board, skills and hit points are initialised,
        // and it is put into root_ before its own Init runs.
        units_ = std::make_unique<ZombieController>();
        root_.zombieController = units_.get();
        BattleRoot::Install(&root_);
        units_->Init();
        // The baseline for WatchWall, read after InitHp so that the initial filling is not
        // reported as a change. Log times count from the next line on.
        wallHp_ = game_->mHp;
        startTime_ = engine::Time::time();
        // The skill may be null, in which case the line shows "?" and 0. Each strike is counted in
        // total and for its target.
        ZombieController::onStrike = [this](const ZombieObject& target, const BaseSkill* skill, int32_t damage) {
            out_ << Stamp() << "strike " << (skill ? skill->KindName() : "?") << " " << (skill ? skill->skillId : 0)
                 << " -> " << Name(target.id()) << " damage " << damage << "\n";
            Count("strikes", Name(target.id()));
        };
        ZombieObject::onHeal = [this](const ZombieObject& unit, int32_t amount) {
            out_ << Stamp() << "heal " << Name(unit.id()) << " +" << amount << " hp " << unit.Data()->mHp << "\n";
            Count("heals", Name(unit.id()));
        };
        // Blasts are counted without a name, so only their total can be asked for.
        BombObject::shown = [this](BombObject& blast) {
            const engine::Vector3 p = blast.transform()->position(), s = blast.Size();
            out_ << Stamp() << "blast " << blast.Key() << " at (" << Num(p.x) << ", " << Num(p.y) << ") size "
                 << Num(s.x) << "\n";
            Count("blasts", "");
        };
    }

    using Fail = std::function<bool(const std::string& why)>;
    // A word of the scenarios, read from its arguments; every word but seed starts the battle
    // first.
    void Word(const std::string& word, std::function<bool(std::istringstream& in, const Fail& fail)> body) {
        // The arguments are joined with blanks into one stream, which lets a body read them with
        // >> and notice a missing or malformed one by the failed read.
        engine::ScenarioScript::RegisterCommand(
            word, [this, word, body = std::move(body)](const engine::ScenarioScript::Args& args, std::string& why) {
                std::string line;
                for (const std::string& arg : args) line += arg + " ";
                std::istringstream in(line);
                // Every word but seed finds a running battle. The generator is seeded just before
                // Start, so seed has an effect only while units_ is still empty.
                if (word != "seed" && !units_) {
                    engine::Random::InitState(seed_);
                    Start();
                }
                // Always returns false, so a body can report and leave in one statement: return
                // fail("..."). It refers to the runner's why and is valid only during this call.
                return body(in, [&why](const std::string& reason) {
                    why = reason;
                    return false;
                });
            });
    }

    // The sandbox's words, on the scenario runner.
    void RegisterWords() {
        // Without this word the seed is 1. Once the battle exists the generator has already been
        // used, so a later seed is refused.
        Word("seed", [this](std::istringstream& in, const Fail& fail) {
            int seed = 0;
            if (!(in >> seed) || units_) return fail("seed N, before the first unit");
            seed_ = seed;
            return true;
        });
        // Summons a monster under a name the other words use. The pool for its id is prepared
        // before Summon.
        Word("unit", [this](std::istringstream& in, const Fail& fail) {
            std::string name, monster;
            float x = 0, y = 0;
            if (!(in >> name >> monster >> x >> y)) return fail("unit NAME MONSTER X Y");
            const QuickType::Monster* kind = config_.GetZombie(monster);
            if (!kind) return fail("no monster " + monster);
            // The name of a unit that has died stays taken, which keeps each name in the log tied
            // to one unit.
            if (names_.count(name)) return fail("a unit " + name + " is there already");
            pools_->InitGamePools({kind->MId.str()}, {});
            ZombieObject* u = units_->Summon(kind, false, x, y, 0, 0, 0, false);
            if (!u) return fail("the unit " + monster + " could not be made");
            NameUnit(name, u->id());
            out_ << Stamp() << "unit " << name << " " << monster << " at (" << Num(x) << ", " << Num(y) << ") hp "
                 << (u->Data() ? u->Data()->mHp : 0) << "\n";
            return true;
        });
        // Puts a prop on the board under a name that neither a unit nor a prop has. The last
        // argument of Place is three times the number of props so far, so the first gets 0, the
        // second 3 and the third 6.
        Word("prop", [this](std::istringstream& in, const Fail& fail) {
            std::string name;
            int32_t typeId = 0, level = 0;
            float x = 0, y = 0;
            if (!(in >> name >> typeId >> level >> x >> y)) return fail("prop NAME PROP LEVEL X Y");
            if (names_.count(name) || props_.count(name)) return fail("a unit " + name + " is there already");
            std::shared_ptr<PropData> data = game_->AddProp(typeId, level, false);
            if (!data) return fail("no prop " + std::to_string(typeId) + " of level " + std::to_string(level));
            // On the board's grid (so that it fights), drawn at the point asked for.
            RecordBoard::Place(*game_, *data, 0, static_cast<int32_t>(props_.size()) * 3);
            PropObject* prop = board_->AddProp(data);
            if (!prop) return fail("the prop " + std::to_string(typeId) + " could not be made");
            prop->gameObject()->SetActive(true);
            // Done after AddProp, so the requested point replaces the position the board gave it;
            // the grid place is unaffected.
            prop->transform()->SetPosition({x, y, 0});
            props_[name] = data->id;
            out_ << Stamp() << "prop " << name << " " << typeId << " level " << level << " at (" << Num(x) << ", "
                 << Num(y) << ")\n";
            return true;
        });
        // Replaces the default skill of a unit or a prop; a unit of that name is preferred. The
        // skill is initialised with its owner before ownership moves to it.
        Word("skill", [this](std::istringstream& in, const Fail& fail) {
            std::string name;
            int32_t id = 0;
            if (!(in >> name >> id)) return fail("skill NAME SKILL");
            ZombieObject* u = Unit(name);
            PropObject* prop = Prop(name);
            if (!u && !prop) return fail("no unit " + name);
            std::unique_ptr<BaseSkill> skill = skills_->CreateSkill(id);
            if (!skill) return fail("no skill " + std::to_string(id));
            out_ << Stamp() << "skill " << name << " " << id << " " << skill->KindName() << "\n";
            if (prop) {
                skill->Init(prop->GetId(), UnitType::Prop, prop->GetMinionType(), id, CampType::Player, nullptr);
                prop->defaultSkill = std::move(skill);
                return true;
            }
            skill->Init(u->id(), UnitType::Minion, u->minionType(), id, u->campType(), u->Data()->lm1);
            u->defauleSkill = std::move(skill);
            // The assignment above can destroy the previous skill, so the plain pointer to the
            // current one has to be renewed with it.
            u->currectSkill = u->defauleSkill.get();
            return true;
        });
        // Fires one homing shot straight away instead of waiting for the unit's attack. Damage
        // data comes from the unit's default skill, so that has to be set.
        Word("homing", [this](std::istringstream& in, const Fail& fail) {
            std::string name, at;
            if (!(in >> name >> at)) return fail("homing NAME TARGET");
            ZombieObject* u = Unit(name);
            ZombieObject* target = Unit(at);
            if (!u || !u->defauleSkill || !target)
                return fail("homing NAME TARGET (two units, the first with a skill)");
            const engine::Vector3 from = u->GetBulletStartPos(), to = target->GetCenterPos();
            BulletData shot = BaseBullet::ShotOf(*u->defauleSkill, target->id(), {to.x, to.y}, u->GetAtk());
            if (!BaseBullet::Fire<FlyHomingBullet>(u->defauleSkill.get(), kHoming, {from.x, from.y}, shot, {0, 1}))
                return fail("no homing bullet");
            out_ << Stamp() << "homing " << name << " -> " << at << "\n";
            return true;
        });
        // Makes a unit's special skill ready, and replaces it first if a skill id is given.
        Word("special", [this](std::istringstream& in, const Fail& fail) {
            std::string name;
            if (!(in >> name)) return fail("special NAME [SKILL]");
            ZombieObject* u = Unit(name);
            if (!u) return fail("no unit " + name);
            int32_t id = 0;
            // This read fails when no id follows, and the unit then keeps the special skill it
            // has.
            if (in >> id) {
                // Registered before it is created, because a skill that comes with the player's
                // gear is not prepared by the battle's own setup.
                skills_->RegisterSkill(id, 1);
                std::unique_ptr<BaseSkill> skill = skills_->CreateSkill(id);
                if (!skill) return fail("no skill " + std::to_string(id));
                skill->Init(u->id(), UnitType::Minion, u->minionType(), id, u->campType(), u->Data()->lm1);
                u->specialSkill = std::move(skill);
            }
            if (!u->specialSkill) return fail("the unit " + name + " has no special skill");
            // Ready at once: the cooldown over and, for a rage skill, the rage full.
            u->specialSkill->ForceCDFinish();
            // Raises the rage to 100 but never lowers it: 40 becomes 100, 150 stays.
            u->specialSkill->rageNum = std::max(u->specialSkill->rageNum, 100);
            out_ << Stamp() << "special " << name << " " << u->specialSkill->skillId << " "
                 << u->specialSkill->KindName() << "\n";
            return true;
        });
        // Triggers the player's battle skill each time the word is used. The skill object is made
        // on first use and kept, so its state carries over between uses.
        Word("battleskill", [this](std::istringstream&, const Fail& fail) {
            if (!battleSkill_) {
                battleSkill_ = skills_->CreateSkill(kBattleSkill);
                if (!battleSkill_) return fail("no skill " + std::to_string(kBattleSkill));
                // It belongs to no unit, hence id 0 and UnitType::None.
                battleSkill_->Init(0, UnitType::None, MinionType::King, kBattleSkill, CampType::Player, nullptr);
            }
            out_ << Stamp() << "battle skill " << kBattleSkill << " " << battleSkill_->KindName() << "\n";
            battleSkill_->OnTrigger();
            return true;
        });
        // Prints the unit's visible beams and changes nothing. It fails if the special skill is of
        // another kind or has no bullet yet, but succeeds without output when no beam is showing
        // at the moment.
        Word("beam", [this](std::istringstream& in, const Fail& fail) {
            std::string name;
            if (!(in >> name)) return fail("beam NAME");
            ZombieObject* u = Unit(name);
            auto* staff = u ? dynamic_cast<EquipWeaponStaffRageSkill*>(u->specialSkill.get()) : nullptr;
            if (!staff || !staff->bullet.Get()) return fail("beam NAME (a unit whose staff skill has fired)");
            // Every beam of the unit still shown, first struck target and points.
            engine::Transform* fly = root_.Layer(1);
            for (int i = 0; fly && i < fly->childCount(); ++i) {
                auto* beam = fly->GetChild(i)->gameObject()->GetComponent<MagicLaserBullet>();
                // The layer holds other shots as well, and beams may stay there after use, so
                // removed or inactive ones and those of other units are passed over.
                if (!beam || beam->removed || !beam->gameObject()->activeSelf() ||
                    beam->bulletData.originId != u->id())
                    continue;
                out_ << Stamp() << "beam " << name << " -> " << Name(beam->bulletData.targetId) << " "
                     << PointsJson(*beam) << "\n";
            }
            return true;
        });
        // Turns on the naming of units the battle creates. The battle is running by then, which
        // WatchUnits relies on when it uses units_ unchecked.
        Word("watch", [this](std::istringstream&, const Fail&) {
            watching_ = true;
            return true;
        });
        Word("hold", [this](std::istringstream& in, const Fail& fail) {
            std::string name;
            if (!(in >> name) || !Unit(name)) return fail("hold NAME (a unit)");
            Unit(name)->PauseMove();
            return true;
        });
        // Adds a trigger box as wide as the view at height Y, for scenarios that need something at
        // the bottom to hit.
        Word("wall", [this](std::istringstream& in, const Fail& fail) {
            float y = 0;
            if (!(in >> y)) return fail("wall Y");
            engine::GameObject* wall = engine::GameObject::Create("WallBottom", scene_);
            wall->transform()->SetPosition({0, y, 0});
            auto* box = wall->AddComponent<engine::BoxCollider2D>();
            box->SetSize({2 * kHalfWidth, 0.4f});
            box->SetIsTrigger(true);
            return true;
        });
        // Two words with one body: step counts frames, seconds converts to them. The word is
        // captured by value because the body outlives this loop.
        for (const std::string word : {"step", "seconds"}) {
            Word(word, [this, word](std::istringstream& in, const Fail& fail) {
                double amount = 0;
                if (!(in >> amount) || amount < 0) return fail(word + " N");
                // seconds is rounded, so a quotient just below a whole number does not lose a
                // frame: 1.5 gives 75. step drops a fraction, so 2.9 gives 2.
                const int frames =
                    word == "step" ? static_cast<int>(amount) : static_cast<int>(std::lround(amount / kFrame));
                // Only asks the runner to wait; the frames themselves are run by the loop in
                // Script.
                engine::ScenarioScript::WaitFrames(frames);
                return true;
            });
        }
        // Zero is allowed. The seconds word does not take the scale into account: at 0.5, seconds
        // 1 still asks for 50 frames.
        Word("timescale", [this](std::istringstream& in, const Fail& fail) {
            float scale = 1;
            if (!(in >> scale) || scale < 0) return fail("timescale X");
            engine::Time::SetTimeScale(scale);
            return true;
        });
        // Announces the end of the game on the event bus. The battle objects stay until the
        // sandbox is destroyed, so a script can go on and look at what is left.
        Word("exit", [this](std::istringstream&, const Fail&) {
            out_ << Stamp() << "exit\n";
            bus_->EmitExitGame();
            return true;
        });
        Word("where", [this](std::istringstream& in, const Fail& fail) {
            std::string name;
            if (!(in >> name) || !Unit(name)) return fail("where NAME (a unit)");
            ZombieObject* u = Unit(name);
            const engine::Vector3 p = u->transform()->position();
            out_ << Stamp() << "where " << name << " at (" << Num(p.x) << ", " << Num(p.y) << ") "
                 << (u->Concealed() ? "hidden" : "visible") << " buffs " << u->buffObjects.size() << "\n";
            return true;
        });
        // What the scenario is about, checked where it stands and printing nothing: `expect
        // strikes|heals|blasts [NAME] OP N` counts what was printed so far (strikes on NAME, heals
        // of NAME), `expect hp NAME OP N` reads a unit's hit points (0 once it is gone).
        Word("expect", [this](std::istringstream& in, const Fail& fail) {
            // Three words mean no name, four include one; the operator and the number are always
            // the last two. In "expect strikes a >= 2" the name is a, the operator >= and the
            // number 2.
            std::vector<std::string> w;
            for (std::string word; in >> word;) w.push_back(word);
            const char* usage = "expect strikes|heals|blasts [NAME] OP N, or expect hp NAME OP N";
            if (w.size() != 3 && w.size() != 4) return fail(usage);
            const std::string& what = w[0];
            const std::string name = w.size() == 4 ? w[1] : "";
            const std::string& op = w[w.size() - 2];
            int64_t want = 0;
            try {
                std::size_t used = 0;
                want = std::stoll(w.back(), &used);
                // Refuses trailing characters as in "3x"; a text without digits or an overflow is
                // caught below and gives the same usage message.
                if (used != w.back().size()) return fail(usage);
            } catch (const std::exception&) {
                return fail(usage);
            }
            int64_t got = 0;
            if (what == "hp") {
                // A name that was never given is an error, so a typing mistake cannot pass for a
                // dead unit with 0 hit points.
                if (name.empty() || !names_.count(name)) return fail(usage);
                const ZombieObject* u = Unit(name);
                got = u && u->Data() ? u->Data()->mHp : 0;
            } else if (what == "strikes" || what == "heals" || what == "blasts") {
                // Without a name the key ends in a blank ("strikes "), which is where Count keeps
                // the total. A key not counted yet means 0.
                auto it = counts_.find(what + " " + name);
                got = it == counts_.end() ? 0 : it->second;
            } else {
                return fail(usage);
            }
            // All six comparisons are worked out and the operator picks one, so an unknown
            // operator is simply not found.
            const std::map<std::string, bool> holds{{"==", got == want}, {"!=", got != want}, {"<", got < want},
                                                    {"<=", got <= want}, {">", got > want},   {">=", got >= want}};
            auto verdict = holds.find(op);
            if (verdict == holds.end()) return fail(usage);
            if (!verdict->second)
                return fail("expected " + what + (name.empty() ? "" : " " + name) + " " + op + " " +
                            std::to_string(want) + ", it is " + std::to_string(got));
            return true;
        });
        Word("active", [this](std::istringstream&, const Fail&) {
            out_ << Stamp() << "active shots and blasts: " << BaseBullet::ActiveCount() << "\n";
            return true;
        });
    }

    // Runs a script on the runner, one 0.02 s frame whenever a step takes one; false with the
    // failed line and its reason in `error`.
    bool Script(const std::string& text, int firstLine, std::string* error) {
        // Load and Step return false both on failure and, for Step, at the end of the script; an
        // empty why is what marks success.
        std::string why;
        if (engine::ScenarioScript::Load(text, why, firstLine))
            while (engine::ScenarioScript::Step(why)) Frame();
        if (why.empty()) return true;
        if (error) *error = why;
        return false;
    }

    // The game moves first and the watchers then compare, so a change is logged with the time of
    // the frame that made it.
    void Frame() {
        app_->StepSeconds(kFrame);
        WatchWall();
        if (watching_) WatchUnits();
    }
    // Looks among units first, then props, and gives null if neither has the name. The pointer is
    // borrowed and lasts until that skill is replaced or its owner goes.
    BaseSkill* SkillOf(const std::string& name) const {
        if (ZombieObject* u = Unit(name)) return u->defauleSkill.get();
        if (PropObject* p = Prop(name)) return p->defaultSkill.get();
        return nullptr;
    }

    // Adds a closing section to the log and returns all of it. Units are listed by name, props are
    // not. The text goes into out_ itself, so a second call contains the first one's ending too.
    std::string Report() {
        out_ << Stamp() << "end: active shots and blasts " << BaseBullet::ActiveCount() << "\n";
        for (const auto& [name, id] : names_) {
            ZombieObject* u = units_ ? units_->FindMinion(id) : nullptr;
            out_ << "  " << name << ": " << (u && u->Data() ? "hp " + std::to_string(u->Data()->mHp) : "gone") << "\n";
        }
        return out_.str();
    }

private:
    // Looks the unit up by id each time instead of keeping a pointer, so a unit that is gone gives
    // null.
    ZombieObject* Unit(const std::string& name) const {
        auto it = names_.find(name);
        return it == names_.end() || !units_ ? nullptr : units_->FindMinion(it->second);
    }
    PropObject* Prop(const std::string& name) const {
        auto it = props_.find(name);
        return it == props_.end() || !board_ ? nullptr : board_->GetProp(it->second);
    }
    // Unnamed units appear as "#" and their id, such as #12. WatchUnits recognises them by that
    // first character.
    std::string Name(int32_t id) const {
        auto it = nameOf_.find(id);
        return it != nameOf_.end() ? it->second : "#" + std::to_string(id);
    }
    // Each unit gets one name (names are never given twice).
    void NameUnit(const std::string& name, int32_t id) {
        names_[name] = id;
        nameOf_[id] = name;
    }
    // Gives compact JSON such as {"points":[[0,1.5],[2,3]]}, with numbers shortened by Num.
    static std::string PointsJson(const MagicLaserBullet& beam) {
        std::string text = "{\"points\":[";
        for (size_t i = 0; i < beam.points.size(); ++i)
            text += (i ? ",[" : "[") + Num(beam.points[i].x) + "," + Num(beam.points[i].y) + "]";
        return text + "]}";
    }
    std::string Stamp() const { return Num(static_cast<float>(engine::Time::time() - startTime_)) + "  "; }
    // Names the units the battle made itself (summons, splits) as they appear.
    void WatchUnits() {
        // The ids are collected first and sorted, so the numbering does not depend on the
        // container's order: if 7 and 5 appear in one frame, 5 becomes new1 and 7 becomes new2.
        std::vector<int32_t> fresh;
        for (const auto& [id, handle] : units_->zombies)
            if (handle.Get() && Name(id)[0] == '#') fresh.push_back(id);
        std::sort(fresh.begin(), fresh.end());
        for (int32_t id : fresh) {
            ZombieObject* u = units_->FindMinion(id);
            if (!u) continue;
            const std::string name = "new" + std::to_string(++made_);
            NameUnit(name, id);
            const engine::Vector3 p = u->transform()->position();
            const QuickType::Monster* kind = u->Data() ? u->Data()->zombie : nullptr;
            out_ << Stamp() << "appears " << name << " " << (kind ? kind->MId.str() : "?") << " at (" << Num(p.x)
                 << ", " << Num(p.y) << ") hp " << (u->Data() ? u->Data()->mHp : 0) << "\n";
        }
    }
    // Reports the net change since the last frame, so several hits in one frame make one line.
    // From 100 to 88 it prints 12; a rise prints a negative number.
    void WatchWall() {
        if (!game_ || game_->mHp == wallHp_) return;
        out_ << Stamp() << "wall damage " << wallHp_ - game_->mHp << "\n";
        wallHp_ = game_->mHp;
    }

    std::unique_ptr<engine::Application> app_;
    // This and the three component pointers below are not owned here; the components belong to the
    // scene object.
    engine::GameObject* scene_ = nullptr;
    EventManager* bus_ = nullptr;
    ResourceManager* resources_ = nullptr;
    PoolManager* pools_ = nullptr;
    // Units keep pointers to monsters in this configuration, so it has to outlive them; the
    // destructor releases them before members are destroyed.
    ConfigManager config_;
    std::unique_ptr<GameData> game_;
    std::unique_ptr<SandboxSkills> skills_;
    std::unique_ptr<GameController> board_;
    std::unique_ptr<ZombieController> units_;
    // The player's battle skill, held by the battle rather than by a unit.
    std::unique_ptr<BaseSkill> battleSkill_;
    // BattleRoot::Install receives its address, which is one more reason the Sandbox must not
    // move.
    BattleRoot root_;
    // Entries are kept after a unit dies, which is how Report can list it as gone.
    std::map<std::string, int32_t> names_;
    std::unordered_map<int32_t, std::string> nameOf_;  // names_ the other way round
    std::map<std::string, int64_t> counts_;  // "strikes NAME", "strikes " (all), "heals …", "blasts "
    // One strike on a raises both "strikes " and "strikes a"; with an empty name only the total
    // goes up.
    void Count(const std::string& what, const std::string& name) {
        ++counts_[what + " "];
        if (!name.empty()) ++counts_[what + " " + name];
    }
    std::map<std::string, int32_t> props_;
    std::ostringstream out_;
    int32_t seed_ = 1;
    bool watching_ = false;
    int32_t made_ = 0;
    int32_t wallHp_ = 0;
    double startTime_ = 0;
};

}  // namespace

// Holds the Sandbox behind a pointer, so users of Session need none of the battle headers included
// here.
struct Session::State {
    Sandbox sandbox;
};

Session::Session() : state_(std::make_unique<State>()) {}
// Defaulted here rather than in the class, because the unique_ptr needs the complete State to
// delete it.
Session::~Session() = default;
bool Session::Load(const std::string& documentText, std::string* error) {
    return state_->sandbox.Load(documentText, error);
}
// Each call counts as one line, failed ones too, so errors carry the number of the line as fed in.
// Waits are played out before it returns, and the battle stays for the next call.
bool Session::Line(const std::string& line, std::string* error) {
    return state_->sandbox.Script(line, ++lines_, error);
}
void Session::Frame() { state_->sandbox.Frame(); }
BaseSkill* Session::SkillOf(const std::string& name) { return state_->sandbox.SkillOf(name); }
std::string Session::Report() { return state_->sandbox.Report(); }

// Returns the report, or an empty text with the reason in error; the log gathered before a failure
// is dropped. Since the Sandbox resets global state when it is built and destroyed, do not call
// this while a Session is alive.
std::string Run(const std::string& scenario, const std::string& documentText, std::string* error) {
    Sandbox sandbox;
    if (!sandbox.Load(documentText, error) || !sandbox.Script(scenario, 1, error)) return {};
    return sandbox.Report();
}

}  // namespace skill_sandbox
