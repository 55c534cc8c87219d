// Checks and summaries of a configuration document for the content tool and the loader: every
// sheet with its row count, the sheets in force under given A/B items, a document too hollow to
// play, and the references between sheets that name nothing (wave rows to units, skills and
// buffs, stages to wave sheets and cell templates, money ids, equipment templates).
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
};
