// The stand-in's ad screen: while an offline ad runs for some frames it covers the game (its
// taps included) with the ad's kind, its placement and a countdown, as a network's full-screen
// ad would. The SDK draws it itself, above every screen of the game, in English: it is the
// network's, not the game's.
#pragma once

#include <functional>
#include <string>

class CorvaneBrumeAdScreen {
public:
    static constexpr const char* Name = "CorvaneBrumeAd";
    // Above every screen layer of the game, below the debug panel.
    static constexpr int SortingOrder = 1000;

    // `clicked` runs at each tap on the ad.
    static void Show(bool rewarded, const std::string& placement, int frames, std::function<void()> clicked = {});
    // The frames left; the countdown shows them as seconds at 60 frames a second.
    static void Countdown(int framesLeft);
    static void Hide();
    static bool Shown();
    // The countdown's text for the frames left ("Reward in 2", "Closes in 2").
    static std::string CountdownText(bool rewarded, int framesLeft);
};
