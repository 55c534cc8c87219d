// The game's name and version as shown to players and reported to services.
#pragma once

namespace keepline {
inline constexpr const char* kGameName = "Keepline";
const char* GameVersion();
}  // namespace keepline
