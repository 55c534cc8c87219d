// Scenario-script words for the meta screens: the texts a screen shows (for golden files), the
// player's money and the device clock. The game registers them beside its battle words.
#pragma once

namespace MetaWords {

// ui-texts PATH        prints every shown element under PATH that holds a text, one line each:
//                      "<path below PATH>: <text>", in dump (layout) order
// money ID N           adds N (signed) of money ID to the player's data (placement gm)
// clock UNIX_SECONDS   the device clock reads that instant from now on (and moves with the game)
// clock-add SECONDS    the device clock jumps SECONDS (signed) ahead
void Register();

}  // namespace MetaWords
