#pragma once
// Files: the persistent data folder and safe file access in it. Every save is an atomic replace —
// a temporary file beside the target, written, flushed, fsync'ed and renamed over it — so a crash
// or a full disk leaves either the old file or the new one, never half of one.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace rungle {

class Files {
public:
    /// The data folder: an explicit override (--data), else $RUNGLE_DATA, else
    /// $XDG_DATA_HOME/rungle, else ~/.local/share/rungle. Created when missing.
    static const std::string& DataFolder();
    static void SetDataFolder(std::string path);
    /// Resolves the folder from the environment again (after a test changed it).
    static void ResetDataFolder();

    /// The whole file, or nullopt (missing or unreadable, a directory, a pipe or a device among
    /// them: logged unless missing). Never waits for a pipe's writer.
    static std::optional<std::string> ReadAll(const std::string& path);
    /// Atomic replace of `path` with `bytes`; false (and a log line) when any step fails, and
    /// then the old file is untouched.
    static bool WriteAtomic(const std::string& path, std::string_view bytes);
    /// Copies a file that is about to be replaced to `path.TAG-<unix time>` (never over an earlier
    /// copy), so its data is never lost outright; the copy's name, or empty when the file is empty,
    /// unreadable or the copy failed (each logged but the first).
    static std::string KeepCopy(const std::string& path, const std::string& tag);
    static bool Exists(const std::string& path);
    static bool IsDirectory(const std::string& path);
    /// Size in bytes, or nullopt when there is no such file.
    static std::optional<long long> Size(const std::string& path);
    /// Hears every completed atomic replace, after the rename: a page's backend copies the bytes
    /// into storage that outlives the tab. Empty: nobody listens.
    static void SetSavedHook(std::function<void(const std::string& path, std::string_view bytes)> hook);
    static bool MakeFolders(const std::string& path);
    /// Joins a folder and a name with one '/'.
    static std::string Join(const std::string& folder, std::string_view name);
};

}  // namespace rungle
