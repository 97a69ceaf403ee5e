#pragma once
// FuzzSupport: what every fuzz harness shares — a quiet log and a private scratch folder for
// the harnesses that hand the fuzz bytes to the game as a file, the way the game meets them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "platform/Log.h"

namespace rungle::fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Keeps the log off the terminal: damaged input is expected to be logged, and echoing every
/// line slows the run. Call at the top of every harness.
inline void Quiet() {
    static const bool once = (Log::SetEcho(false), true);
    (void)once;
}

/// A folder of this process's own (parallel runs each get one), emptied before every input so
/// nothing one input left behind (a moved-aside copy, say) changes what the next one does.
inline const std::string& Scratch() {
    static const std::string folder = [] {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/rungle-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern;
    }();
    static const bool removedAtExit = [] {
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
        });
        return true;
    }();
    (void)removedAtExit;
    return folder;
}

inline void ClearScratch() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(Scratch(), ec)) std::filesystem::remove_all(entry, ec);
}

/// Writes the bytes to `name` inside the (emptied) scratch folder; its full path.
inline std::string WriteScratch(const std::string& name, std::string_view bytes) {
    ClearScratch();
    const std::filesystem::path path = std::filesystem::path(Scratch()) / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    return path.string();
}

}  // namespace rungle::fuzz
