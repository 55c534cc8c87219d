// A battle as a record: what makes the battle (seed, frame time, clock, device id, stage, mode,
// save), the battle commands taken by frame, and the frame the result showed with the battle's
// state hash then. `--record FILE` writes one, `--replay FILE` plays it back and checks its end.
//
// Text form, one entry a line ('#' starts a comment):
//   seed N | frame-time S | clock UNIX_SECONDS | device-id ID | stage N | mode M | save S
//                        each with the range of its command-line option
//   FRAME COMMAND        the words of a battle command (battle/BattleCommand.h) taken that frame
//   end FRAME HASH       the frame the result showed and the state hash then (hex)
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "battle/BattleCommand.h"

namespace engine {
struct LaunchOptions;
}

class BattleRecord {
public:
    // What a record may be: its size, and the last frame it may name.
    static constexpr std::size_t kMaxBytes = 4u << 20;
    static constexpr int64_t kMaxFrame = 10000000;
    struct Step {
        int64_t frame = 0;
        battle::BattleCommand command;
        bool operator==(const Step&) const = default;
    };

    std::map<std::string, std::string> settings;  // "seed" → "3", ...
    std::vector<Step> steps;
    int64_t endFrame = -1;
    uint64_t endHash = 0;

    // The record's text; false (with the line at fault) for a text that is not one.
    static bool Parse(const std::string& text, BattleRecord& out, std::string& error);
    std::string Write() const;
    // The settings a run has (those the record keeps), from its options.
    static std::map<std::string, std::string> Settings(const engine::LaunchOptions& options,
                                                       const std::string& deviceId, int stage, int mode, bool strong);
};
