// The skill sandbox: runs a scripted scenario on the real battle code (the unit controller with
// its units from the shipped templates, the real skill factory, bullets and blasts from their
// pools, the shipped configuration) and prints what happened: each strike (time, skill, target,
// damage), each heal (unit, amount), each blast with its size, wall damage, and the pooled shots
// and blasts still active.
//
// A scenario is a script of the scenario runner (engine/ScenarioScript.h: one command a line,
// '#' comments, the runner's own words such as wait, a bad line reported with its number), run
// on frames of 0.02 s, with the sandbox's words:
//   seed N                      the battle's random seed (before the first unit; default 1)
//   unit NAME MONSTER X Y       a unit of the monster id at the world point, called NAME
//   prop NAME PROP LEVEL X Y    a prop of the configuration at the level, standing at the point
//   skill NAME SKILL            the unit's (or prop's) default skill becomes a new skill of that id
//   homing NAME TARGET          the unit's skill fires a homing bullet at the target unit
//   special NAME [SKILL]        the unit's special skill (first made a new skill of that id) is
//                               ready now: its cooldown over, its rage full
//   battleskill                 the player's battle skill (the rolling logs) fires now
//   beam NAME                   prints the unit's last staff beam's resampled points as one JSON line
//   watch                       from now on prints each unit the battle makes itself, named newN
//   hold NAME                   the unit stands where it is
//   wall Y                      the bottom wall line (its collider "WallBottom") at height Y
//   step N | seconds S          N frames, or S seconds, of 0.02 s
//   timescale X                 the battle's time scale
//   exit                        the battle exits (every shot and blast goes back to its pool)
//   active                      prints the shots and blasts still active
//   where NAME                  prints where the unit stands, whether it is hidden, its buffs
// The same scenario and document always print the same text (the golden-file tests compare it).
#pragma once

#include <memory>
#include <string>

class BaseSkill;

namespace skill_sandbox {

// A scenario run line by line (benchmarks drive one frame at a time). It holds the scenario
// runner, so one session (or Run) at a time.
class Session {
public:
    Session();
    ~Session();
    bool Load(const std::string& documentText, std::string* error = nullptr);
    // Runs one line of a scenario with the frames it takes.
    bool Line(const std::string& line, std::string* error = nullptr);
    // One frame of 0.02 s.
    void Frame();
    // The default skill of the named unit or prop, or null.
    BaseSkill* SkillOf(const std::string& name);
    std::string Report();

private:
    struct State;
    std::unique_ptr<State> state_;
    int lines_ = 0;
};

// The report of the scenario, or an empty text with `error` set (a bad line, a document that
// does not load).
std::string Run(const std::string& scenario, const std::string& documentText, std::string* error = nullptr);

}  // namespace skill_sandbox
