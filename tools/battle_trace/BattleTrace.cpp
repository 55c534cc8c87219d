/*
 * Plays a fixed script of battle steps and writes what each one leaves behind as text. Run keeps
 * the configuration, game data, skills and board as locals and installs a BattleRoot pointing at
 * them for the length of the battle. The steps share one game state and one seeded random source,
 * so their order is part of the output: an added or moved step that draws can change the lines
 * after it. Offer and Store only format what the steps produced.
 */
#include "tools/battle_trace/BattleTrace.h"

#include <map>
#include <memory>
#include <sstream>

#include "battle/BattleRoot.h"
#include "battle/board/GameData.h"
#include "battle/board/RecordBoard.h"
#include "battle/cards/SkillController.h"
#include "battle/skills/BaseSkill.h"
#include "config/ConfigManager.h"
#include "core/GameLanuch.h"
#include "engine/Format.h"
#include "engine/Random.h"

namespace battle_trace {
namespace {

std::string Num(float value) { return engine::ToString(engine::FormatArg(value)); }

// Keeps the order in which the cards were offered. An empty offer still prints its name and colon,
// and the pointers must not be null.
void Offer(std::ostringstream& out, const char* name, const std::vector<const QuickType::Choose*>& cards) {
    out << name << ":";
    for (const QuickType::Choose* card : cards) out << " " << card->Id << " (" << card->Func.str() << ")";
    out << "\n";
}

void Store(std::ostringstream& out, const SkillController& s) {
    for (const auto& [ut, byMinion] : s.attributes)
        for (const auto& [mt, byAttribute] : byMinion)
            for (const auto& [at, value] : byAttribute)
                out << "  attributes[" << static_cast<int>(ut) << "][" << static_cast<int>(mt) << "]["
                    << static_cast<int>(at) << "] = " << Num(value) << "\n";
    // The number in parentheses is how many entries went into the sum, so one entry split into two
    // shows up even if the sum stays the same.
    for (const auto& [pot, byAttribute] : s.propOthers)
        for (const auto& [at, values] : byAttribute)
            out << "  propOthers[" << static_cast<int>(pot) << "][" << static_cast<int>(at)
                << "] = " << Num(SkillController::SumFloat(values)) << " (" << values.size() << ")\n";
    // Name stores are hash maps: print them sorted.
    std::map<std::string, std::string> named;
    // The store's name in the key keeps equal names in different stores apart. It also decides the
    // order: FuncAttributes, NormalAttributes, then SpecialAttribute.
    for (const auto& [name, value] : s.FuncAttributes) named["FuncAttributes[" + name + "]"] = Num(value);
    for (const auto& [name, value] : s.SpecialAttribute) named["SpecialAttribute[" + name + "]"] = Num(value);
    for (const auto& [name, values] : s.NormalAttributes)
        named["NormalAttributes[" + name + "]"] =
            Num(SkillController::SumFloat(values)) + " (" + std::to_string(values.size()) + ")";
    for (const auto& [key, value] : named) out << "  " << key << " = " << value << "\n";
    for (const auto& [wave, byAttribute] : s.WaveAttribute)
        for (const auto& [at, value] : byAttribute)
            out << "  WaveAttribute[" << wave << "][" << static_cast<int>(at) << "] = " << Num(value) << "\n";
}

}  // namespace

// A successful trace is never empty, because the heading is written first; callers can therefore
// take empty text as failure. `error` may be null.
std::string Run(int32_t seed, const std::string& documentText, std::string* error) {
    ConfigManager config;
    if (!config.LoadConfigText(documentText)) {
        if (error) *error = config.LastError() ? config.LastError()->ToString() : "the document does not load";
        return {};
    }
    // Seeded before the battle objects exist, so that whatever they draw, even while being set up,
    // follows from the seed.
    engine::Random::InitState(seed);
    GameData game;
    SkillController skills;
    RecordBoard board(game);
    BattleRoot root;
    root.config = &config;
    root.gameData = &game;
    root.skillController = &skills;
    root.gameController = &board;
    // The root holds plain addresses of the locals above, so it must be uninstalled before they go
    // out of scope.
    BattleRoot::Install(&root);
    const bool variantWas = GameLanuch::getChooseConfig.Open;

    std::ostringstream out;
    out << "battle trace: seed " << seed << ", stage " << root.level << ", a fresh player\n";
    game.Init();
    skills.InitSkill();
    skills.InitChoose();
    game.InitHp();
    out << "InitHp: wall " << game.mHp << "/" << game.mHpMax << ", free cells";
    for (int32_t size : game.freeCells) out << " " << size;
    out << ", player skill " << (game.skills.empty() ? "none" : game.skills[0]->KindName()) << "\n";

    out << "experience:\n";
    // The gains pile up in the same battle (717 in all), so each line depends on those before it.
    for (int32_t kill : {12, 30, 45, 80, 150, 400}) {
        game.AddExp(kill);
        out << "  +" << kill << " -> level " << game.mLevel << ", exp " << game.mExp << "\n";
    }

    for (int32_t x = 1; x <= 6; ++x)
        for (int32_t y = 1; y <= 4; ++y) game.SetMapCell(x, y, BlockData{1, 0, 0, false});
    struct Placement {
        int32_t typeId, level, x, y;
    };
    std::vector<std::shared_ptr<PropData>> traced;
    for (const Placement& p : {Placement{101, 1, 2, 2}, Placement{201, 2, 4, 2}, Placement{6, 1, 3, 3},
                               Placement{2, 1, 3, 2}}) {
        auto prop = game.AddProp(p.typeId, p.level, false);
        RecordBoard::Place(game, *prop, p.x, p.y);
        // Type 2 is placed but not printed. Its cell (3,2) touches (2,2), (4,2) and (3,3), where
        // the three traced props are placed.
        if (p.typeId != 2) traced.push_back(prop);
    }

    GameLanuch::getChooseConfig.Open = false;
    Offer(out, "variant A offer", skills.GetChooseItems(3, false, false));
    // The second offer draws on from where the first left the random source. The switch then stays
    // on for the cards and props below.
    GameLanuch::getChooseConfig.Open = true;
    Offer(out, "variant B offer", skills.GetChooseItems(3, false, false));

    for (int32_t id : {1001, 1048}) skills.SelectChoose(id);
    out << "attribute store after cards 1001 and 1048:\n";
    Store(out, skills);

    out << "props:\n";
    for (const auto& prop : traced)
        out << "  " << prop->typeId << " level " << prop->level << ": CD " << Num(prop->CD()) << ", Effect "
            << Num(prop->Effect()) << ", Sell " << prop->Sell() << "\n";

    // The switch outlives this call, so the caller gets back the value it had.
    GameLanuch::getChooseConfig.Open = variantWas;
    BattleRoot::Install(nullptr);
    return out.str();
}

}  // namespace battle_trace
