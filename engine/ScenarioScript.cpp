/*
 * Runs small text scripts that drive input, wait and check the UI over a number of frames. Load
 * turns each line into a step and checks its words against the registered points, commands and
 * conditions, so registration has to come before it. RunFrame then executes steps from where the
 * last frame left off, relying on those checks; it is called by the BeginFrame hook that Start
 * installs, or directly through Step. Position, pending waits, pointer and registrations live in
 * one shared State. An empty error at the end means the script ran through.
 */
#include "engine/ScenarioScript.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "engine/Camera.h"
#include "engine/FrameHooks.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/UITest.h"

namespace engine {

namespace {

struct ScriptStep {
    int line = 0;
    std::string name;
    ScenarioScript::Args args;
};

struct PointKind {
    // Words after the kind itself, which PointWords adds as one more.
    int arguments = 0;
    ScenarioScript::PointResolver resolve;
};

struct State {
    std::map<std::string, PointKind> points;
    std::map<std::string, ScenarioScript::Command> commands;
    std::map<std::string, ScenarioScript::Check> checks;
    std::map<std::string, std::function<bool()>> conditions;
    std::vector<ScriptStep> steps;
    // Index of the step to fetch next; a step still spread over frames is therefore at next - 1.
    std::size_t next = 0;
    // Id of the BeginFrame hook, or -1 when no started script is running.
    int hook = -1;
    std::function<void(const std::string&)> done;
    // The step being spread over frames (waits and drags).
    int framesLeft = 0;
    double secondsLeft = 0;  // of a wait-seconds, in simulated (unscaled) time
    double secondsSlack = 0;  // what the frames' float deltas may fall short of the wait
    Vector2 pointer, dragFrom, dragTo;
    int dragSteps = 0;
};

State& S() {
    static State state;
    return state;
}

constexpr int kWaitForDefault = 3600;
constexpr int kDragSteps = 4;
constexpr int kMaxDragSteps = 600;
constexpr float kMaxCoordinate = 100000;

// Accepts a word only if the number uses all of it: "12x" parses as 12 but is refused. Text
// without a number or out of range makes stoi throw, which also gives false.
bool ParseInt(const std::string& text, int& out) {
    try {
        std::size_t used = 0;
        out = std::stoi(text, &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

// As ParseInt, but stof also accepts "nan" and "inf", so Load has to reject those with its range
// checks.
bool ParseFloat(const std::string& text, float& out) {
    try {
        std::size_t used = 0;
        out = std::stof(text, &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

// The number of words a point takes at args[from], or -1 when the kind is unknown.
int PointWords(const ScenarioScript::Args& args, std::size_t from) {
    if (from >= args.size()) return -1;
    const std::string& kind = args[from];
    if (kind == "screen" || kind == "world") return 3;
    if (kind == "ui") return 2;
    auto it = S().points.find(kind);
    return it == S().points.end() ? -1 : 1 + it->second.arguments;
}

// Turns the point at args[from] into a screen position when its step runs, so cameras and UI
// elements are taken as they stand in that frame. On failure it fills error, to which the caller
// adds the line number.
std::optional<Vector2> Resolve(const ScenarioScript::Args& args, std::size_t from, std::string& error) {
    const std::string& kind = args[from];
    ScenarioScript::Args rest(args.begin() + static_cast<std::ptrdiff_t>(from) + 1, args.end());
    if (kind == "screen" || kind == "world") {
        float x = 0, y = 0;
        if (rest.size() < 2 || !ParseFloat(rest[0], x) || !ParseFloat(rest[1], y)) {
            error = kind + " needs two numbers";
            return std::nullopt;
        }
        if (kind == "screen") return Vector2{x, y};
        Camera* camera = Camera::main();
        if (!camera) {
            error = "no main camera for a world point";
            return std::nullopt;
        }
        // World points name only x and y; they are taken on the plane z = 0.
        const Vector3 p = camera->WorldToScreenPoint({x, y, 0});
        return Vector2{p.x, p.y};
    }
    if (kind == "ui") {
        GameObject* go = rest.empty() ? nullptr : UITest::Find(rest[0]);
        if (!go || !go->activeInHierarchy()) {
            error = "no UI element shown at " + (rest.empty() ? std::string() : rest[0]);
            return std::nullopt;
        }
        return UITest::CenterOf(go);
    }
    // Load has refused unknown kinds, so at() finds this one. The resize cuts off a drag's
    // trailing frame count, leaving the resolver just the words it registered for.
    const PointKind& point = S().points.at(kind);
    rest.resize(static_cast<std::size_t>(point.arguments));
    return point.resolve(rest, error);
}

// expect-ui PATH [WORDS...]: the element is shown and its line of the UI dump holds the words.
bool ExpectUi(const ScenarioScript::Args& args, std::string& why) {
    std::string words;
    // Joined with single spaces, so the words must stand next to each other and in this order in
    // the dump line.
    for (std::size_t i = 1; i < args.size(); ++i) words += (words.empty() ? "" : " ") + args[i];
    std::istringstream dump(UITest::Dump());
    for (std::string line; std::getline(dump, line);) {
        // The added space makes the whole path match: "Menu/Play" does not pick the line of
        // "Menu/PlayAgain". The first matching line decides the result.
        if (line.rfind(args[0] + " ", 0) != 0) continue;
        if (line.find(" active=1") == std::string::npos) {
            why = args[0] + " is not shown";
            return false;
        }
        if (line.find(words) == std::string::npos) {
            why = args[0] + " does not hold " + words + ": " + line;
            return false;
        }
        return true;
    }
    why = args[0] + " is not on the screen";
    return false;
}

// expect-shown PATTERN [NAMES...]: the shown elements whose dump path fits the pattern, where
// '*' stands for part of one path segment, are exactly these, named by that part, in dump order.
bool ExpectShown(const ScenarioScript::Args& args, std::string& why) {
    const std::string& pattern = args[0];
    const std::size_t star = pattern.find('*');
    // Load lets through only patterns with exactly one star, so star is a valid position here.
    const std::string prefix = pattern.substr(0, star), suffix = pattern.substr(star + 1);
    std::string shown, wanted;
    for (std::size_t i = 1; i < args.size(); ++i) wanted += (wanted.empty() ? "" : " ") + args[i];
    std::istringstream dump(UITest::Dump());
    for (std::string line; std::getline(dump, line);) {
        const std::string path = line.substr(0, line.find(' '));
        // The size test demands at least one character for the star and keeps prefix and suffix
        // from overlapping in a short path.
        if (path.size() <= prefix.size() + suffix.size() || path.compare(0, prefix.size(), prefix) != 0 ||
            path.compare(path.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        const std::string name = path.substr(prefix.size(), path.size() - prefix.size() - suffix.size());
        if (name.find('/') != std::string::npos || line.compare(path.size(), 9, " active=1") != 0) continue;
        shown += (shown.empty() ? "" : " ") + name;
    }
    // Compared as joined text, so the order and the number of names count too; with no names
    // given, the check passes only if nothing fitting is shown.
    if (shown == wanted) return true;
    why = pattern + " shows " + (shown.empty() ? "nothing" : shown) + ", not " + (wanted.empty() ? "nothing" : wanted);
    return false;
}

// Runs steps until one takes the rest of this frame; false when the script has ended.
bool RunFrame(std::string& error) {
    State& s = S();
    // A timed wait uses up frames until what is left is within the slack, then falls through, so
    // the next step runs in the very frame the time is up.
    if (s.secondsLeft > 0) {
        s.secondsLeft -= Time::unscaledDeltaTime();
        if (s.secondsLeft > s.secondsSlack) return true;
        s.secondsLeft = 0;
    }
    if (s.framesLeft > 0) {
        const ScriptStep& step = s.steps[s.next - 1];
        if (step.name == "drag") {
            // With 4 steps, framesLeft runs 4, 3, 2, 1 and t is 0.25, 0.5, 0.75, 1, so the last
            // move lands on the target.
            const float t = 1.0f - static_cast<float>(s.framesLeft - 1) / static_cast<float>(s.dragSteps);
            s.pointer = s.dragFrom + (s.dragTo - s.dragFrom) * t;
            InputDriver::MouseMove(s.pointer);
            --s.framesLeft;
            return true;
        }
        if (step.name == "wait-for") {
            auto it = s.conditions.find(step.args[0]);
            if (it != s.conditions.end() && it->second()) {
                // Once the condition holds, the wait ends without using up this frame and the
                // steps after it run now.
                s.framesLeft = 0;
            } else if (--s.framesLeft == 0) {
                error = "line " + std::to_string(step.line) + ": " + step.args[0] + " did not come about";
                return false;
            } else {
                return true;
            }
        } else {
            // Plain waits and waits asked for by a command: the frame is spent even when the count
            // reaches 0, and the next step runs in the frame after.
            --s.framesLeft;
            return true;
        }
    }
    while (s.next < s.steps.size()) {
        const ScriptStep& step = s.steps[s.next++];
        const std::string where = "line " + std::to_string(step.line) + ": ";
        std::string why;
        if (step.name == "wait") {
            // This frame counts as the first: "wait 3" leaves 2 here, the next two frames bring it
            // to 0, and the following step runs in the fourth. "wait 0" goes straight on.
            ParseInt(step.args[0], s.framesLeft);
            if (s.framesLeft <= 0) continue;
            --s.framesLeft;
            return true;
        }
        if (step.name == "wait-seconds") {
            float seconds = 0;
            ParseFloat(step.args[0], seconds);
            if (seconds <= 0) continue;
            s.secondsLeft = seconds;
            // Grows with the length of the wait: one millionth of a second up to 1 second, and
            // 0.001 for 1000 seconds.
            s.secondsSlack = 1e-6 * std::max(1.0, s.secondsLeft);
            return true;
        }
        if (step.name == "expect-ui") {
            if (!ExpectUi(step.args, why)) {
                error = where + why;
                return false;
            }
            continue;
        }
        if (step.name == "expect-shown") {
            if (!ExpectShown(step.args, why)) {
                error = where + why;
                return false;
            }
            continue;
        }
        if (step.name == "wait-for") {
            int frames = kWaitForDefault;
            if (step.args.size() > 1) ParseInt(step.args[1], frames);
            auto it = s.conditions.find(step.args[0]);
            // Checked at once, so a condition that already holds costs no frame. Otherwise it is
            // checked again in each of the next `frames` frames and the script fails on the last
            // of them.
            if (it != s.conditions.end() && it->second()) continue;
            s.framesLeft = frames;
            return true;
        }
        if (step.name == "press" || step.name == "tap" || step.name == "drag") {
            // Pointer steps each end the frame, so a press and the release after it fall in
            // different frames.
            const std::optional<Vector2> p = Resolve(step.args, 0, why);
            if (!p) {
                error = where + why;
                return false;
            }
            if (step.name == "press") {
                s.pointer = *p;
                InputDriver::MouseButton(0, true, *p);
            } else if (step.name == "tap") {
                s.pointer = *p;
                InputDriver::Tap(*p);
            } else {
                const std::size_t words = static_cast<std::size_t>(PointWords(step.args, 0));
                s.dragSteps = kDragSteps;
                if (step.args.size() > words) ParseInt(step.args[words], s.dragSteps);
                s.dragSteps = std::max(1, s.dragSteps);
                // A drag starts where the last press, tap or drag left the pointer and only moves
                // the mouse; the button is held or let go by press and release steps around it.
                s.dragFrom = s.pointer;
                s.dragTo = *p;
                s.framesLeft = s.dragSteps;
                // framesLeft is now above 0 and this step is at next - 1, so the nested call takes
                // the drag branch at the top, makes the first move in this frame and returns.
                return RunFrame(error);
            }
            return true;
        }
        if (step.name == "release") {
            InputDriver::MouseButton(0, false, s.pointer);
            return true;
        }
        if (step.name == "click") {
            if (!UITest::Click(step.args[0])) {
                error = where + step.args[0] + " was not reached";
                return false;
            }
            return true;
        }
        // Load refuses names that are not registered, and single commands are never unregistered,
        // so the lookup finds an entry.
        auto command = s.commands.find(step.name);
        if (!command->second(step.args, why)) {
            error = where + why;
            return false;
        }
        // The command may have called WaitFrames; as with "wait", this frame is the first one
        // counted. A command that asked for no wait lets the next step run in the same frame.
        if (s.framesLeft > 0) {
            --s.framesLeft;
            return true;
        }
    }
    // All steps are done; error has not been set, which tells success from failure.
    return false;
}

}  // namespace

void ScenarioScript::RegisterPoint(const std::string& kind, int argumentCount, PointResolver resolver) {
    S().points[kind] = {argumentCount, std::move(resolver)};
}

void ScenarioScript::RegisterCommand(const std::string& name, Command command, Check check) {
    S().commands[name] = std::move(command);
    // Registering a name again without a check removes the earlier one, which would otherwise
    // judge the new command's arguments.
    if (check)
        S().checks[name] = std::move(check);
    else
        S().checks.erase(name);
}

void ScenarioScript::RegisterCondition(const std::string& name, std::function<bool()> condition) {
    S().conditions[name] = std::move(condition);
}

// Replaces the loaded steps and rewinds, then reads line by line and stops at the first line that
// fails its check. firstLine sets the number of the first line in messages, for a script that sits
// inside a larger text.
bool ScenarioScript::Load(const std::string& text, std::string& error, int firstLine) {
    State& s = S();
    s.steps.clear();
    s.next = 0;
    s.framesLeft = 0;
    s.secondsLeft = 0;
    if (text.size() > kMaxBytes) {
        error = "a script is at most " + std::to_string(kMaxBytes) + " bytes";
        return false;
    }
    std::istringstream lines(text);
    std::string line;
    for (int number = firstLine; std::getline(lines, line); ++number) {
        // A '#' starts a comment anywhere in the line, so no argument can contain one.
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        ScriptStep step;
        step.line = number;
        // Blank and comment-only lines give no step but still advance the line number.
        if (!(words >> step.name)) continue;
        for (std::string w; words >> w;) step.args.push_back(w);
        const std::string where = "line " + std::to_string(number) + ": ";
        int n = 0;
        if (step.name == "wait") {
            if (step.args.size() != 1 || !ParseInt(step.args[0], n) || n < 0 || n > kMaxWaitFrames) {
                error = where + "wait needs a number of frames from 0 to " + std::to_string(kMaxWaitFrames);
                return false;
            }
        } else if (step.name == "wait-seconds") {
            float seconds = 0;
            // !(seconds >= 0) refuses NaN as well as negative numbers, and infinity fails the
            // upper limit.
            if (step.args.size() != 1 || !ParseFloat(step.args[0], seconds) || !(seconds >= 0) ||
                seconds > kMaxWaitSeconds) {
                error = where + "wait-seconds needs a number of seconds from 0 to 3600";
                return false;
            }
        } else if (step.name == "expect-ui") {
            if (step.args.empty()) {
                error = where + "expect-ui needs a path";
                return false;
            }
        } else if (step.name == "expect-shown") {
            const std::size_t star = step.args.empty() ? std::string::npos : step.args[0].find('*');
            if (star == std::string::npos || step.args[0].find('*', star + 1) != std::string::npos) {
                error = where + "expect-shown needs a path with one * and the names it stands for";
                return false;
            }
        } else if (step.name == "wait-for") {
            // Emptiness is tested first because the later tests read args[0]; the condition must
            // already be registered.
            if (step.args.empty() || step.args.size() > 2 || !s.conditions.count(step.args[0]) ||
                (step.args.size() == 2 && (!ParseInt(step.args[1], n) || n < 1 || n > kMaxWaitFrames))) {
                error = where + "wait-for needs a known condition and at most a number of frames (1 to " +
                        std::to_string(kMaxWaitFrames) + ")";
                return false;
            }
        } else if (step.name == "press" || step.name == "tap" || step.name == "drag") {
            const int words = PointWords(step.args, 0);
            // Only a drag may carry one word beyond its point, the number of frames.
            const auto extra = step.name == "drag" ? 1u : 0u;
            if (words < 0 || step.args.size() < static_cast<std::size_t>(words) ||
                step.args.size() > static_cast<std::size_t>(words) + extra) {
                error = where + step.name + " needs a point (screen X Y, world X Y, ui PATH or a kind the game knows)";
                return false;
            }
            if (step.args.size() > static_cast<std::size_t>(words) &&
                (!ParseInt(step.args.back(), n) || n < 1 || n > kMaxDragSteps)) {
                error = where + "drag takes a number of frames (1 to 600) after the point";
                return false;
            }
            const std::string& kind = step.args[0];
            float x = 0, y = 0;
            // The word count has passed by now, so args[1] and args[2] exist; the negated
            // comparisons turn NaN away too.
            if ((kind == "screen" || kind == "world") &&
                (!ParseFloat(step.args[1], x) || !ParseFloat(step.args[2], y) || !(std::fabs(x) <= kMaxCoordinate) ||
                 !(std::fabs(y) <= kMaxCoordinate))) {
                error = where + kind + " needs two numbers from -100000 to 100000";
                return false;
            }
        } else if (step.name == "release") {
            if (!step.args.empty()) {
                error = where + "release takes nothing";
                return false;
            }
        } else if (step.name == "click") {
            if (step.args.size() != 1) {
                error = where + "click needs one path";
                return false;
            }
        } else if (!s.commands.count(step.name)) {
            error = where + "unknown command " + step.name;
            return false;
        } else if (auto check = s.checks.find(step.name); check != s.checks.end()) {
            // A check returns the reason it refuses the arguments, or an empty string to accept
            // them.
            if (std::string why = check->second(step.args); !why.empty()) {
                error = where + why;
                return false;
            }
        }
        s.steps.push_back(std::move(step));
    }
    return true;
}

// Rewinds the loaded steps without dropping them, so the same script can be started again. A run
// still under way is replaced, and its done callback is not called.
void ScenarioScript::Start(std::function<void(const std::string&)> done) {
    State& s = S();
    s.done = std::move(done);
    s.next = 0;
    s.framesLeft = 0;
    s.secondsLeft = 0;
    if (s.hook >= 0) FrameHooks::Remove(s.hook);
    s.hook = FrameHooks::Add(FramePhase::BeginFrame, [] {
        State& st = S();
        std::string error;
        if (RunFrame(error)) return;
        FrameHooks::Remove(st.hook);
        st.hook = -1;
        // The hook is removed and the callback moved out before it is called, so the callback can
        // start another script without its new hook or callback being wiped afterwards.
        auto finished = std::move(st.done);
        st.done = nullptr;
        if (finished) finished(error);
    });
}

bool ScenarioScript::Running() { return S().hook >= 0; }

bool ScenarioScript::Step(std::string& error) { return RunFrame(error); }

// Meant to be called from inside a command: RunFrame looks at framesLeft right after the command
// returns. Negative counts become 0, which is no wait.
void ScenarioScript::WaitFrames(int frames) { S().framesLeft = std::max(0, frames); }

void ScenarioScript::Reset() {
    State& s = S();
    if (s.hook >= 0) FrameHooks::Remove(s.hook);
    // Clears the registrations along with the script, so points, commands and conditions must be
    // registered again before the next Load.
    s = State{};
}

}  // namespace engine
