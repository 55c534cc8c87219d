/*
 * Holds the data directory and does the file work behind saves, directly on POSIX calls where
 * flushing and modes matter and on std::filesystem elsewhere. WriteAtomic chains the steps: make
 * the folder, write and flush a temporary file, rename it, flush the folder. WriteAndSync, Replace
 * and SyncDirectory offer those steps singly for batches. Failures come back as false or an empty
 * result, with the reason taken from errno where an error string is accepted.
 */
#include "engine/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <system_error>

#include "engine/FileWriter.h"
#include "engine/Product.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

std::mutex& PathMutex() {
    static std::mutex m;
    return m;
}
// Guarded by PathMutex. Empty means not resolved yet.
std::string& DataPath() {
    static std::string path;
    return path;
}
std::atomic<std::uint64_t> g_generation{0};

// Sixteen locks shared by hash of the normalised path, so "a/./b" and "a/b" take the same one.
// Unrelated targets can share a lock too, so a thread must not hold two of them at once.
std::mutex& WriterLock(const fs::path& target) {
    static std::mutex stripes[16];
    return stripes[std::hash<std::string>{}(target.lexically_normal().string()) % 16];
}

void SetError(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::string_view data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        // write may accept fewer bytes than asked, so the loop goes on from where it stopped; a
        // call interrupted by a signal is simply repeated.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

std::atomic<bool> g_syncToDisk{true};

// Reports success when flushing is switched off, so callers need no special case.
int Sync(int fd) { return g_syncToDisk.load(std::memory_order_relaxed) ? ::fsync(fd) : 0; }

void FsyncDirectory(const fs::path& dir) {
    if (!g_syncToDisk.load(std::memory_order_relaxed)) return;
    // A bare file name has an empty parent path, which stands for the current directory.
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Writes and flushes an open file; false with errno set on failure. `fixMode` gives an existing
// file `mode` (a new one got it from open, less the umask, which can only tighten it).
bool WriteSyncClose(int fd, std::string_view contents, unsigned mode, std::string* error, const std::string& file,
                    bool fixMode = true) {
    bool ok = true;
    // Private files get their mode whatever the umask says.
    if (fixMode && (mode & 0077) == 0 && ::fchmod(fd, static_cast<mode_t>(mode)) != 0) ok = false;
    if (ok && !WriteAll(fd, contents)) ok = false;
    if (ok && Sync(fd) != 0) ok = false;
    // Described before close runs, since close may overwrite errno.
    if (!ok) SetError(error, "cannot write " + file);
    // The descriptor is closed after a failure too, but a close error is reported only when
    // nothing failed earlier, so the first reason is kept.
    if (::close(fd) != 0 && ok) {
        SetError(error, "cannot close " + file);
        ok = false;
    }
    return ok;
}

}  // namespace

std::string Files::DefaultPersistentDataPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return (fs::path(xdg) / Product::Get().id).string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / Product::Get().id).string();
    return (fs::temp_directory_path() / Product::Get().id).string();
}

void Files::SetPersistentDataPath(const fs::path& dir) {
    // Writes handed to the background writer land in the folder they were meant for.
    FileWriter::Drain();
    std::lock_guard lock(PathMutex());
    // Made absolute so that a later change of working directory does not move the saves. An empty
    // argument brings the default back at the next lookup.
    DataPath() = dir.empty() ? std::string() : fs::absolute(dir).lexically_normal().string();
    ++g_generation;
}

std::string Files::persistentDataPath() {
    std::lock_guard lock(PathMutex());
    // The default is worked out once and remembered; later changes to the environment have no
    // effect, and the generation does not move.
    if (DataPath().empty()) DataPath() = DefaultPersistentDataPath();
    return DataPath();
}

std::uint64_t Files::PersistentDataPathGeneration() { return g_generation.load(); }

std::string Files::PathInData(std::string_view relative) {
    // The argument has to be relative: operator/ drops the left side when the right side is
    // absolute.
    return (fs::path(persistentDataPath()) / fs::path(relative)).string();
}

bool Files::WriteAtomic(const fs::path& target, std::string_view contents, unsigned mode,
                        std::string* error) {
    FileWriter::Drain();
    const fs::path dir = target.parent_path();
    // Private means no group or other bits: 0600 & 0077 is 0, while 0644 & 0077 leaves 044.
    const bool isPrivate = (mode & 0077) == 0;
    if (!dir.empty() && !(isPrivate ? EnsurePrivateDirectory(dir) : CreateDirectories(dir))) {
        SetError(error, "cannot create directory " + dir.string());
        return false;
    }
    // One temporary name per target, so a write killed half-way leaves at most one stray file,
    // which the next write replaces. Writers of the same target take turns.
    fs::path temp = target;
    temp += ".tmp";
    // Held until the function returns, so two writers cannot mix their bytes in the shared
    // temporary file or rename each other's.
    std::lock_guard turn(WriterLock(target));

    bool existed = false;
    // O_EXCL tells a new file, which gets its mode from open, from a leftover one, which keeps its
    // old mode. In the second case `existed` makes WriteSyncClose apply a private mode.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0 && errno == EEXIST) {
        existed = true;
        fd = ::open(temp.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    }
    if (fd < 0) {
        SetError(error, "cannot create " + temp.string());
        return false;
    }
    bool ok = WriteSyncClose(fd, contents, mode, error, temp.string(), existed);
    // Renamed only after the contents are flushed; otherwise a power cut could leave the new name
    // on an incomplete file.
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        SetError(error, "cannot replace " + target.string());
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    FsyncDirectory(dir);
    return true;
}

// On failure the file stays as it is, perhaps half written, so the caller must not go on to
// Replace. It does not drain the background writer.
bool Files::WriteAndSync(const std::string& file, std::string_view contents, unsigned mode, std::string* error) {
    // Usually the file is new; one left by an interrupted write is truncated and given the mode.
    bool existed = false;
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0 && errno == EEXIST) {
        existed = true;
        fd = ::open(file.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    }
    if (fd < 0) {
        SetError(error, "cannot create " + file);
        return false;
    }
    return WriteSyncClose(fd, contents, mode, error, file, existed);
}

bool Files::Replace(const std::string& from, const std::string& to, std::string* error) {
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    SetError(error, "cannot replace " + to);
    return false;
}

void Files::SyncDirectory(const fs::path& dir) { FsyncDirectory(dir); }

void Files::SetSyncToDisk(bool enabled) { g_syncToDisk.store(enabled); }

bool Files::EnsurePrivateDirectory(const fs::path& dir) {
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0) {
        const fs::path parent = dir.parent_path();
        // Parents are made with ordinary rights; the 0700 below applies to the last folder. The
        // comparison covers the root, which is its own parent.
        if (!parent.empty() && parent != dir && !CreateDirectories(parent)) return false;
        // EEXIST is accepted because someone else may have made the folder since the stat; the
        // second stat then decides.
        if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (::stat(dir.c_str(), &st) != 0) return false;
    }
    if (!S_ISDIR(st.st_mode)) return false;
    // Strips the group and other bits and leaves the owner's alone: 0755 becomes 0700.
    if ((st.st_mode & 0077) != 0) ::chmod(dir.c_str(), st.st_mode & 07700);
    return true;
}

bool Files::CheckWritableDirectory(const fs::path& dir, std::string* error) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return fail(ec.message());
    if (!fs::is_directory(dir, ec)) return fail("not a folder");
    const fs::path probe = dir / ".write-check";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return fail(std::strerror(errno));
    const bool written = ::write(fd, "ok", 2) == 2;
    // Saved because close and unlink may change errno before it is reported.
    const int writeError = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    return written ? true : fail(std::strerror(writeError));
}

std::optional<std::string> Files::ReadAllText(const fs::path& file) {
    FileWriter::Drain();
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    // An empty file sets the fail bit on ss, not on `in`, so it comes back as an empty string and
    // not as nullopt.
    if (in.bad()) return std::nullopt;
    return std::move(ss).str();
}

bool Files::Exists(const fs::path& path) {
    FileWriter::Drain();
    // The error_code overloads do not throw on file system errors; such a path counts as absent.
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Files::FileExists(const fs::path& path) {
    FileWriter::Drain();
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool Files::DirectoryExists(const fs::path& path) {
    FileWriter::Drain();
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool Files::CreateDirectories(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // The outcome is judged by what is there afterwards, so a folder made meanwhile by another
    // thread counts as success.
    return fs::is_directory(dir, ec);
}

bool Files::DeleteFile(const fs::path& file) {
    FileWriter::Drain();
    std::error_code ec;
    fs::remove(file, ec);
    // symlink_status looks at the link itself, so a dangling link still counts as present.
    return !fs::exists(fs::symlink_status(file, ec));
}

bool Files::DeleteDirectory(const fs::path& dir) {
    FileWriter::Drain();
    std::error_code ec;
    fs::remove_all(dir, ec);
    return !fs::exists(fs::symlink_status(dir, ec));
}

bool Files::CopyFile(const fs::path& from, const fs::path& to) {
    auto data = ReadAllText(from);
    if (!data) return false;
    // The copy takes WriteAtomic's default mode, not the source's.
    return WriteAtomic(to, *data);
}

std::vector<std::string> Files::List(const fs::path& dir) {
    FileWriter::Drain();
    std::vector<std::string> names;
    std::error_code ec;
    // Stops at the first error and keeps the names read so far; a missing folder fails at once and
    // gives an empty list.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
