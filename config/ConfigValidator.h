// Checks and summaries of a configuration document for the content tool and the loader: every
// sheet with its row count, the sheets in force under given A/B items, a document too hollow to
// play, the references between sheets that name nothing (wave rows to units, skills and
// buffs, stages to wave sheets and cell templates, money ids, equipment templates), and the store
// boxes' pools that can draw nothing.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "config/ConfigGameState.h"
#include "config/ConfigObject.h"

struct SheetSummary {
    std::string property;  // the member name
    std::string key;       // the document's key
    bool present = false;  // false when the document leaves the sheet out
    std::size_t rows = 0;
};

struct ConfigProblem {
    std::string sheet;
    int row = -1;
    std::string key;
    std::string message;
    // "Lm3[4].monster: names no unit \"m9\"", or the message alone for the whole document.
    std::string ToString() const;
};

class ConfigValidator {
public:
    static std::vector<SheetSummary> Sheets(const QuickType::ConfigObject& root);
    // The row counts of every sheet and the sheets in force, one line each.
    static std::string Summary(const QuickType::ConfigObject& root, const ConfigABItems& items);
    // What makes a document unfit to play, however well it reads: no sheet of the game at all,
    // or no stage in the normal-mode stage sheets in force under these items. Empty when the
    // game can start on it.
    static std::vector<ConfigProblem> Hollow(const QuickType::ConfigObject& root, const ConfigABItems& items);
    // Dangling references, in sheet order; an id of 0 (or an empty text) names nothing on purpose.
    static std::vector<ConfigProblem> Validate(const QuickType::ConfigObject& root,
                                               const IConfigGameState& game = IConfigGameState{});
    // The store boxes' pools that could draw nothing, in sheet order (EquipStore, FacilityStore).
    static std::vector<ConfigProblem> EmptyBoxPools(const QuickType::ConfigObject& root);
    // The pools of a store box that could draw nothing, whose weights sum to 0 or less: the
    // equipment box's normal pool, and its guaranteed pool while it has a period (mustNum > 0);
    // each facility pool that draws more than 0 pieces (or whose count is not [least, most]).
    // `row` is the row's place in its sheet (-1: not known, the id names it).
    static std::vector<ConfigProblem> EmptyBoxPools(const QuickType::EquipStore& store, int row = -1);
    static std::vector<ConfigProblem> EmptyBoxPools(const QuickType::FacilityStore& store, int row = -1);
};
