// Where this checkout's sources are, for development builds that read shipped files (assets,
// deployment settings) in place. Kept out of every other compile command, so that checkouts
// in different folders still share compiler-cache entries.
#pragma once

#include <string>

namespace engine {

// The source tree's root folder, no trailing slash. Shipped files are read through AssetRoot()
// (engine/AssetCatalogue.h), which honours the asset-folder environment variable.
const std::string& SourceDir();

}  // namespace engine
