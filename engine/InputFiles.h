// Files named from outside the game (a script, a record, a screenshot to write): read only when
// they are regular files of a bounded size, written only where they can be.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class InputFiles {
public:
    // The whole file when it is a regular file of at most `maxBytes`; nullopt with the reason in
    // `error` for a folder, a device or pipe, a larger file, or one that cannot be read.
    static std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes,
                                                      std::string& error);
    // A file the run will write later: its folder exists and takes files, and the path is not a
    // folder; false with the reason in `error`.
    static bool CanWriteFile(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
