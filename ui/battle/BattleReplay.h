// Deterministic replay of a battle: `--record FILE` writes what makes the battle (seed, frame
// time, clock, device id, stage, mode, save) and the player's moves by frame; `--replay FILE`
// starts the same battle and feeds the same moves at the same frames, then checks that it ends
// on the recorded frame with the recorded state hash.
//
// File format, one entry a line ('#' starts a comment):
//   seed N | frame-time S | clock UNIX_SECONDS | device-id ID | stage N | mode M | save S
//                        each with the range of its command-line option
//   FRAME MOVE...        a move of the automatic player (ui/battle/AutoPlayer.h) at that frame
//   end FRAME HASH       the frame the result showed and AutoPlayer::StateHash() then (hex)
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
struct LaunchOptions;
}

class BattleReplay {
public:
    // What a record may be: its size, and the last frame it may name.
    static constexpr std::size_t kMaxBytes = 4u << 20;
    static constexpr int64_t kMaxFrame = 10000000;
    struct Record {
        std::map<std::string, std::string> settings;  // "seed" → "3", ...
        std::vector<std::pair<int64_t, std::string>> moves;
        int64_t endFrame = -1;
        uint64_t endHash = 0;
    };
    // The record's text; false (with the line at fault) for a text that is not one.
    static bool Parse(const std::string& text, Record& out, std::string& error);
    static std::string Write(const Record& record);
    // The settings a run has (those the record keeps), from its options.
    static std::map<std::string, std::string> Settings(const engine::LaunchOptions& options, const std::string& deviceId,
                                                       int stage, int mode, bool strong);
};
