// The game's seams: process-wide hooks through which a lower layer reaches a higher one. A
// seam's unset default serves tools and tests only; the running game installs every seam at
// start-up. List names them all, so that a boot test fails when one is left unset and a test
// over the sources fails when a new hook is declared without being listed here.
//
// Who installs what: the root object calls Install once it has made its own configuration
// (configuration hooks and game state, audio switches, the camera view, the top bar's fly-in,
// the battle's attribute store); the server layer installs the sign-in providers and the
// log-in analytics when it starts; GameBoot sets the main scene's builder.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct GameSeam {
    std::string name;  // "Class::member" as declared
    std::function<bool()> installed;
    // Services whose every member unset means the running game's own: listed, never installed.
    bool unsetIsTheGame = false;
};

class GameSeams {
public:
    static void Install();
    // Sets the hooks of Install back to unset (the root object goes away; tests).
    static void Uninstall();
    static std::vector<GameSeam> List();
};
