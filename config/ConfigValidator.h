// Checks and summaries of a configuration document for the content tool: every sheet with its
// row count, the sheets in force under given A/B items, and the references between sheets that
// name nothing (wave rows to units, skills and buffs, stages to wave sheets and cell templates,
// money ids, equipment templates).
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
    // "Lm3[4].monster: names no unit \"m9\"".
    std::string ToString() const;
};

class ConfigValidator {
public:
    static std::vector<SheetSummary> Sheets(const QuickType::ConfigObject& root);
    // The row counts of every sheet and the sheets in force, one line each.
    static std::string Summary(const QuickType::ConfigObject& root, const ConfigABItems& items);
    // Dangling references, in sheet order; an id of 0 (or an empty text) names nothing on purpose.
    static std::vector<ConfigProblem> Validate(const QuickType::ConfigObject& root,
                                               const IConfigGameState& game = IConfigGameState{});
};
