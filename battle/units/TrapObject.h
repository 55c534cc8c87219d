// A trap on the field: the skill controller lists the live ones and releases what is still
// listed when the battle is left. The trap's look and hits come with the battle's effect objects.
#pragma once

#include "engine/Component.h"

class TrapObject : public engine::Component {
public:
    // Ends the trap and returns its object to its pool.
    virtual void Release() {}
};
