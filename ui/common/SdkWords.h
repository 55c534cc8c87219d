// Scenario-script words for the publisher SDK stand-in and its debug panel: a key press, a
// purchase started as a sell button starts it, the store's and the ads' policies, the player's
// purchase records, and the debug panel's tabs and widgets (tapped and typed into through the
// drawn panel, as a player would).
#pragma once

namespace SdkWords {

// key NAME                     presses and releases a key (F1 … F12, Escape, Return, Space, a … z,
//                              0 … 9) through the input path, as the window's keyboard does
// buy PRODUCT_ID               what a sell button does: with the store open, "UIWaiting" and the
//                              purchase of the product; fails while the store is closed
// store WORD[:FRAMES]          complete | fail | defer, after FRAMES frames (kept when absent);
//                              store open | closed | approve (the deferred purchases complete)
// ads rv|fs WORD[:FRAMES]      rewarded | aborted | failed, after FRAMES frames
// purchases                    prints the player's purchase records, gems and ad counts on one line
// debug-panel open|close       opens or closes the debug panel
// debug-tab TITLE              shows that tab (fails when there is none)
// debug-click FOLDOUT/LABEL    taps that drawn widget of the tab: a foldout's header (FOLDOUT
//                              alone), a button or a toggle; the label may have blanks
// debug-input FOLDOUT/LABEL TEXT  types TEXT into that input field and confirms it
void Register();

}  // namespace SdkWords
