/*
 * Keeps one list of holder names, without duplicates, for the whole program and turns it into
 * pause and resume calls on the current battle. Hold pauses on each call, while Release resumes
 * only when it removes the last name.
 */
#include "battle/PauseHolders.h"

#include <algorithm>

#include "battle/Battle.h"
#include "battle/BattleRoot.h"

namespace {

std::vector<std::string>& Holders() {
    static std::vector<std::string> holders;
    return holders;
}

void SetFlag(bool paused) {
    BattleRoot& root = BattleRoot::Current();
    root.paused = paused;
    root.Flow().SetPaused(paused);
}

}  // namespace

void PauseHolders::Hold(const std::string& holder) {
    auto& holders = Holders();
    if (std::find(holders.begin(), holders.end(), holder) == holders.end()) holders.push_back(holder);
    SetFlag(true);
    BattleRoot::Current().Flow().PauseGame();
}

void PauseHolders::Release(const std::string& holder) {
    auto& holders = Holders();
    const auto it = std::find(holders.begin(), holders.end(), holder);
    // A name that holds nothing must not resume time, so releasing twice is harmless.
    if (it == holders.end()) return;
    holders.erase(it);
    // With "a" and "b" held, releasing "a" stops here and time stays still.
    if (!holders.empty()) return;
    SetFlag(false);
    IBattleFlow& flow = BattleRoot::Current().Flow();
    // A flow that is no longer running gets its flag cleared but is not set going again.
    if (flow.Running()) flow.ResumeGame();
}

bool PauseHolders::Holds(const std::string& holder) {
    const auto& holders = Holders();
    return std::find(holders.begin(), holders.end(), holder) != holders.end();
}

bool PauseHolders::Any() { return !Holders().empty(); }
std::vector<std::string> PauseHolders::List() { return Holders(); }
// Touches only the list: the paused flags and the flow stay as they are.
void PauseHolders::Clear() { Holders().clear(); }
