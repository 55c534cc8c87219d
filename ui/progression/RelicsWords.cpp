/*
 * Prints the relic and card-bag state as text and drives the bag from a scenario script. One
 * command reads the player's data and adds the bag and its cards when the screen is open, one
 * presses a card's button, and one sets the opened count. Nothing is kept between commands: player
 * and screen are looked up at each run.
 */
#include "ui/progression/RelicsWords.h"

#include <charconv>
#include <cstdio>
#include <string>

#include "config/ConfigEnums.h"
#include "core/UIManager.h"
#include "engine/ScenarioScript.h"
#include "engine/ui/Selectable.h"
#include "player/UserData.h"
#include "ui/progression/UIRelicsTalent.h"

namespace {

using engine::ScenarioScript;

void Print(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// Joins the rewards as id, "x" and number with a space between them, such as "3x10 5x2"; an empty
// list gives "-", so the printed line never ends in a blank.
std::string Rewards(const std::vector<RewardData>& list) {
    std::string out;
    for (const RewardData& r : list)
        out += (out.empty() ? "" : " ") + std::to_string(r.id) + "x" + std::to_string(r.num);
    return out.empty() ? "-" : out;
}

// The order of the tests matters: clean stays set until the card is shown again, so a card swept
// away reads "fading" whether or not it was flipped, and cr is looked at only once the card is
// born.
std::string CardLine(const UICard& card) {
    if (card.clean) return "fading";
    if (!card.born) return "dealt";
    if (!card.cr) return "face down";
    const CardReward& cr = *card.cr;
    // The amount is the same product the card's own label shows, so a money card doubled twice
    // prints 4 times BagCardMoneyNum.
    std::string face = cr.isMoney ? "Money " + std::to_string(cr.moneyId) + " x" +
                                        std::to_string(card.mul * Constants::BagCardMoneyNum)
                       : cr.isDouble ? "Double " + std::to_string(cr.doubleCount)
                                     : "X " + std::to_string(cr.xCount);
    return face + (card.anim ? " (flipping)" : "");
}

}  // namespace

void RelicsWords::Register() {
    ScenarioScript::RegisterCommand("relics", [](const ScenarioScript::Args& a, std::string& error) {
        const UserData* user = UserData::Current();
        if (!a.empty() || !user) {
            error = "relics takes nothing and needs the player's data";
            return false;
        }
        std::string held;
        // Walks the ids from JuamZhou to ChuiZi, both included, so it counts on these currencies
        // having consecutive numbers.
        for (int32_t id = static_cast<int32_t>(MoneyType::JuamZhou); id <= static_cast<int32_t>(MoneyType::ChuiZi);
             ++id)
            held += " " + std::to_string(id) + "x" + std::to_string(user->GetMoneyNum(id));
        std::string talents;
        for (int32_t id : user->relicsTalentUnlocked()) talents += " " + std::to_string(id);
        Print("relics: bags opened " + std::to_string(user->openBagCardCount()) + ", video bags " +
              std::to_string(user->bagCardRvCount()) + ", workers " + std::to_string(user->GetWorkerNum()) + ", gems " +
              std::to_string(user->GetMoneyNum(static_cast<int32_t>(MoneyType::Gem))) + ", held" + held + ", talents" +
              (talents.empty() ? std::string(" -") : talents));
        auto* screen = UIManager::Instance()
                           ? dynamic_cast<UIRelicsTalent*>(UIManager::Instance()->GetUI(UIRelicsTalent::Key))
                           : nullptr;
        // Without the relic-talent screen the player's line alone is a full answer, not an error.
        if (!screen) return true;
        const RelicsCardBag& bag = screen->bag;
        Print("bag: " + std::string(bag.pending() ? "open" : "idle") + " x" + std::to_string(bag.multiplier()) +
              ", dealt " + std::to_string(screen->count) + ", flipped " + std::to_string(bag.openCount()) + ", X " +
              std::to_string(bag.xCount()) + ", half pair " + std::to_string(bag.doubleCount()) + ", deck left " +
              std::to_string(bag.deck().size()) + ", holds " + Rewards(bag.rewards()));
        for (size_t i = 0; i < screen->cards.size(); ++i)
            if (const UICard* card = screen->cards[i].Get())
                Print("  card " + std::to_string(i) + ": " + CardLine(*card));
        return true;
    });
    ScenarioScript::RegisterCommand("relics-flip", [](const ScenarioScript::Args& a, std::string& error) {
        auto* screen = UIManager::Instance()
                           ? dynamic_cast<UIRelicsTalent*>(UIManager::Instance()->GetUI(UIRelicsTalent::Key))
                           : nullptr;
        if (!a.empty() || !screen) {
            error = "relics-flip takes nothing and needs the relic-talent screen";
            return false;
        }
        // The next card still face down takes the tap; once the bag is over there is none.
        if (!screen->BagRunning() || screen->bag.xCount() >= RelicsCardBag::MaxX) return true;
        // Takes the first card in dealing order that is born and not open. open is set at the tap
        // itself, so a second relics-flip during the first card's animation moves on to the next
        // card.
        for (auto& handle : screen->cards)
            if (UICard* card = handle.Get(); card && card->born && !card->open) {
                if (auto* button = card->GetComponent<engine::Button>()) button->Press();
                return true;
            }
        // Reached when the bag still runs but the cards are all open or not yet born, for instance
        // while balls are still flying in.
        error = "relics-flip found no card to flip";
        return false;
    });
    ScenarioScript::RegisterCommand("relics-bags", [](const ScenarioScript::Args& a, std::string& error) {
        int n = 0;
        UserData* user = UserData::Current();
        const bool number = a.size() == 1 &&
                            std::from_chars(a[0].data(), a[0].data() + a[0].size(), n).ptr == a[0].data() + a[0].size();
        if (!number || n < 0 || n > 1000000 || !user) {
            error = "relics-bags needs a count (0 to 10^6) and the player's data";
            return false;
        }
        // The call takes a change, not a total, so the difference is passed: with 12 bags opened
        // and N 5 it is -7.
        user->AddOpenBagCardCount(n - user->openBagCardCount());
        return true;
    });
}
