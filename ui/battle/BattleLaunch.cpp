/*
 * Turns the command line's battle options into a running battle, and gives scenario scripts their
 * battle words. AddOptions parses values into the static BattleLaunch fields and AutoPlayer's
 * settings, TakeReplaySettings fills engine options from a record, and Start checks the
 * combinations and then hooks everything up. Start itself loads no stage: a frame hook waits for
 * the home screens, checks the stage number, prepares the save and only then calls StartStage.
 * Automatic play, recording and replay all work through the AutoPlayer::Hooks installed here,
 * while a script drives the game through the registered conditions, points and commands.
 */
#include "ui/battle/BattleLaunch.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include <algorithm>
#include "battle/BattleCommand.h"
#include "battle/BattleRecord.h"
#include "battle/BattleRoot.h"
#include "battle/BattleScenario.h"
#include "battle/BattleView.h"
#include "battle/board/GameData.h"
#include "config/ConfigManager.h"
#include "core/UIManager.h"
#include "core/UtilsText.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Files.h"
#include "engine/FrameHooks.h"
#include "engine/GameObject.h"
#include "engine/GraphicsSystem.h"
#include "engine/InputFiles.h"
#include "engine/LaunchOptions.h"
#include "engine/RenderComponents.h"
#include "engine/ScenarioScript.h"
#include "engine/Time.h"
#include "player/UserData.h"
#include "ui/GameRoot.h"
#include "ui/battle/AutoPlayer.h"
#include "ui/battle/BattleScreens.h"
#include "ui/battle/UIChoose.h"
#include "ui/battle/UIEdit.h"
#include "ui/battle/UIGame.h"
#include "ui/battle/UIGameResult.h"
#include "ui/home/MetaWords.h"

// 0 means that no stage was asked for, and Start then adds no stage hook. The --stage option and a
// replay both write this field, so a replay goes through the same start path as the option.
int BattleLaunch::stage = 0;
// An index in the order of kModeNames: 0 normal, 1 challenge, 2 trail. The --mode parser,
// StartReplay and MissingStage each rely on that order, so a new mode has to be added in all
// three.
int BattleLaunch::battleType = 0;
std::string BattleLaunch::record;
std::string BattleLaunch::replay;
std::string BattleLaunch::script;
bool BattleLaunch::autoPlay = false;

namespace {

using ScenarioScriptArgs = engine::ScenarioScript::Args;

bool Open(const char* screen) {
    auto* ui = UIManager::Instance();
    return ui && ui->GetUI(screen);
}

// True only when nothing of a battle is running or loading and UIMain is there. The stage hook in
// Start polls this each frame, so a false answer means "not yet", not a failure.
bool AtHome() {
    GameRoot* root = GameRoot::Instance();
    return root && root->userData && !root->State().isGaming && !root->State().isLoadingGame && Open("UIMain");
}

// The edit phase is recognised by several signs together: a battle with a board, an edit screen
// that is not closing, and a time scale of 0. While the screen closes, or once time runs again,
// the condition is already false, so a script does not tap a board that is going away.
bool InEdit() {
    GameRoot* root = GameRoot::Instance();
    auto* ui = UIManager::Instance();
    auto* edit = ui ? dynamic_cast<UIEdit*>(ui->GetUI(UIEdit::Key)) : nullptr;
    return root && root->State().isGaming && BattleRoot::Current().boardController && edit && !edit->isClosing &&
           engine::Time::timeScale() == 0;
}

// What the player's side struck since the stage started (a script's battle values).
struct Strikes {
    // Target ids, so an enemy hit five times counts once; "struck" reports the size of this set.
    // byProps beside it counts every prop strike on an enemy, so the same five hits by props add 5
    // there.
    std::set<int32_t> enemies;
    long long byProps = 0;
};
Strikes strikes;

// Strikes on anything but an enemy are dropped before either count. Start calls this only when a
// script is given, because only the script's "expect" reads the counts.
void CountStrikes() {
    battle::WatchStrikes([](const battle::Strike& strike) {
        if (!strike.enemy) return;
        strikes.enemies.insert(strike.targetId);
        if (strike.byProp) ++strikes.byProps;
    });
}

// Starts a stage from the home screens, as the stage button does.
void StartStage(int level, int mode = 0) {
    GameRoot* root = GameRoot::Instance();
    if (!root) return;
    strikes = {};
    if (auto* ui = UIManager::Instance()) {
        ui->CloseUI("UIMain");
        ui->CloseUI("UIBottom");
        // A tutorial step of the hub (a new player's first one) belongs to the hub; its catcher
        // would take every tap of the battle.
        std::vector<std::string> steps;
        // Names are gathered first and closed after both loops, so CloseUI cannot change isLoading
        // while it is being walked. The test rfind("Tutorial", 0) == 0 is true only for names that
        // begin with that word.
        for (const std::string& name : ui->GetAllUI())
            if (name.rfind("Tutorial", 0) == 0) steps.push_back(name);
        // A tutorial still loading is closed too; otherwise it could appear after the hub is gone
        // and lie over the battle.
        for (const auto& [name, loading] : ui->isLoading)
            if (loading && name.rfind("Tutorial", 0) == 0) steps.push_back(name);
        for (const std::string& name : steps) ui->CloseUI(name);
    }
    root->LoadGame(level, mode);
}

// Shared last step of the script's points: a world position becomes the screen position to tap,
// with the depth dropped. Without a main camera it sets the error and gives no point.
std::optional<engine::Vector2> ToScreen(battle::WorldPoint world, std::string& error) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        error = "no main camera";
        return std::nullopt;
    }
    const engine::Vector3 p = camera->WorldToScreenPoint({world.x, world.y, world.z});
    return engine::Vector2{p.x, p.y};
}

// Reads a whole number that is not negative and fills the entire text: "12" passes, "12x" fails
// because only 2 of 3 characters were used, and "-1" fails on the sign. Empty text and values
// beyond int make stoi throw, which ends as false. The out value may have been written even when
// the answer is false ("12x" leaves 12), so callers must test the result before using it.
bool Index(const std::string& text, int& out) {
    try {
        std::size_t used = 0;
        out = std::stoi(text, &used);
        return used == text.size() && out >= 0;
    } catch (...) {
        return false;
    }
}

// Stage numbers, prop ids and levels a script or the command line may name at all; the stages a
// mode really has are checked when the stage starts.
constexpr int kMaxStage = 1000;
// Upper bounds of the "prop" word's argument check. They only keep absurd numbers out; whether a
// prop of that id and level exists is answered by ShelveProp when the command runs.
constexpr int kMaxPropId = 9999999;
constexpr int kMaxPropLevel = 99;

// Argument check shared by the script's "stage" and "level" and by --stage. Empty text means
// accepted: "12" gives an empty answer, while "0", "1001" or two arguments give the message. It
// needs no game data, so it can run before any sheet is loaded.
std::string StageWord(const ScenarioScriptArgs& a) {
    int level = 0;
    if (a.size() != 1 || !Index(a[0], level) || level < 1 || level > kMaxStage)
        return "stage needs a stage number from 1 to " + std::to_string(kMaxStage);
    return {};
}

// The stages of a mode in the stage sheet the game reads now.
int StageCount(int mode) {
    ConfigManager* config = ConfigManager::Instance();
    if (!config) return 0;
    const auto* sheet = config->GetStageSheet(
        ConfigManager::StagePropertySheetName(static_cast<EBattleType>(mode), config->GameState().ABItems()));
    return sheet ? static_cast<int>(sheet->size()) : 0;
}

// Indexed by battle type, so the order must stay that of the mode numbers. MissingStage falls back
// to the first name for a number outside 0 to 2.
const char* const kModeNames[] = {"normal", "challenge", "trail"};

// Empty when the mode has the stage, otherwise what it has.
std::string MissingStage(int level, int mode) {
    // With 30 stages in the sheet, level 30 returns empty text, and level 31 in mode 0 returns
    // "the normal mode has stages 1 to 30, not 31".
    const int count = StageCount(mode);
    if (level >= 1 && level <= count) return {};
    return "the " + std::string(kModeNames[mode >= 0 && mode < 3 ? mode : 0]) + " mode has stages 1 to " +
           std::to_string(count) + ", not " + std::to_string(level);
}

// The open screens, layer by layer in the order they were opened.
std::string ScreenStack() {
    auto* ui = UIManager::Instance();
    if (!ui) return {};
    struct Entry {
        int layer, sibling;
        std::string name;
    };
    std::vector<Entry> open;
    for (const std::string& name : ui->GetAllUI())
        if (UIBase* screen = ui->GetUI(name)) open.push_back({screen->layer, screen->gameObject()->GetSiblingIndex(), name});
    // Layer decides first, and the sibling index orders screens within one layer. With A at layer
    // 1, B at layer 0 index 3 and C at layer 0 index 1, the text is "C B A", so the topmost screen
    // stands last.
    std::sort(open.begin(), open.end(), [](const Entry& a, const Entry& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.sibling < b.sibling;
    });
    std::string text;
    for (const Entry& e : open) text += (text.empty() ? "" : " ") + e.name;
    return text;
}

// The HUD's texts (all but the clock), printed whenever one changes while a script runs.
bool printHud = false;

// Runs after each update while a script runs, and prints only when the joined line differs from
// the last one. When the HUD is gone, the remembered line is cleared, so a new battle prints its
// first line even if it equals the old battle's last.
void PrintHudChanges() {
    static std::string last;
    if (!printHud) return;
    auto* ui = UIManager::Instance();
    auto* hud = ui ? dynamic_cast<UIGame*>(ui->GetUI(UIGame::Key)) : nullptr;
    if (!hud) {
        last.clear();
        return;
    }
    std::string line;
    // Texts that are absent or hidden are left out, so a shield that appears or disappears also
    // counts as a change. The two wall texts share one label, and whichever is visible is shown
    // under it.
    auto add = [&line](const char* name, const engine::Handle<engine::Text>& t) {
        if (t && t->gameObject()->activeInHierarchy()) line += std::string(line.empty() ? "" : ", ") + name + " " + t->text();
    };
    add("gold", hud->moneyTxt);
    add("wave", hud->waveTxt);
    add("level", hud->levelTxt);
    add("wall", hud->topHpTxt);
    add("wall", hud->hpTxt);
    add("shield", hud->shieldTxt);
    add("speed", hud->timeScaleTxt);
    if (line == last) return;
    last = line;
    std::printf("hud: %s\n", line.c_str());
    std::fflush(stdout);
}

// A battle value read from the battle's numbers, or from its wave controller; none without them.
template <class Read>
std::function<std::optional<long long>()> FromNumbers(Read read) {
    return [read]() -> std::optional<long long> {
        const GameData* g = BattleRoot::Current().gameData;
        return g ? std::optional<long long>(read(*g)) : std::nullopt;
    };
}
template <class Read>
std::function<std::optional<long long>()> FromWaves(Read read) {
    return [read]() -> std::optional<long long> {
        const battle::WaveView w = battle::Wave();
        return w.open ? std::optional<long long>(read(w)) : std::nullopt;
    };
}

// The battle values a script can check, by name.
const std::vector<std::pair<const char*, std::function<std::optional<long long>()>>>& BattleValues() {
    using V = std::optional<long long>;
    using Waves = battle::WaveView;
    // Built once, on first use; the entries hold readers, not values, so each check sees the
    // present state. The order here is also the order of the names in the error text of "expect".
    static const std::vector<std::pair<const char*, std::function<V()>>> values = {
        {"gold", FromNumbers([](const GameData& g) { return g.Gold(); })},
        {"wall", FromNumbers([](const GameData& g) { return g.Hp(); })},
        {"wall-max", FromNumbers([](const GameData& g) { return g.mHpMax; })},
        {"level", FromNumbers([](const GameData& g) { return g.Level(); })},
        {"exp", FromNumbers([](const GameData& g) { return g.Exp(); })},
        {"wave", FromWaves([](const Waves& w) { return w.wave; })},
        {"enemies", FromWaves([](const Waves& w) { return w.enemies; })},
        {"minions", FromWaves([](const Waves& w) { return w.minions; })},
        {"props",
         [] {
             const battle::BoardView b = battle::Board();
             return b.open ? V(static_cast<long long>(b.props.size())) : V();
         }},
        {"shelf", [] { return V(static_cast<long long>(battle::Board().shelf.size())); }},
        {"struck", FromWaves([](const Waves&) { return static_cast<long long>(strikes.enemies.size()); })},
        {"prop-strikes", FromWaves([](const Waves&) { return strikes.byProps; })},
        {"summon-points", FromNumbers([](const GameData& g) { return g.KingSummonPoint; })},
        {"king", FromNumbers([](const GameData& g) { return static_cast<long long>(g.KingStatus); })},
        {"king-parts", FromWaves([](const Waves&) { return battle::KingPartsShown(); })},
    };
    return values;
}

// An unknown name and a known name with nothing to read now both come back empty. The caller
// cannot tell them apart, which is why its error also lists the valid names.
std::optional<long long> BattleValue(const std::string& name) {
    for (const auto& [key, read] : BattleValues())
        if (name == key) return read();
    return std::nullopt;
}

std::string BattleValueNames() {
    std::string names;
    for (const auto& [key, read] : BattleValues()) names += (names.empty() ? "" : ", ") + std::string(key);
    return names;
}

// Start calls this before it loads a script, so the words are registered by then. Conditions
// answer yes or no and may be polled, points give a screen position or an error, and commands
// return false with the error set when they fail.
void RegisterScriptWords() {
    MetaWords::Register();
    using engine::ScenarioScript;
    ScenarioScript::RegisterCondition("home", AtHome);
    ScenarioScript::RegisterCondition("edit", InEdit);
    // The card choice is open and its cards take taps.
    ScenarioScript::RegisterCondition("choose", [] {
        auto* ui = UIManager::Instance();
        auto* choose = ui ? dynamic_cast<UIChoose*>(ui->GetUI(UIChoose::Key)) : nullptr;
        // An empty card list must count as not ready: the loop below would otherwise find nothing
        // wrong and report true. One card that does not yet take taps keeps the condition false,
        // so a script does not tap too early.
        if (!choose || choose->cards.empty()) return false;
        for (const auto& card : choose->cards)
            if (!card || !card->Interactable()) return false;
        return true;
    });
    // The King's summon points are full: he can be summoned (or has been since).
    ScenarioScript::RegisterCondition("summon", [] {
        const GameData* game = BattleRoot::Current().gameData;
        return game && game->KingStatus != KingStatus::Stay;
    });
    // The name is captured by value. It points to a string literal, so the pointer stays valid
    // long after this loop has ended.
    for (const char* name : {"UIReborn", "UIGameResult", "UIPause"})
        ScenarioScript::RegisterCondition(name, [name] { return Open(name); });
    ScenarioScript::RegisterCondition("unlock", [] {
        auto* ui = UIManager::Instance();
        UIBase* edit = ui ? ui->GetUI("UIEdit") : nullptr;
        engine::GameObject* panel = edit ? edit->gameObject()->FindChild("Unlock") : nullptr;
        return panel && panel->activeSelf();
    });
    // The number after the name matches the arguments the function reads: a[0] and a[1] are used
    // without a size check. A text that is no number and a cell that CellCentre does not know give
    // the same "no cell" error.
    ScenarioScript::RegisterPoint("cell", 2,
                                  [](const ScenarioScript::Args& a,
                                     std::string& error) -> std::optional<engine::Vector2> {
                                      int x = 0, y = 0;
                                      const std::optional<battle::WorldPoint> centre =
                                          Index(a[0], x) && Index(a[1], y) ? battle::CellCentre({x, y}) : std::nullopt;
                                      if (!centre) {
                                          error = "no cell " + a[0] + " " + a[1];
                                          return std::nullopt;
                                      }
                                      return ToScreen(*centre, error);
                                  });
    // Counted from 0, so with three things on the shelf 0, 1 and 2 are valid and 3 gives "no shelf
    // thing 3". The shelf is copied from the board view first, so the check and the lookup use the
    // same list.
    ScenarioScript::RegisterPoint("shelf", 1,
                                  [](const ScenarioScript::Args& a,
                                     std::string& error) -> std::optional<engine::Vector2> {
                                      const std::vector<battle::ShelfThing> items = battle::Board().shelf;
                                      int n = 0;
                                      if (!Index(a[0], n) || n >= static_cast<int>(items.size())) {
                                          error = "no shelf thing " + a[0];
                                          return std::nullopt;
                                      }
                                      return ToScreen(items[static_cast<std::size_t>(n)].at, error);
                                  });
    ScenarioScript::RegisterPoint("stack", 0,
                                  [](const ScenarioScript::Args&,
                                     std::string& error) -> std::optional<engine::Vector2> {
                                      const std::optional<battle::WorldPoint> stack = battle::StackCellPoint();
                                      if (!stack) {
                                          error = "no stack cell";
                                          return std::nullopt;
                                      }
                                      return ToScreen(*stack, error);
                                  });
    ScenarioScript::RegisterPoint("relic", 1,
                                  [](const ScenarioScript::Args& a,
                                     std::string& error) -> std::optional<engine::Vector2> {
                                      const std::vector<battle::WorldPoint> relics = battle::RelicCentres();
                                      int n = 0;
                                      if (!Index(a[0], n) || n >= static_cast<int>(relics.size())) {
                                          error = "no relic " + a[0];
                                          return std::nullopt;
                                      }
                                      return ToScreen(relics[static_cast<std::size_t>(n)], error);
                                  });
    // The words after "dump" become the label, joined by spaces, so dumps in one output can be
    // told apart; without words the label is "dump". The flush puts the text out at once, even if
    // the game stops soon after.
    ScenarioScript::RegisterCommand("dump", [](const ScenarioScript::Args& a, std::string&) {
        std::string label;
        for (const auto& word : a) label += (label.empty() ? "" : " ") + word;
        battle::ListenToBoard();
        std::fputs(battle::BoardText(label.empty() ? "dump" : label).c_str(), stdout);
        std::fflush(stdout);
        return true;
    });
    // Writes the player's level in the user data and starts nothing. The arguments are tested by
    // StageWord and again here, where the player's data must exist as well.
    ScenarioScript::RegisterCommand(
        "level",
        [](const ScenarioScript::Args& a, std::string& error) {
            int level = 0;
            GameRoot* root = GameRoot::Instance();
            if (a.size() != 1 || !Index(a[0], level) || level < 1 || !root || !root->userData) {
                error = "level needs a stage number and the player's data";
                return false;
            }
            root->userData->level(level);
            return true;
        },
        StageWord);
    // Bad arguments are turned into the NoBattle refusal, so one message covers both a wrong call
    // and no battle. NoSuchThing can then only come from TakeCard, which runs after the size test,
    // so a[0] exists when that message is built.
    ScenarioScript::RegisterCommand("card", [](const ScenarioScript::Args& a, std::string& error) {
        int id = 0;
        const battle::Refusal why = a.size() == 1 && Index(a[0], id) ? battle::TakeCard(id) : battle::Refusal::NoBattle;
        if (why == battle::Refusal::NoSuchThing)
            error = "card: no card " + a[0];
        else if (why != battle::Refusal::None)
            error = "card needs a card id and a running battle";
        return why == battle::Refusal::None;
    });
    ScenarioScript::RegisterCommand("tutorial", [](const ScenarioScript::Args& a, std::string& error) {
        int id = 0;
        GameRoot* root = GameRoot::Instance();
        if (a.size() != 1 || !Index(a[0], id) || !root || !root->userData) {
            error = "tutorial needs a tutorial number and the player's data";
            return false;
        }
        root->userData->FinishTutorial(id);
        return true;
    });
    ScenarioScript::RegisterCommand("screens", [](const ScenarioScript::Args&, std::string&) {
        std::printf("screens: %s | time %s\n", ScreenStack().c_str(), Utils::FormatNumber(engine::Time::timeScale()).c_str());
        std::fflush(stdout);
        return true;
    });
    ScenarioScript::RegisterCommand("hud", [](const ScenarioScript::Args&, std::string&) {
        printHud = true;
        return true;
    });
    // The conditions are tried from left to right, so AddExperience runs only with a readable
    // amount. "gold" and "wall" below are built the same way, and moving the call forward would
    // use an unread number.
    ScenarioScript::RegisterCommand("exp", [](const ScenarioScript::Args& a, std::string& error) {
        int amount = 0;
        if (a.size() != 1 || !Index(a[0], amount) || battle::AddExperience(amount) != battle::Refusal::None) {
            error = "exp needs an amount and a running battle";
            return false;
        }
        return true;
    });
    // The level defaults to 1, so "prop 5" shelves prop 5 at level 1 and "prop 5 3" at level 3. As
    // with "card", unreadable arguments take the NoBattle path. The second function checks the
    // arguments alone and needs no battle.
    ScenarioScript::RegisterCommand(
        "prop",
        [](const ScenarioScript::Args& a, std::string& error) {
            int id = 0, level = 1;
            const bool read =
                (a.size() == 1 || a.size() == 2) && Index(a[0], id) && (a.size() == 1 || Index(a[1], level));
            const battle::Refusal why = read && level >= 1 ? battle::ShelveProp(id, level) : battle::Refusal::NoBattle;
            if (why == battle::Refusal::NoSuchThing)
                error = "prop: no prop " + a[0] + " of level " + std::to_string(level);
            else if (why != battle::Refusal::None)
                error = "prop needs a prop id, an optional level and a running battle";
            return why == battle::Refusal::None;
        },
        [](const ScenarioScript::Args& a) -> std::string {
            int id = 0, level = 1;
            if (a.empty() || a.size() > 2 || !Index(a[0], id) || id < 1 || id > kMaxPropId ||
                (a.size() == 2 && (!Index(a[1], level) || level < 1 || level > kMaxPropLevel)))
                return "prop needs a prop id (1 to " + std::to_string(kMaxPropId) + ") and an optional level (1 to " +
                       std::to_string(kMaxPropLevel) + ")";
            return {};
        });
    ScenarioScript::RegisterCommand("shots", [](const ScenarioScript::Args&, std::string&) {
        // The map is sorted by kind, so the same shots print the same line each time and two runs
        // can be compared as text.
        const std::map<std::string, int> kinds = battle::ShotKinds();
        std::string line;
        for (const auto& [kind, count] : kinds) line += (line.empty() ? "" : ", ") + kind + " " + std::to_string(count);
        std::printf("shots: %s\n", line.c_str());
        std::fflush(stdout);
        return true;
    });
    ScenarioScript::RegisterCommand("wall", [](const ScenarioScript::Args& a, std::string& error) {
        int damage = 0;
        if (a.size() != 1 || !Index(a[0], damage) || battle::DamageWall(damage) != battle::Refusal::None) {
            error = "wall needs a damage and a running battle";
            return false;
        }
        return true;
    });
    // Prints each offered card's id and its description in the current language, which gives a
    // script's author the ids that "card" takes. With no choice open the list is empty and the
    // command still succeeds.
    ScenarioScript::RegisterCommand("offer", [](const ScenarioScript::Args&, std::string&) {
        auto* ui = UIManager::Instance();
        auto* choose = ui ? dynamic_cast<UIChoose*>(ui->GetUI(UIChoose::Key)) : nullptr;
        std::string line;
        if (choose)
            for (const QuickType::Choose* card : choose->chooses)
                if (card) line += (line.empty() ? "" : ", ") + std::to_string(card->Id) + " " + Utils::GetLanguage(card->GetDesc().str());
        std::printf("offer: %s\n", line.c_str());
        std::fflush(stdout);
        return true;
    });
    ScenarioScript::RegisterCommand("screenshot", [](const ScenarioScript::Args& a, std::string& error) {
        auto* graphics = engine::GraphicsSystem::Current();
        if (a.size() != 1 || !graphics) {
            error = "screenshot needs a file name and a drawing game";
            return false;
        }
        // Scripts run with unseen frames skipped, so the last picture may be old or not drawn at
        // all. Drawing right before writing makes the file show the present state.
        graphics->DrawFrame();
        if (!graphics->WriteScreenshot(a[0])) {
            error = "screenshot: cannot write " + a[0];
            return false;
        }
        return true;
    });
    ScenarioScript::RegisterCommand("result", [](const ScenarioScript::Args&, std::string& error) {
        auto* ui = UIManager::Instance();
        auto* result = ui ? dynamic_cast<UIGameResult*>(ui->GetUI(UIGameResult::Key)) : nullptr;
        if (!result) {
            error = "result needs the result screen";
            return false;
        }
        // Anything but an active win object reads as "defeat". Rewards are printed as id x amount:
        // the pairs (1, 200) and (4, 2) end the line with "rewards 1x200 4x2", and an empty list
        // with "rewards none".
        std::string line = std::string(result->winObj && result->winObj->activeSelf() ? "victory" : "defeat") + " " +
                           (result->waveTxt ? result->waveTxt->text() : std::string()) + ", rewards";
        if (result->rewards.empty()) line += " none";
        for (const auto& [id, amount] : result->rewards) line += " " + std::to_string(id) + "x" + std::to_string(amount);
        std::printf("result: %s\n", line.c_str());
        std::fflush(stdout);
        return true;
    });
    ScenarioScript::RegisterCommand("gold", [](const ScenarioScript::Args& a, std::string& error) {
        int amount = 0;
        if (a.size() != 1 || !Index(a[0], amount) || battle::AddGold(amount, "script") != battle::Refusal::None) {
            error = "gold needs an amount and a running battle";
            return false;
        }
        return true;
    });
    // A battle command (battle/BattleCommand.h) applied as the automatic player applies it.
    ScenarioScript::RegisterCommand("move", [](const ScenarioScript::Args& a, std::string& error) {
        std::string move;
        for (const auto& word : a) move += (move.empty() ? "" : " ") + word;
        // The text is parsed here only to learn whether it is well formed. A misspelt move thus
        // fails with the parser's reason, while a correct one that the battle refuses fails below
        // with "does not apply now" and the refusal's text.
        if (std::string why; !battle::BattleCommand::Parse(move, &why)) {
            error = "move " + move + ": " + why;
            return false;
        }
        const battle::CommandResult done = AutoPlayer::Apply(move);
        if (done) return true;
        error = "move " + move + " does not apply now: " + std::string(battle::RefusalText(done.why));
        return false;
    });
    // The strong save of --save strong (debug aid).
    ScenarioScript::RegisterCommand("strong", [](const ScenarioScript::Args&, std::string&) {
        AutoPlayer::Strengthen();
        return true;
    });
    // The living units: kind, camp, hit points, position and status, one a line.
    ScenarioScript::RegisterCommand("units", [](const ScenarioScript::Args&, std::string& error) {
        if (!battle::Wave().open) {
            error = "units needs a running battle";
            return false;
        }
        for (const battle::UnitView& unit : battle::Units()) {
            if (!unit.kind) continue;
            // The target and how far it stands against the reach tell a stuck unit from a waiting one.
            std::printf("unit: %s %s hp %d/%d at %s, %s status %d target %d at %s reach %s-%s skill %d%s\n",
                        unit.kind->c_str(), unit.enemy ? "enemy" : "player", unit.hp, unit.hpMax,
                        Utils::FormatNumber(unit.at.x).c_str(), Utils::FormatNumber(unit.at.y).c_str(), unit.status,
                        unit.targetId, Utils::FormatNumber(unit.targetDistance).c_str(),
                        Utils::FormatNumber(unit.minReach).c_str(), Utils::FormatNumber(unit.reach).c_str(),
                        unit.skillId, unit.firing ? " firing" : "");
        }
        std::fflush(stdout);
        return true;
    });
    // expect NAME OP NUMBER over the running battle's values, or expect money ID OP NUMBER over
    // the player's purse.
    ScenarioScript::RegisterCommand("expect", [](const ScenarioScript::Args& in, std::string& error) {
        // The money form is folded into the three parts of the plain form: "money 3 >= 100"
        // becomes "money 3", ">=" and "100". The rest of the command then handles both alike, and
        // error texts name the purse entry as the script wrote it.
        const bool money = in.size() == 4 && in[0] == "money";
        const ScenarioScript::Args a = money ? ScenarioScript::Args{in[0] + " " + in[1], in[2], in[3]} : in;
        long long want = 0, id = -1;
        std::optional<long long> value;
        try {
            std::size_t used = 0;
            // With any other number of parts, the text "x" makes stoll throw, so the usage error
            // is given before a[2] is touched on the next line. Comparing the used length refuses
            // numbers with a tail, such as "10x".
            want = std::stoll(a.size() == 3 ? a[2] : std::string("x"), &used);
            if (used != a[2].size()) throw std::invalid_argument("number");
            if (money) {
                id = std::stoll(in[1], &used);
                // The id is bounded before it is cast to int32_t further down, so the cast cannot
                // change it.
                if (used != in[1].size() || id < 0 || id > 100000) throw std::invalid_argument("id");
            }
        } catch (...) {
            error = "expect needs NAME OP NUMBER or money ID OP NUMBER";
            return false;
        }
        if (money) {
            if (const UserData* user = UserData::Current()) value = user->GetMoneyNum(static_cast<int32_t>(id));
        } else {
            value = BattleValue(a[0]);
        }
        if (!value) {
            error = money ? "expect: no player data now"
                          : "expect: no battle value " + a[0] + " now (" + BattleValueNames() + ")";
            return false;
        }
        const std::string& op = a[1];
        const long long v = *value;
        const bool known = op == "==" || op == "!=" || op == "<" || op == "<=" || op == ">" || op == ">=";
        // The last branch stands for ">=", but an unknown operator lands there as well, so the
        // result counts only together with the known flag. With 50 gold, "expect gold >= 100"
        // fails with "expected gold >= 100, it is 50".
        const bool holds = op == "==" ? v == want : op == "!=" ? v != want : op == "<" ? v < want : op == "<=" ? v <= want
                         : op == ">" ? v > want : v >= want;
        if (known && holds) return true;
        error = known ? "expected " + a[0] + " " + op + " " + a[2] + ", it is " + std::to_string(v)
                      : "expect: OP is one of == != < <= > >=";
        return false;
    });
    // The hub and its bottom bar closed and, two frames later, opened again as a battle's end
    // opens them: they show what the player's data unlocks now.
    ScenarioScript::RegisterCommand("reenter-home", [](const ScenarioScript::Args& a, std::string& error) {
        auto* ui = UIManager::Instance();
        if (!a.empty() || !AtHome()) {
            error = "reenter-home takes nothing and needs the home screens";
            return false;
        }
        ui->CloseUI("UIMain");
        ui->CloseUI("UIBottom");
        // The hook's id exists only after Add has returned, but the callback needs it to remove
        // itself. The shared int is created first and filled by the assignment, and the callback
        // reads it when it finally fires.
        auto hook = std::make_shared<int>(-1);
        // The first call lowers this to 1 and returns, the second reaches 0, removes the hook and
        // opens the screens. Without the removal they would be opened again every frame.
        auto frames = std::make_shared<int>(2);
        *hook = engine::FrameHooks::Add(engine::FramePhase::BeginFrame, [hook, frames] {
            if (--*frames > 0) return;
            engine::FrameHooks::Remove(*hook);
            if (auto* screens = UIManager::Instance()) {
                screens->OpenUI("UIMain", {});
                screens->OpenUI("UIBottom", {});
            }
        });
        return true;
    });
    // Always plays the normal mode (0); the battle type of --mode applies to --stage only. The
    // stage is looked up in the sheet when the command runs, since its argument check knows only
    // the general limit.
    ScenarioScript::RegisterCommand(
        "stage",
        [](const ScenarioScript::Args& a, std::string& error) {
            int level = 0;
            if (a.size() != 1 || !Index(a[0], level) || level < 1) {
                error = "stage needs a stage number";
                return false;
            }
            if (std::string missing = MissingStage(level, 0); !missing.empty()) {
                error = "stage: " + missing;
                return false;
            }
            StartStage(level);
            return true;
        },
        StageWord);
}

// Paused frames in a row that a replay accepts without a move; on the next one it gives up with
// exit code 1, so a replay that has gone astray does not hang forever.
constexpr int64_t kReplayHeldFrames = 600;

// --replay: the record's battle with its moves fed at their frames.
bool StartReplay(const engine::LaunchOptions& options, const std::string& deviceId, std::string& error) {
    if (BattleLaunch::replay.empty()) return true;
    std::string why;
    const auto text = engine::InputFiles::ReadRegularFile(BattleLaunch::replay, BattleRecord::kMaxBytes, why);
    auto kept = std::make_shared<BattleRecord>();
    if (!text || !BattleRecord::Parse(*text, *kept, why)) {
        error = "--replay " + BattleLaunch::replay + ": " + why;
        return false;
    }
    int level = 0;
    // Looking up a setting the record lacks yields empty text, which Index refuses, so a record
    // without a stage number ends in this error too.
    if (!Index(kept->settings["stage"], level) || level < 1) {
        error = "--replay " + BattleLaunch::replay + ": no stage number";
        return false;
    }
    // A record without a mode is played as normal, and one without a strong save as fresh.
    const std::string mode = kept->settings.count("mode") ? kept->settings["mode"] : "normal";
    BattleLaunch::battleType = mode == "trail" ? 2 : mode == "challenge" ? 1 : 0;
    AutoPlayer::save = kept->settings["save"] == "strong" ? AutoPlayer::Save::Strong : AutoPlayer::Save::Fresh;
    BattleLaunch::stage = level;
    // What the engine fixes at its start must be what the record was made with.
    const auto now = BattleRecord::Settings(options, deviceId, level, BattleLaunch::battleType,
                                            AutoPlayer::save == AutoPlayer::Save::Strong);
    std::string wanted;
    // The comparison goes both ways. A record with seed 7 and a run with seed 9 asks for "--seed
    // 7"; a setting given now but absent from the record asks for "(no --seed)". Unlike
    // TakeReplaySettings, this also refuses a recorded setting that the run lacks, because the
    // engine has already started by now.
    for (const char* name : {"seed", "frame-time", "clock", "device-id"}) {
        const auto a = kept->settings.find(name);
        const auto b = now.find(name);
        if (a == kept->settings.end() ? b != now.end() : b == now.end() || a->second != b->second)
            wanted += a == kept->settings.end() ? std::string(" (no --") + name + ")" : " --" + std::string(name) + " " + a->second;
    }
    if (!wanted.empty()) {
        error = "--replay " + BattleLaunch::replay + ": run it with" + wanted;
        return false;
    }
    if (auto* graphics = engine::GraphicsSystem::Current()) graphics->SkipUnseenFrames(true);
    AutoPlayer::Hooks hooks;
    // The position in the step list and the pause counter live in shared memory because the
    // callback may be copied, and each copy must go on from the same place.
    auto next = std::make_shared<std::size_t>(0);
    auto held = std::make_shared<int64_t>(0);
    hooks.source = [kept, next, held](int64_t frame) {
        std::vector<battle::BattleCommand> moves;
        // The recorded player answered every pause at once: a battle held this long waits for a
        // move the record does not have (none at all, or one far past the battle).
        GameRoot* root = GameRoot::Instance();
        *held = root && root->State().isGaming && engine::Time::timeScale() == 0 ? *held + 1 : 0;
        if (*held > kReplayHeldFrames) {
            std::printf("replay: the battle waits for a move at frame %lld that the record does not have\n",
                        static_cast<long long>(frame));
            std::fflush(stdout);
            engine::Application::Quit(1);
            return moves;
        }
        // Hands out the steps of exactly this frame and relies on the steps being ordered by
        // frame. With steps at 10, 10 and 25, frame 10 yields two moves and frame 25 one. If the
        // first call after 10 came at 26, the step of 25 would be too old, and the replay ends
        // with code 1 instead of applying it late.
        for (; *next < kept->steps.size() && kept->steps[*next].frame <= frame; ++*next) {
            if (kept->steps[*next].frame < frame) {
                std::printf("replay: the move \"%s\" of frame %lld was missed\n",
                            kept->steps[*next].command.Words().c_str(),
                            static_cast<long long>(kept->steps[*next].frame));
                engine::Application::Quit(1);
                return std::vector<battle::BattleCommand>{};
            }
            moves.push_back(kept->steps[*next].command);
            *held = 0;
        }
        // The recorded end frame itself is still allowed, since the result may come during it;
        // only a later frame means the battle has taken another course. A negative end frame turns
        // this check off.
        if (kept->endFrame >= 0 && frame > kept->endFrame) {
            std::printf("replay: no result by frame %lld, where the record ended\n", static_cast<long long>(kept->endFrame));
            std::fflush(stdout);
            engine::Application::Quit(1);
        }
        return moves;
    };
    // The returned number tells success: 0 only if the battle ended on the recorded frame and with
    // the recorded state hash. Equal hashes at different frames still count as a difference.
    hooks.ended = [kept](int64_t frame, uint64_t hash) {
        char line[160];
        std::snprintf(line, sizeof line, "replay: end frame %lld, state %016llx", static_cast<long long>(frame),
                      static_cast<unsigned long long>(hash));
        const bool same = frame == kept->endFrame && hash == kept->endHash;
        std::printf("%s: %s\n", line, same ? "as recorded" : "NOT as recorded");
        std::fflush(stdout);
        return same ? 0 : 1;
    };
    AutoPlayer::Install(std::move(hooks));
    return true;
}

}  // namespace

// Each parser returns empty text when it accepts the value and the complaint otherwise. Only
// single values are judged here; which options may stand together is decided in Start, once all of
// them are known.
void BattleLaunch::AddOptions(engine::OptionParser& p) {
    p.AddValue("--stage", "N", "start stage N (1 to the stages of its mode) once the home screens are open",
               [](std::string_view v) {
                   if (std::string why = StageWord({std::string(v)}); !why.empty())
                       return std::string("expects a stage number from 1 to ") + std::to_string(kMaxStage);
                   // The result of Index can be ignored, as StageWord has just accepted the same
                   // text. The message of StageWord is replaced because its wording is meant for
                   // scripts.
                   Index(std::string(v), stage);
                   return std::string();
               })
        .Default("the home screens");
    p.AddText("--script", "FILE", "run the scenario script FILE, then exit (format in the README)", &script)
        .Default("none");
    p.AddValue("--mode", "MODE", "with --stage: the battle mode, normal, challenge or trail (trail stage = (theme - 1) * 3 + difficulty)",
               [](std::string_view v) {
                   const char* names[] = {"normal", "challenge", "trail"};
                   for (int i = 0; i < 3; ++i)
                       if (v == names[i]) {
                           battleType = i;
                           return std::string();
                       }
                   return std::string("expected normal, challenge or trail");
               })
        .Default("normal");
    p.AddValue("--save", "SAVE", "with --stage: fresh (the data as it is) or strong (equipment, talents and facility levels raised first)",
               [](std::string_view v) {
                   if (v != "fresh" && v != "strong") return std::string("expected fresh or strong");
                   AutoPlayer::save = v == "strong" ? AutoPlayer::Save::Strong : AutoPlayer::Save::Fresh;
                   return std::string();
               })
        .Default("fresh");
    p.AddValue("--battle-limit", "SECONDS",
               "with --auto: give up a battle still open after SECONDS (above 0, at most 10000000) of game time, its "
               "paused phases included (result \"stalled\")",
               [](std::string_view v) {
                   try {
                       std::size_t used = 0;
                       const double s = std::stod(std::string(v), &used);
                       // Written as !(s > 0) so that "nan", which stod accepts, is refused too:
                       // every comparison with it is false. The upper limit also catches "inf".
                       if (used != v.size() || !(s > 0) || s > 1e7) throw std::invalid_argument("seconds");
                       AutoPlayer::battleLimit = s;
                       return std::string();
                   } catch (...) {
                       return std::string("expected a number of seconds");
                   }
               })
        .Default("none");
    p.AddText("--record", "FILE", "with --auto: write the battle's settings and moves to FILE (for --replay)", &record)
        .Default("none");
    p.AddText("--replay", "FILE", "play the battle recorded in FILE (same seed, frame time, clock and device id) and check its end",
              &replay)
        .Default("none");
    p.AddFlag("--auto", "with --stage: play the stage by itself, print each wave's end and the result, then exit",
              &autoPlay);
    p.AddFlag(
        "--campaign",
        "with --auto: spend the save's money like a thrifty player before the battle and keep the battle's rewards "
        "(one step of tools/content/balance.py's campaign)",
        &AutoPlayer::campaign);
}

// Lets --replay FILE work without repeating the record's settings. It changes the caller's options
// and device id in place, so it is of use only before the engine starts with them. Empty text
// means success, or that no replay was asked for.
std::string BattleLaunch::TakeReplaySettings(engine::LaunchOptions& options, std::string& deviceId) {
    if (replay.empty()) return {};
    std::string why;
    const auto text = engine::InputFiles::ReadRegularFile(replay, BattleRecord::kMaxBytes, why);
    BattleRecord kept;
    if (!text || !BattleRecord::Parse(*text, kept, why)) return "--replay " + replay + ": " + why;
    // Only the four names below are compared, so the stage, mode and save passed here have no
    // effect on the outcome.
    const auto given = BattleRecord::Settings(options, deviceId, 1, 0, false);
    std::string wanted;
    for (const char* name : {"seed", "frame-time", "clock", "device-id"}) {
        const auto a = kept.settings.find(name);
        const auto b = given.find(name);
        // A setting the command line left out is no conflict; it is taken over below. One that was
        // given must equal the recorded text: seed 9 against a recorded 7 is refused with "--seed
        // 7". Nothing is changed until all four have passed.
        if (b != given.end() && (a == kept.settings.end() || a->second != b->second))
            wanted += a == kept.settings.end() ? std::string(" (no --") + name + ")"
                                               : " --" + std::string(name) + " " + a->second;
    }
    if (!wanted.empty()) return "--replay " + replay + ": run it with" + wanted;
    // Parse checked each value's range.
    if (auto it = kept.settings.find("seed"); it != kept.settings.end()) options.seed = std::stoull(it->second);
    if (auto it = kept.settings.find("frame-time"); it != kept.settings.end())
        options.frameTime = std::strtod(it->second.c_str(), nullptr);
    if (auto it = kept.settings.find("clock"); it != kept.settings.end()) options.clock = std::stoll(it->second);
    if (auto it = kept.settings.find("device-id"); it != kept.settings.end()) deviceId = it->second;
    return {};
}

// Refuses bad combinations first, then adds the hooks and last starts the script. On false the
// error is set and the caller must not go on, as some hooks may be in place already.
bool BattleLaunch::Start(const engine::LaunchOptions& options, const std::string& deviceId, std::string& error) {
    RegisterScriptWords();
    // Must stay ahead of StartReplay, which sets the stage itself; tested afterwards, each replay
    // would look as if --stage had been given as well.
    if (!replay.empty() && (autoPlay || !record.empty() || stage > 0 || !script.empty())) {
        error = "--replay plays the recorded stage by itself: leave out --auto, --record, --stage and --script";
        return false;
    }
    if (AutoPlayer::campaign && (!autoPlay || stage <= 0)) {
        error = "--campaign plays a stage by itself: add --auto and --stage";
        return false;
    }
    if (!record.empty() && !autoPlay) {
        error = "--record records the automatic player: add --auto";
        return false;
    }
    // Placed before the stage block below, because that block reads the stage and battle type
    // which a replay has just filled in.
    if (!StartReplay(options, deviceId, error)) return false;
    // The board's events are recorded from the start of the main scene.
    engine::FrameHooks::Add(engine::FramePhase::BeginFrame, [] { battle::ListenToBoard(); });
    if (!script.empty()) CountStrikes();
    if (!script.empty()) engine::FrameHooks::Add(engine::FramePhase::AfterUpdate, [] {
        if (engine::ScenarioScript::Running()) PrintHudChanges();
    });
    // Level and mode are copied into the hook, so later changes to the static fields do not reach
    // it. The shared flag makes it act once: without it, coming home after the battle would start
    // the stage again.
    if (stage > 0) {
        const int level = stage, mode = battleType;
        auto started = std::make_shared<bool>(false);
        engine::FrameHooks::Add(engine::FramePhase::AfterUpdate, [level, mode, started] {
            if (*started || !AtHome()) return;
            *started = true;
            // Checked before the save is touched, so an impossible stage leaves the player's data
            // as it was and quits with code 2. Afterwards the order counts: strengthen, then
            // spend, then start, so that the battle begins with the result of both.
            if (std::string missing = MissingStage(level, mode); !missing.empty()) {
                std::fprintf(stderr, "--stage: %s\n", missing.c_str());
                engine::Application::Quit(2);
                return;
            }
            if (AutoPlayer::save == AutoPlayer::Save::Strong) AutoPlayer::Strengthen();
            if (AutoPlayer::campaign) AutoPlayer::SpendBetweenStages();
            StartStage(level, mode);
        });
    }
    // A replay never gets here, since --auto is refused with it; otherwise this Install would
    // follow the one made in StartReplay.
    if (autoPlay) {
        // Frames that no screenshot keeps need no drawing.
        if (auto* graphics = engine::GraphicsSystem::Current()) graphics->SkipUnseenFrames(true);
        AutoPlayer::Hooks hooks;
        if (!record.empty()) {
            // One record shared by both callbacks: "moved" appends the steps during play, and
            // "ended" adds the end frame and state hash. The settings are taken now, so they
            // describe the run as it was started.
            auto kept = std::make_shared<BattleRecord>();
            kept->settings = BattleRecord::Settings(options, deviceId, stage, battleType,
                                                    AutoPlayer::save == AutoPlayer::Save::Strong);
            hooks.moved = [kept](int64_t frame, const battle::BattleCommand& command) {
                kept->steps.push_back({frame, command});
            };
            hooks.ended = [kept](int64_t frame, uint64_t hash) {
                kept->endFrame = frame;
                kept->endHash = hash;
                // The file is written only here, when the battle ends, so a run stopped earlier
                // writes no record. A failed write returns 1 instead of 0.
                if (engine::Files::WriteAtomic(record, kept->Write())) return 0;
                std::fprintf(stderr, "--record: cannot write %s\n", record.c_str());
                return 1;
            };
        }
        AutoPlayer::Install(std::move(hooks));
    }
    if (script.empty()) return true;
    // A script prints what it checks; frames that no screenshot keeps need no drawing.
    if (auto* graphics = engine::GraphicsSystem::Current()) graphics->SkipUnseenFrames(true);
    std::string why;
    const auto text = engine::InputFiles::ReadRegularFile(script, engine::ScenarioScript::kMaxBytes, why);
    if (!text) {
        error = "--script " + script + ": " + why;
        return false;
    }
    // Load puts its reason into the same error string, and the next line sets the option and file
    // name in front of it.
    if (!engine::ScenarioScript::Load(*text, error)) {
        error = "--script " + script + ": " + error;
        return false;
    }
    // Called when the script is over: empty text means that it went through and the game exits
    // with 0, anything else is printed and exits with 1. A calling program can thus judge the run
    // by its exit code alone.
    engine::ScenarioScript::Start([](const std::string& failure) {
        if (!failure.empty()) std::fprintf(stderr, "--script: %s\n", failure.c_str());
        engine::Application::Quit(failure.empty() ? 0 : 1);
    });
    return true;
}
