/*
 * Supplies the version text and the product names, taking the display name from kGameName so that
 * it is written in one place.
 */
#include "core/BuildInfo.h"

namespace keepline {
const char* GameVersion() { return "0.1.0"; }
// The strings are matched by position, so their order matters; the upper-case one is the form that
// begins KEEPLINE_ASSET_DIR.
engine::ProductInfo GameProduct() { return {kGameName, "keepline", "KEEPLINE"}; }
}  // namespace keepline
