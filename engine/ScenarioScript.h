// Scenario scripts: a small text of pointer presses, drags, releases, taps, waits and dumps that
// drives a running application through its real input path (InputDriver → Input → the event
// system), one step per frame, the same in a window and headless.
//
// Format: one command a line; '#' starts a comment; words are separated by blanks.
//   wait N                  let N frames pass (0 to kMaxWaitFrames)
//   wait-seconds S          let S seconds of simulated time pass (unscaled: a pause counts; at
//                           most kMaxWaitSeconds)
//   wait-for NAME [N]       wait until the named condition holds (at most N frames, 3600 by
//                           default, kMaxWaitFrames at most; the script fails when it does not)
//   press POINT             pointer (mouse button 0) down at the point
//   drag POINT [N]          move the held pointer there in N equal steps, one per frame (4;
//                           at most 600)
//   release                 pointer up where it is
//   tap POINT               press and release at the point in one frame
//   click PATH              tap the UI element at this path (as --click does)
//   expect-ui PATH [WORDS]  the element is shown and its line of UITest::Dump() holds the
//                           words (text="Stage 1"); the script fails otherwise
//   expect-shown PATTERN [NAMES]  the shown elements whose path fits PATTERN ('*' stands for
//                           part of one path segment) are exactly NAMES (what '*' stood for),
//                           in dump order: expect-shown UILayer0/UIMain/LeftButtons/* challengeBtn
//   NAME ARGS...            a command the host registered (a dump of the game, a word of the
//                           skill sandbox)
// A POINT is "screen X Y" (pixels from the bottom left), "world X Y" (through the main camera),
// "ui PATH" (the middle of a shown UI element) or a kind the game registered (such as
// "cell X Y"). Points are resolved when their step runs; screen and world numbers are finite,
// at most 100000 from 0. A number out of its range is not understood: Load refuses the script.
//
// The game runs a script on its own frames (Start); a tool that steps its own frames loads one
// and calls Step between them.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Vector.h"

namespace engine {

class ScenarioScript {
public:
    using Args = std::vector<std::string>;
    // Screen point of the point kind's arguments, or none (with the reason in `error`).
    using PointResolver = std::function<std::optional<Vector2>(const Args& args, std::string& error)>;
    // A game command; false (with the reason) stops the script.
    using Command = std::function<bool(const Args& args, std::string& error)>;
    // What a command's words must be, checked as the script is read: the reason they are not
    // understood (a number out of its range), empty when they are.
    using Check = std::function<std::string(const Args& args)>;

    // What a script may be, and the longest wait it may ask for (an hour at 60 frames a second).
    static constexpr std::size_t kMaxBytes = 4u << 20;
    static constexpr int kMaxWaitFrames = 216000;
    static constexpr double kMaxWaitSeconds = 3600;

    static void RegisterPoint(const std::string& kind, int argumentCount, PointResolver resolver);
    static void RegisterCommand(const std::string& name, Command command, Check check = nullptr);
    static void RegisterCondition(const std::string& name, std::function<bool()> condition);

    // Reads a script whose first line has the number `firstLine`; false with the line and reason
    // in `error` for a line it cannot read.
    static bool Load(const std::string& text, std::string& error, int firstLine = 1);
    // Runs the loaded script from the next frame; `done` runs once it has ended (with the error
    // of a failed step, empty when it ran through).
    static void Start(std::function<void(const std::string& error)> done);
    static bool Running();
    // Runs the loaded script's steps up to one that takes a frame: true when a frame is to pass
    // before the next call, false once the script has ended (`error` then holds the failed
    // step's line and reason, empty when it ran through).
    static bool Step(std::string& error);
    // From a command: the next step runs after this many frames.
    static void WaitFrames(int frames);
    // Forgets the script, the registrations and the hook (tests; a tool before its own words).
    static void Reset();
};

}  // namespace engine
