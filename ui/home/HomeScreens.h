// Registers the home and meta screens by name, the tutorial steps and the flying money icons of
// the top bar.
#pragma once

#include <string>
#include <vector>

class HomeScreens {
public:
    static void Register();
};
