// Puts the game together: the scenes of the application core, the root object in the main
// scene with its cameras, and the templates of the screens this build has.
#pragma once

class GameBoot {
public:
    // Registers the scenes and screen templates; call once before loading scene 0.
    static void Register();
    // Screen templates only (tests that build their own scene).
    static void RegisterScreens();
};
