#pragma once
// PlayedData: the level in progress — its number and the words accepted so far — and the file
// that keeps it across restarts ("/PlayedData.dat" in the data folder). Knows nothing of the
// board, of when saves happen or of the level flow.
//
// The file is a small binary record of our own, little-endian:
//   "RGPD"  magic, 4 bytes
//   u32     version, 3
//   i32     level (-1: none)
//   u32     word count, at most kMaxWords
//   per word: u32 length (at most kMaxWordBytes), then the bytes
//   per word: u8 1 when a hint played it, else 0 (version 3 only)
//   u32     CRC-32 of every byte before it (versions 2 and 3)
// Bytes after the record are ignored. Version 1 files (no checksum) and version 2 files (no hint
// flags: no word counts as hinted) are still read; every save writes version 3. A file that
// fails its checksum is refused like any other broken file. Every save replaces the whole file
// atomically (temporary file, fsync, rename), so a crash or a full disk leaves the old record or
// the new one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rungle {

struct PlayedData {
    static constexpr uint32_t kVersion = 3;
    /// The versions before the hint flags, and before the checksum; still read.
    static constexpr uint32_t kVersionNoHints = 2;
    static constexpr uint32_t kVersionUnchecked = 1;
    /// The most rows a level's board holds; a longer chain is refused when saved and when read.
    /// Levels are won in 3 to 10 moves; the bound only keeps a broken file from building
    /// thousands of rows (30,000 took a second to build and 0.2 s a frame after).
    static constexpr uint32_t kMaxWords = 1000;
    static constexpr uint32_t kMaxWordBytes = 255;

    /// Number of the level in progress; -1 when there is none.
    int32_t level = -1;
    /// The accepted words in the order accepted, lower case; never the end word.
    std::vector<std::string> listGuessed;
    /// Per word of listGuessed, true when a hint played it; may be shorter (the words past it
    /// were typed). Read back without trailing false entries.
    std::vector<bool> listHinted;

    PlayedData() = default;
    PlayedData(int32_t _level, std::vector<std::string> _list, std::vector<bool> _hinted = {})
        : level(_level), listGuessed(std::move(_list)), listHinted(std::move(_hinted)) {}
    /// Whether a hint played word `index`.
    bool Hinted(size_t index) const { return index < listHinted.size() && listHinted[index]; }
    bool operator==(const PlayedData&) const = default;

    /// Files::DataFolder() + "/PlayedData.dat".
    static std::string DefaultPath();

    /// The record in the file. A missing, short or broken file gives level -1 and no words,
    /// with an error line naming the fault; never throws. A broken file is first copied to
    /// `path` + ".damaged", so nothing is lost that someone might still recover.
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
