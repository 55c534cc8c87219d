// The bullet kinds a template row can name ("bullet": "ArrowBullet"): one to a line, each with
// its header included above the list. A kind not listed cannot be built from a template.
#pragma once

#include "battle/skills/ArrowBullet.h"
#include "battle/skills/BaseBullet.h"
#include "battle/skills/BombObject.h"
#include "battle/skills/FireBallSkill.h"
#include "battle/skills/FlyHomingBullet.h"
#include "battle/skills/FlyStoneBullet.h"
#include "battle/skills/LongJuanFengSkill.h"
#include "battle/skills/RollingwoodSkill.h"
#include "battle/skills/SeesawSkill.h"
#include "battle/skills/SummonSkill.h"
#include "battle/skills/LaserBullet.h"
#include "battle/skills/LightningBullet.h"
#include "battle/skills/LongJuanFengSkill.h"
#include "battle/skills/LuoLeiSkill.h"
#include "battle/skills/MagicLaserBullet.h"
#include "battle/skills/SnowBullet.h"
#include "battle/skills/SpiderSilkBullet.h"
#include "battle/skills/SummonSkill.h"

// X(class name)
// clang-format off
#define KEEPLINE_BULLET_KINDS(X) \
    X(BaseBullet) \
    X(ArrowBullet) \
    X(FireBallBullet) \
    X(FlyHomingBullet) \
    X(FlyStoneBullet) \
    X(SummonBullet) \
    X(LongJuanFengBullet) \
    X(LaserBullet) \
    X(LightningBullet) \
    X(LuoLeiBullet) \
    X(MagicLaserBullet) \
    X(RollingwoodBullet) \
    X(SeesawBullet) \
    X(SnowBullet) \
    X(SpiderSilkBullet) \
    /* end */
// clang-format on
