/*
 * Returns the ENGINE_SOURCE_DIR macro's text as one string, built on first call.
 */
#include "engine/SourceDir.h"

namespace engine {

const std::string& SourceDir() {
    static const std::string dir = ENGINE_SOURCE_DIR;
    return dir;
}

}  // namespace engine
