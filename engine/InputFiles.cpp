/*
 * Checks paths given from outside and reads them through POSIX calls, reporting a failure as text
 * in error. Reading judges the opened descriptor and not the path, so the checks and the bytes
 * concern the same file even if the path is replaced meanwhile. On success error is left
 * untouched, so callers go by the return value.
 */
#include "engine/InputFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

std::optional<std::string> InputFiles::ReadRegularFile(const fs::path& file, std::size_t maxBytes, std::string& error) {
    // Not blocking: opening a pipe for reading would wait for a writer.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot read it (" + std::string(std::strerror(errno)) + ")";
        return std::nullopt;
    }
    // Set only when the end of the file is reached, so each failure below returns nullopt and no
    // partial text.
    std::optional<std::string> text;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = S_ISDIR(st.st_mode) ? "is a folder, not a file" : "is not a regular file";
    } else if (static_cast<uint64_t>(st.st_size) > maxBytes) {
        error = "is larger than " + std::to_string(maxBytes) + " bytes";
    } else {
        std::string bytes;
        char buffer[65536];
        // The size is read again as it goes: a file that grows while read is cut off at the limit.
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            // A signal interrupted the read before any bytes came; trying again loses nothing.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                error = "cannot read it (" + std::string(std::strerror(errno)) + ")";
                break;
            }
            if (n == 0) {
                text = std::move(bytes);
                break;
            }
            // Tested before appending, so bytes never grows past maxBytes; a file of exactly that
            // size is accepted.
            if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
                error = "is larger than " + std::to_string(maxBytes) + " bytes";
                break;
            }
            bytes.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    return text;
}

// Only looks and creates nothing, so the later write can still fail.
bool InputFiles::CanWriteFile(const fs::path& file, std::string& error) {
    std::error_code ec;
    // A bare name such as shot.png has no parent path and lands in the current folder.
    const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (file.empty() || fs::is_directory(file, ec)) {
        error = "it is a folder";
        return false;
    }
    if (!fs::is_directory(dir, ec)) {
        error = "its folder " + dir.string() + " does not exist";
        return false;
    }
    if (::access(dir.c_str(), W_OK) != 0) {
        error = "its folder " + dir.string() + " cannot be written (" + std::strerror(errno) + ")";
        return false;
    }
    return true;
}

}  // namespace engine
