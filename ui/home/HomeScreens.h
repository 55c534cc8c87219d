// Registers the home and meta screens by name, the tutorial steps, the flying money icons of
// the top bar, and named stand-ins for the screens of later issues (progression, shop and
// events, the battle) that the home screens open.
#pragma once

#include <string>
#include <vector>

class HomeScreens {
public:
    static void Register();
    // The names that open as stand-ins for now.
    static const std::vector<std::string>& StandIns();
};
