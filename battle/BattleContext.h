// The battle as its units, skills and shots reach it: the unit controller, the board and the
// random source. It is handed over when a thing of the battle starts (the unit controller to the
// units it makes, a unit to its skills, a skill to its shots and traps; a prop or the battle state
// hands its skills the installed battle's), so that nothing inside the battle looks the battle up
// again. It holds the battle's root weakly and reads the controllers through it at each use: they
// are set up anew when a stopped battle resumes, and the context reads empty once the root is gone.
#pragma once

#include <memory>

struct BattleArea;
class BattleRoot;
class GameController;
class IRandomSource;
class ZombieController;

// Lives exactly as long as the object holding it; a copy of the object gets its own.
class LifeToken {
public:
    LifeToken() : token_(std::make_shared<char>()) {}
    LifeToken(const LifeToken&) : LifeToken() {}
    LifeToken& operator=(const LifeToken&) { return *this; }
    std::weak_ptr<const void> Weak() const { return token_; }

private:
    std::shared_ptr<char> token_;
};

class BattleContext {
public:
    BattleContext() = default;
    explicit BattleContext(const BattleRoot& root);
    // The context of the installed battle root (tools and tests, and owners outside the units);
    // none installed: an unbound one, which reads no battle.
    static BattleContext Installed();

    // Handed over, and its root still there.
    bool Bound() const { return root_ && !life_.expired(); }
    // The battle's unit controller and board now, or null (no battle, or not of the battle's kind).
    ZombieController* Units() const;
    GameController* Board() const;
    // The battle's random stream (its root's); unbound: the installed battle's.
    IRandomSource& Random() const;
    // The battle's area (its root's); unbound: the installed battle's.
    const BattleArea& Area() const;

private:
    const BattleRoot* Root() const { return Bound() ? root_ : nullptr; }
    const BattleRoot* root_ = nullptr;
    std::weak_ptr<const void> life_;
};
