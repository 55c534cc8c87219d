// The game's name and version as shown to players and reported to services, and the name it
// gives the engine (folders, window title, environment variables such as KEEPLINE_ASSET_DIR).
#pragma once

#include "engine/Product.h"

namespace keepline {
inline constexpr const char* kGameName = "Keepline";
const char* GameVersion();
engine::ProductInfo GameProduct();
}  // namespace keepline
