// The battle snapshot: the running battle written between waves as one JSON text under the
// preference "record", so that a battle left by closing the app can be resumed from the home
// screen, and read back for that.
//
// Design note: the stored text is outside input (a preferences file anyone can edit), so Read
// checks the whole document before anything uses it: the grid exactly 8 × 18 with its cells in
// place, every shape as long as its width × height and inside the grid, ids above 0 and
// unique, counts not below 0, enum values in range, the type ids naming rows of the
// configuration and every asset key of the written rows inside the asset root. A document that
// fails any check, or a text that is not JSON, is no snapshot at all: GetRecord and CheckRecord
// log it and delete the key, so the home screen starts as if none had been stored. Reading goes
// by member name into the known types only; the configuration rows of the records are taken
// again from the configuration by their ids, never from the text. What the text does not hold is
// rebuilt: the battle state's registries of props, relics and cell pieces from the restored
// records, the cell-piece counter past the largest restored id, the prop counter past every
// restored prop and relic id.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "battle/BattleFlow.h"
#include "battle/BattleRoot.h"

class GameRecovery {
public:
    static constexpr const char* Key = "record";

    // The remote switch of the whole feature (battleRecordABConfig.Open).
    static bool Open();
    // Stores the running battle (BattleRoot::Current) when the switch is open and the player is
    // above Constants.BattleRecoveryUnlockLevel; saves the preferences at once.
    static void RecordGame();
    // The stored snapshot, or none (switch closed, nothing stored, or a text that fails Read,
    // which is then deleted). `player` answers the player's skins for the restored props.
    static std::shared_ptr<GameRecoveryData> GetRecord(IBattlePlayer* player = nullptr);
    // A readable snapshot is stored (a stored one that fails Read is deleted).
    static bool CheckRecord(IBattlePlayer* player = nullptr);
    static void Delete();

    // The text of the battle the root holds (its state, board, cards and units).
    static std::string Write(const BattleRoot& root);
    // The document of the text, checked whole; none, with the reason, when any check fails.
    static std::shared_ptr<GameRecoveryData> Read(std::string_view text, std::string* error = nullptr,
                                                  IBattlePlayer* player = nullptr);
    // Makes the player's battle skills again (the battle's skill factory must exist) and gives
    // each the cooldown state written for its skill id.
    static void RestorePlayerSkills(GameData& game, const std::vector<PlayerSkillState>& states);
};

// The write points of the edit screen and the result screen, as the running game installs them.
class GameRecoverySnapshot : public IBattleSnapshot {
public:
    void RecordGame() override { GameRecovery::RecordGame(); }
    void Delete() override { GameRecovery::Delete(); }
};
