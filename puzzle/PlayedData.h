#pragma once
// PlayedData: the level in progress — its number and the words accepted so far — and the file
// that keeps it across restarts ("/PlayedData.dat" in the data folder). Knows nothing of the
// board, of when saves happen or of the level flow.
//
// The file is a small binary record of our own, little-endian:
//   "RGPD"  magic, 4 bytes
//   u32     version, 1
//   i32     level (-1: none)
//   u32     word count, at most kMaxWords
//   per word: u32 length (at most kMaxWordBytes), then the bytes
// Bytes after the record are ignored. Every save replaces the whole file atomically (temporary
// file, fsync, rename), so a crash or a full disk leaves the old record or the new one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rungle {

struct PlayedData {
    static constexpr uint32_t kVersion = 1;
    /// Far beyond any chain a player builds; a larger count means a broken file.
    static constexpr uint32_t kMaxWords = 100000;
    static constexpr uint32_t kMaxWordBytes = 255;

    /// Number of the level in progress; -1 when there is none.
    int32_t level = -1;
    /// The accepted words in the order accepted, lower case; never the end word.
    std::vector<std::string> listGuessed;

    PlayedData() = default;
    PlayedData(int32_t _level, std::vector<std::string> _list) : level(_level), listGuessed(std::move(_list)) {}
    bool operator==(const PlayedData&) const = default;

    /// Files::DataFolder() + "/PlayedData.dat".
    static std::string DefaultPath();

    /// The record in the file. A missing, short or broken file gives level -1 and no words,
    /// with an error line naming the fault; never throws.
    static PlayedData Read(const std::string& path);
    /// Replaces the file with the record. False, with an error line, when the record is too
    /// large for the format or the file cannot be written; the old file is then kept.
    static bool Write(const std::string& path, const PlayedData& data);

    /// The file's bytes for a record (the caller checks the limits).
    static std::string Encode(const PlayedData& data);
    /// The record at the start of `bytes`, or nullopt with `why` set to the fault.
    static std::optional<PlayedData> Decode(std::string_view bytes, std::string& why);
};

}  // namespace rungle
