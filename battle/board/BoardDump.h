// The board of the running battle as text, for scenario scripts and their golden files: the
// 8 × 18 grid (one token a cell), the board controller's registries, the shelf row with the x
// of each thing, a few battle values, and the board events raised since the last dump.
//
// Grid tokens: "." no cell, "#" a locked cell, "_" a free facility cell, "!" a free fixed cell
// (no-drag); an upper-case letter a prop (A, B, … in registry order), a lower-case letter a
// relic, a digit a laid cell piece (its id). Event lines repeat at most once: a run of the same
// line shows as one line with "×n".
#pragma once

#include <string>

class BoardDump {
public:
    // Starts listening to the board's events (again after a new event bus).
    static void Listen();
    // The dump under a heading with the label; the event list starts afresh after it.
    static std::string Text(const std::string& label);
    // The grid alone.
    static std::string Grid();
};
