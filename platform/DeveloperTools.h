// Whether this build carries the developer tools: the publisher SDK's debug panel with its tabs
// (the game's GM tab among them) and the stand-in store open to purchases. Every build but a
// release one does (CMake's KEEPLINE_DEVELOPER_TOOLS); a release build has neither, whatever its
// command line or files say.
#pragma once

#ifndef KEEPLINE_DEVELOPER_TOOLS
#define KEEPLINE_DEVELOPER_TOOLS 0
#endif

namespace platform {

inline constexpr bool DeveloperTools = KEEPLINE_DEVELOPER_TOOLS != 0;

}  // namespace platform
