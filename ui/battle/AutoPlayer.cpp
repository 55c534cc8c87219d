#include "ui/battle/AutoPlayer.h"

#include <algorithm>
#include <bit>
#include <set>
#include <cstdio>
#include <map>
#include <sstream>

#include "battle/BattleCommand.h"
#include "battle/BattleRoot.h"
#include "battle/BattleScenario.h"
#include "battle/BattleView.h"
#include "battle/EditPhaseRules.h"
#include "battle/board/GameData.h"
#include "battle/cards/SkillController.h"
#include "config/ConfigManager.h"
#include "core/EventManager.h"
#include "core/UIManager.h"
#include "engine/Application.h"
#include "engine/FrameHooks.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "player/UserData.h"
#include "ui/GameRoot.h"
#include "ui/battle/AutoSpender.h"
#include "ui/battle/UIChoose.h"
#include "ui/battle/UIEdit.h"
#include "ui/battle/UIGame.h"
#include "ui/battle/UIGameResult.h"
#include "ui/battle/UIKillBossChoose.h"
#include "ui/battle/UIReborn.h"
#include "ui/battle/UITrailChoose.h"
#include "ui/home/TutorialSteps.h"

namespace {

void Print(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

template <class Screen>
Screen* OpenScreen() {
    auto* ui = UIManager::Instance();
    return ui ? dynamic_cast<Screen*>(ui->GetUI(Screen::Key)) : nullptr;
}

UIEdit* EditPhase() {
    GameRoot* root = GameRoot::Instance();
    auto* edit = OpenScreen<UIEdit>();
    return root && root->State().isGaming && BattleRoot::Current().boardController && edit && !edit->isClosing &&
                   engine::Time::timeScale() == 0
               ? edit
               : nullptr;
}

// A trail battle runs while its props are placed: moves wait only for the card screens.
bool TrailPlacing() {
    GameRoot* root = GameRoot::Instance();
    auto* ui = UIManager::Instance();
    return root && root->State().isGaming && root->State().BattleType == EBattleType::Trail &&
           BattleRoot::Current().boardController && ui && !ui->GetUI(UITrailChoose::Key) && !ui->GetUI(UIChoose::Key) &&
           engine::Time::timeScale() > 0;
}

// ---- the policy -------------------------------------------------------------------------------

bool Twins(const battle::PropView& a, const battle::PropView& b) {
    return a.id != b.id && !a.maxLevel && a.typeId == b.typeId && a.level == b.level;
}

// A cell to drop `data` on so that it merges into `other` (its footprint meets only `other`
// among props, every cell a facility cell).
std::optional<battle::CellXY> MergeCell(const battle::BoardView& board, const battle::PropView& data,
                                        const battle::PropView& other) {
    if (board.cells.empty()) return std::nullopt;
    for (int32_t x = other.start.x; x <= other.end.x; ++x)
        for (int32_t y = other.start.y; y <= other.end.y; ++y) {
            const auto cells = battle::DropFootprint(data.id, {x, y});
            bool meets = false, clear = !cells.empty();
            for (const battle::CellXY c : cells) {
                const battle::CellView* cell = board.Cell(c.x, c.y);
                if (!cell || !cell->facility) clear = false;
                if (!cell) continue;
                if (cell->propId == other.id)
                    meets = true;
                else if (cell->propId > 0 && cell->propId != data.id)
                    clear = false;
            }
            if (meets && clear) return battle::CellXY{x, y};
        }
    return std::nullopt;
}

// The first free cell (bottom rows first) whose footprint is all free facility cells.
std::optional<battle::CellXY> FreeCell(const battle::BoardView& board, const battle::PropView& data) {
    if (board.cells.empty()) return std::nullopt;
    for (int32_t y = Constants::CELL_NUM_Y - 1; y >= 0; --y)
        for (int32_t x = 0; x < Constants::CELL_NUM_X; ++x) {
            // The stack cell parks a prop, and a parked prop is sold at the start.
            if (board.Cell(x, y)->stack) continue;
            const auto cells = battle::DropFootprint(data.id, {x, y});
            bool clear = !cells.empty();
            for (const battle::CellXY c : cells) {
                const battle::CellView* cell = board.Cell(c.x, c.y);
                clear = clear && cell && cell->empty;
            }
            if (clear) return battle::CellXY{x, y};
        }
    return std::nullopt;
}

std::string PutMove(const battle::PropView& data, battle::CellXY cell) {
    return "put " + std::to_string(data.id) + " " + std::to_string(cell.x) + " " + std::to_string(cell.y);
}

// The next edit-phase move: a merge, a placement, or start.
std::string NextEditMove() {
    const battle::BoardView view = battle::Board();
    std::vector<battle::PropView> shelf;
    for (const battle::ShelfThing& thing : view.shelf)
        if (thing.prop) shelf.push_back(*thing.prop);
    std::stable_sort(shelf.begin(), shelf.end(),
                     [](const battle::PropView& a, const battle::PropView& b) { return a.level > b.level; });
    const std::vector<battle::PropView>& board = view.props;
    for (const battle::PropView& data : shelf)
        for (const battle::PropView& other : board)
            if (Twins(data, other))
                if (auto cell = MergeCell(view, data, other)) return PutMove(data, *cell);
    for (const battle::PropView& data : shelf)
        if (auto cell = FreeCell(view, data)) return PutMove(data, *cell);
    for (const battle::PropView& a : board)
        for (const battle::PropView& b : board)
            if (Twins(a, b))
                if (auto cell = MergeCell(view, a, b)) return PutMove(a, *cell);
    // Gold left over buys more props while the shelf is used up and the board has room; a free
    // reroll is not taken, so this ends.
    const GameData* game = BattleRoot::Current().gameData;
    const int32_t price = EditPhaseRules::RerollPrice();
    if (shelf.empty() && EditPhase() && game && price > 0 && game->Gold() >= price && game->GetEmptyCellCount() > 0)
        return "reroll";
    return "start";
}

// The move the open card screens ask for, if any.
std::string NextChoiceMove() {
    if (auto* choose = OpenScreen<UIChoose>()) {
        int best = -1;
        for (std::size_t i = 0; i < choose->chooses.size() && i < choose->cards.size(); ++i) {
            UIChooseCard* view = choose->cards[i].Get();
            // The cards take taps once they are dealt, and none after the pick.
            if (!view || !view->Interactable()) return {};
            const QuickType::Choose* card = choose->chooses[i];
            if (!card || !GameData::CheckSelect(*card)) continue;
            if (best < 0 || card->Quality > choose->chooses[static_cast<std::size_t>(best)]->Quality) best = static_cast<int>(i);
        }
        if (best >= 0) return "card " + std::to_string(best);
    }
    if (OpenScreen<UIReborn>()) return "decline";
    if (auto* ui = UIManager::Instance()) {
        if (ui->GetUI("Tutorial7_0")) return "listen";
        // The summon step, when it comes, holds the battle: the King waits for it.
        const GameRoot* root = GameRoot::Instance();
        const bool stepDone = root && root->userData && root->userData->CheckTutorial(static_cast<int32_t>(TutorialType::SummonKing));
        const UIGame* hud = OpenScreen<UIGame>();
        const GameData* game = BattleRoot::Current().gameData;
        const engine::GameObject* button = hud ? hud->go_summon.Get() : nullptr;
        if (game && game->KingStatus == KingStatus::CanSummon && button && button->activeInHierarchy() &&
            (stepDone || ui->GetUI("Tutorial8_0")))
            return "summon";
    }
    if (auto* pick = OpenScreen<UITrailChoose>()) {
        // Two cards: props before skills, higher levels and qualities first.
        auto value = [](const TrailCardData& c) { return c.isProp ? 100 + c.propLevel : c.chooseData ? c.chooseData->Quality : 0; };
        if (pick->selectCount >= 2) {
            static engine::Handle<UITrailChoose> confirmed;
            if (confirmed.Get() == pick) return {};
            confirmed = engine::Handle<UITrailChoose>(pick);
            return "trail-confirm";
        }
        int best = -1;
        for (std::size_t i = 0; i < pick->cardItemList.size(); ++i) {
            UITrailChooseItem* item = pick->cardItemList[i].Get();
            UIChooseCard* face = item ? item->card.Get() : nullptr;
            if (!face || !face->Interactable()) return {};
            if (item->IsSelect()) continue;
            if (best < 0 || value(item->data) > value(pick->cardItemList[static_cast<std::size_t>(best)]->data)) best = static_cast<int>(i);
        }
        return best >= 0 ? "trail-pick " + std::to_string(best) : std::string();
    }
    if (auto* boss = OpenScreen<UIKillBossChoose>()) {
        // Face down, every card looks alike: the free turns take the first cards still closed.
        if (boss->offer.freeTurns > 0) {
            for (std::size_t i = 0; i < boss->cardItemList.size(); ++i) {
                UIKillBossChooseCard* dealt = boss->cardItemList[i].Get();
                UIChooseCard* view = dealt ? dealt->card.Get() : nullptr;
                if (!view || !view->Interactable()) return {};
                if (!dealt->IsSelect()) return "boss " + std::to_string(i);
            }
            return {};
        }
        static engine::Handle<UIKillBossChoose> confirmed;
        if (boss->goConfirm && boss->goConfirm->activeSelf() && confirmed.Get() != boss) {
            confirmed = engine::Handle<UIKillBossChoose>(boss);
            return "confirm";
        }
    }
    return {};
}

// ---- what the run prints ----------------------------------------------------------------------

struct Watch {
    AutoPlayer::Hooks hooks;
    bool ended = false;
    int32_t lastGold = 0;
    int64_t goldEarned = 0;
    double battleTime = 0;
    double heldTime = 0;  // since the battle opened, paused phases included
    std::set<std::string> skillKinds;  // made in the battle
};

Watch& W() {
    static Watch w;
    return w;
}

void Summarise(bool stalled) {
    Watch& w = W();
    const battle::WaveView waves = battle::Wave();
    const GameData* game = BattleRoot::Current().gameData;
    char time[32];
    std::snprintf(time, sizeof time, "%.2f", w.battleTime);
    std::string line = std::string("result: ") + (stalled ? "stalled" : waves.won ? "win" : "fail");
    if (waves.open) line += ", waves " + std::to_string(waves.wave) + "/" + std::to_string(waves.maxWave);
    if (game) line += ", wall " + std::to_string(game->Hp()) + "/" + std::to_string(game->mHpMax);
    line += ", gold earned " + std::to_string(w.goldEarned) + ", battle time " + time + " s";
    Print(line);
    std::string kinds = "skill kinds made:";
    for (const std::string& kind : w.skillKinds) kinds += " " + kind;
    Print(kinds);
}

void Frame() {
    Watch& w = W();
    if (w.ended) return;
    GameRoot* root = GameRoot::Instance();
    if (root && root->State().isGaming) {
        w.battleTime += engine::Time::deltaTime();
        // The limit counts the paused phases too (edit phase, card choices): a battle held there
        // is as stalled as one whose wave never ends.
        w.heldTime += engine::Time::unscaledDeltaTime();
        if (const GameData* game = BattleRoot::Current().gameData) {
            if (game->Gold() > w.lastGold) w.goldEarned += game->Gold() - w.lastGold;
            w.lastGold = game->Gold();
        }
    }
    auto* ui = UIManager::Instance();
    const bool stalled = AutoPlayer::battleLimit > 0 && w.heldTime > AutoPlayer::battleLimit;
    auto* result = ui ? dynamic_cast<UIGameResult*>(ui->GetUI(UIGameResult::Key)) : nullptr;
    // A campaign keeps what the battle earned: the rewards are taken once the screen counted them.
    if (!stalled && result && AutoPlayer::campaign && !result->rewardsShown) return;
    if (stalled || result) {
        w.ended = true;
        Summarise(stalled);
        if (result && AutoPlayer::campaign) {
            std::map<int32_t, int32_t> sorted;
            for (const auto& [id, amount] : result->rewards) sorted[id] += amount;
            std::string line;
            for (const auto& [id, amount] : sorted) line += " " + std::to_string(id) + " x" + std::to_string(amount);
            Print("rewards:" + (line.empty() ? std::string(" none") : line));
            result->GetRewards(result->rewardTimes);
        }
        engine::Application::Quit(w.hooks.ended ? w.hooks.ended(engine::Time::frameCount(), AutoPlayer::StateHash()) : 0);
        return;
    }
    if (w.hooks.source) {
        for (const battle::BattleCommand& command : w.hooks.source(engine::Time::frameCount()))
            if (const battle::CommandResult done = AutoPlayer::Apply(command); !done) {
                Print("replay: the move \"" + command.Words() + "\" of frame " +
                      std::to_string(engine::Time::frameCount()) + " does not apply (the battle went another way: " +
                      std::string(battle::RefusalText(done.why)) + ")");
                w.ended = true;
                engine::Application::Quit(1);
                return;
            }
        return;
    }
    // A few moves a frame at most: each waits for what the last one changed to settle.
    for (int i = 0; i < 64; ++i) {
        std::string move = NextChoiceMove();
        if (move.empty() && EditPhase()) move = NextEditMove();
        if (move.empty() && TrailPlacing()) {
            move = NextEditMove();
            if (move == "start") return;
        }
        if (move.empty()) return;
        const bool put = move.rfind("put", 0) == 0;
        // A drop the board refuses ends the edit phase rather than being tried again forever.
        if (!AutoPlayer::Apply(move)) {
            if (put) AutoPlayer::Apply("start");
            return;
        }
        if (!put) return;
    }
}

}  // namespace

void AutoPlayer::Install(Hooks hooks) {
    W().hooks = std::move(hooks);
    battle::WatchReports(Print);
    SkillController::onSkillMade = [](const char* kind) { W().skillKinds.insert(kind); };
    engine::FrameHooks::Add(engine::FramePhase::AfterUpdate, [] { Frame(); });
}

battle::CommandResult AutoPlayer::Apply(const std::string& move) {
    const std::optional<battle::BattleCommand> command = battle::BattleCommand::Parse(move);
    return command ? Apply(*command) : battle::CommandResult{battle::Refusal::NoSuchThing};
}

battle::CommandResult AutoPlayer::Apply(const battle::BattleCommand& command) {
    // What the player sees before the command acts: the wave's line, and the summon step read
    // through (its button is the HUD's).
    if (battle::Check(command) == battle::Refusal::None) {
        if (command.kind == battle::CommandKind::StartWave)
            if (const battle::WaveView waves = battle::Wave(); waves.open)
                Print("wave " + std::to_string(waves.wave) + " starts");
        if (command.kind == battle::CommandKind::SummonKing)
            if (auto* ui = UIManager::Instance()) ui->CloseUI("Tutorial8_0");
    }
    const battle::CommandResult done = battle::Apply(command);
    if (done && W().hooks.moved) W().hooks.moved(engine::Time::frameCount(), command);
    return done;
}

void AutoPlayer::Strengthen() {
    GameRoot* root = GameRoot::Instance();
    UserData* user = root ? root->userData.get() : nullptr;
    const ConfigManager* config = user ? user->Config() : nullptr;
    if (!user || !config) return;
    for (TalentType type : {TalentType::WallHp, TalentType::Atk, TalentType::Hp})
        for (int i = 0; i < 20 && !user->TalentMaxLevel(type); ++i) user->AddTalentLevel(type);
    // The talent rewards reached are paid with their marks; their pop-ups would cover the battle.
    if (auto* ui = UIManager::Instance()) ui->CloseUI("UITalentRewardPop");
    if (const auto* props = config->GetProps())
        for (const QuickType::Prop& prop : *props)
            for (int i = user->GetFacilityLevel(prop.Id); i < 8; ++i) user->UpgradeFacility(prop.Id);
    for (EquipData* equip : user->GetEquipDatas()) {
        equip->quality = 3;
        for (int i = 0; i < 30 && !equip->CheckMaxLv(); ++i) equip->LevelUp();
    }
    user->SaveAll();
}

void AutoPlayer::SpendBetweenStages() {
    GameRoot* root = GameRoot::Instance();
    UserData* user = root ? root->userData.get() : nullptr;
    const ConfigManager* config = user ? user->Config() : nullptr;
    if (!user || !config) return;
    auto* ui = UIManager::Instance();
    std::vector<std::string> before;
    if (ui) before = ui->GetAllUI();
    Print("spent: " + AutoSpender::Spend(*user, *config).Text());
    // The pop-ups the rules opened (a talent reward, a new piece) would cover the battle.
    if (ui) {
        std::vector<std::string> opened;
        for (const std::string& name : ui->GetAllUI())
            if (std::find(before.begin(), before.end(), name) == before.end()) opened.push_back(name);
        for (const std::string& name : opened) ui->CloseUI(name);
    }
    user->SaveAll();
}

uint64_t AutoPlayer::StateHash() {
    // FNV-1a over the board's text, the battle values and each living unit's id, hit points
    // and position bits.
    uint64_t h = 1469598103934665603ull;
    auto add = [&h](const std::string& text) {
        for (unsigned char ch : text) h = (h ^ ch) * 1099511628211ull;
    };
    add(battle::BoardText("state"));
    if (const GameData* game = BattleRoot::Current().gameData)
        add(std::to_string(game->Hp()) + " " + std::to_string(game->mHpMax) + " " + std::to_string(game->Gold()) + " " +
            std::to_string(game->KingHp()));
    if (const battle::WaveView waves = battle::Wave(); waves.open) {
        add(waves.summary);
        for (const battle::UnitView& unit : battle::Units())
            add(unit.name + " " + std::to_string(unit.hp) + " " + std::to_string(std::bit_cast<uint32_t>(unit.at.x)) +
                " " + std::to_string(std::bit_cast<uint32_t>(unit.at.y)));
    }
    return h;
}
