// The game's shared helpers in one include: translated texts, number and time formatting,
// geometry and curves, and the shuffles (Utils), with the weighted random choice (RandomUtils).
#pragma once

#include "core/RandomUtils.h"
#include "core/UtilsGeometry.h"
#include "core/UtilsText.h"
#include "core/LocalizedText.h"
