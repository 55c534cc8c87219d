// The persistent data directory and small file helpers. Every save goes through
// Files::WriteAtomic, so a crash or a kill mid-write leaves either the old file or the new one.
// The whole-file reads, checks, listings, deletes and WriteAtomic first wait for the background
// writer (engine/FileWriter.h), so what it was handed is on disk before they look.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    // The directory for saves and preferences. Set once at start (the --data-dir option);
    // until then it is $XDG_DATA_HOME/<product id>, else ~/.local/share/<product id>.
    // The directory is created when first written to, not here.
    static void SetPersistentDataPath(const std::filesystem::path& dir);
    static std::string persistentDataPath();
    static std::string DefaultPersistentDataPath();
    // Changes with every SetPersistentDataPath, so caches bound to the directory can notice.
    static std::uint64_t PersistentDataPathGeneration();
    // persistentDataPath() / relative.
    static std::string PathInData(std::string_view relative);

    // Writes a temporary file next to the target ("<target>.tmp"), flushes it to disk, renames
    // it over the target and flushes the directory. Safe to call from several threads. Creates
    // missing parent directories. The file gets `mode` (before the umask for new files; exactly
    // `mode` for 0600-style private files, whose folder is then made private too).
    // On failure the target is untouched, the temporary file is removed and false is returned
    // (with the reason in *error when given).
    static bool WriteAtomic(const std::filesystem::path& target, std::string_view contents,
                            unsigned mode = 0644, std::string* error = nullptr);

    // The steps of WriteAtomic for writers that replace several files and flush their folder
    // once: write `contents` to `file` (created or truncated, exactly `mode`) and flush it to
    // disk; no rename. The parent must exist. False (reason in *error) on failure.
    // Paths as plain text: these run for every record of every save tick.
    static bool WriteAndSync(const std::string& file, std::string_view contents, unsigned mode,
                             std::string* error = nullptr);
    // Renames `from` over `to` (same folder); false (reason in *error) on failure.
    static bool Replace(const std::string& from, const std::string& to, std::string* error = nullptr);
    // Flushes a folder's entries (renames, new files) to disk.
    static void SyncDirectory(const std::filesystem::path& dir);
    // Benchmarks only: with false, flushing to disk is skipped, so a benchmark can time the work
    // around it on a noisy shared disk. Everything else keeps the default, true.
    static void SetSyncToDisk(bool enabled);

    // Creates the folder (and missing parents) readable by the user only, or takes group and
    // other rights away from a folder that exists. True when it exists afterwards.
    static bool EnsurePrivateDirectory(const std::filesystem::path& dir);

    // Whole file as bytes; nullopt when it is missing or unreadable.
    static std::optional<std::string> ReadAllText(const std::filesystem::path& file);

    // Creates the directory when missing and writes and removes a probe file in it: false (with
    // the reason in *error) when saves could not go there.
    static bool CheckWritableDirectory(const std::filesystem::path& dir, std::string* error = nullptr);

    static bool Exists(const std::filesystem::path& path);  // file or directory
    static bool FileExists(const std::filesystem::path& path);
    static bool DirectoryExists(const std::filesystem::path& path);
    // Creates the directory and its parents; true when it exists afterwards.
    static bool CreateDirectories(const std::filesystem::path& dir);
    // Deletes a file; true when it is gone afterwards (missing counts as gone).
    static bool DeleteFile(const std::filesystem::path& file);
    // Deletes a directory and everything in it; true when it is gone afterwards.
    static bool DeleteDirectory(const std::filesystem::path& dir);
    // Copies a file over the target atomically (through WriteAtomic).
    static bool CopyFile(const std::filesystem::path& from, const std::filesystem::path& to);
    // Names (not paths) of the entries of a directory, sorted; empty when it is missing.
    static std::vector<std::string> List(const std::filesystem::path& dir);
};

}  // namespace engine
