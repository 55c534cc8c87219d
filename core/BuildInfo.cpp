#include "core/BuildInfo.h"

namespace keepline {
const char* GameVersion() { return "0.1.0"; }
}  // namespace keepline
