// The enumerations of the board records: cell kinds, prop kinds, draggable object kinds and the
// clearing state of relics. Their values are the layouts' and the battle snapshot's numbers.
#pragma once

#include <cstdint>

enum class MapCellType : int32_t { None = 0, Facility = 1, Lock = 2 };

// Barracks and Building props attack and take facility-upgrade bonuses per minion type.
enum class PropType : int32_t { Other = 0, Barracks = 1, Building = 2 };

enum class ObectType : int32_t { None = 0, Unlock = 1, Prop = 2 };

enum class RelicsStatus : int32_t { Wait = 0, Work = 1, Effect = 2, Die = 3 };
