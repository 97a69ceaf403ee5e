/*
 * Converts the record of a level in progress to bytes and back, and moves those bytes to and from
 * disk. A save checks the limits, encodes, then replaces the file atomically. A load reads the
 * whole file and decodes it field by field, stopping at the first fault with the reason in `why`;
 * Read turns that into a log line and an empty record, so its caller has no error to handle.
 * Encode and Decode share one field order and must change together.
 */
#include "puzzle/PlayedData.h"

#include "platform/Checksum.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace rungle {
namespace {

constexpr std::string_view kMagic = "RGPD";

// Emits the lowest byte first whatever the machine's own byte order: 275 (0x113) becomes 13 01 00
// 00.
void PutU32(std::string& out, uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(char((v >> shift) & 0xff));
}

/// Reads the little-endian fields of a record front to back; any short read is remembered.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes), whole_(bytes) {}
    /// The bytes read so far.
    std::string_view Taken() const { return whole_.substr(0, whole_.size() - bytes_.size()); }
    std::optional<uint32_t> U32() {
        if (bytes_.size() < 4) return std::nullopt;
        uint32_t v = 0;
        // The cast to uint8_t keeps a byte of 0x80 or more from being sign-extended where char is
        // signed, which would set the higher bits of v as well.
        for (int i = 0; i < 4; ++i) v |= uint32_t(uint8_t(bytes_[size_t(i)])) << (8 * i);
        bytes_.remove_prefix(4);
        return v;
    }
    std::optional<std::string_view> Bytes(size_t n) {
        if (bytes_.size() < n) return std::nullopt;
        std::string_view taken = bytes_.substr(0, n);
        bytes_.remove_prefix(n);
        return taken;
    }

private:
    // This view shrinks from the front as fields are read while whole_ stays put; Taken works from
    // the difference in their sizes. Neither owns the bytes, so the buffer must outlive the
    // reader.
    std::string_view bytes_;
    std::string_view whole_;
};

std::optional<PlayedData> Broken(std::string& why, std::string fault) {
    why = std::move(fault);
    return std::nullopt;
}

// Applies the two limits that Decode enforces, so a record is not saved only to be refused for its
// size on the next start.
bool FitsFormat(const PlayedData& data) {
    if (data.listGuessed.size() > PlayedData::kMaxWords) return false;
    for (const std::string& word : data.listGuessed)
        if (word.size() > PlayedData::kMaxWordBytes) return false;
    return true;
}

/// A damaged file is copied beside the one the next save replaces; `why` then says where.
void KeepAside(const std::string& path, const std::string& bytes, std::string& why) {
    if (bytes.empty()) return;  // nothing in it to recover
    const std::string aside = path + ".damaged";
    why += Files::WriteAtomic(aside, bytes) ? "; copied to " + aside : "; could not copy it to " + aside;
}

}  // namespace

std::string PlayedData::DefaultPath() { return Files::DataFolder() + "/PlayedData.dat"; }

std::string PlayedData::Encode(const PlayedData& data) {
    std::string out(kMagic);
    PutU32(out, kVersion);
    PutU32(out, uint32_t(data.level));
    PutU32(out, uint32_t(data.listGuessed.size()));
    for (const std::string& word : data.listGuessed) {
        PutU32(out, uint32_t(word.size()));
        out += word;
    }
    for (size_t i = 0; i < data.listGuessed.size(); ++i) out.push_back(data.Hinted(i) ? '\1' : '\0');
    // Crc32 runs on `out` before PutU32 appends to it, so the sum covers everything from the magic
    // to the last flag but not itself.
    PutU32(out, Crc32(out));
    return out;
}

std::optional<PlayedData> PlayedData::Decode(std::string_view bytes, std::string& why) {
    Reader in(bytes);
    auto magic = in.Bytes(kMagic.size());
    if (!magic) return Broken(why, bytes.empty() ? "empty file" : "too short for its header");
    if (*magic != kMagic) return Broken(why, "not a played-data file");
    auto version = in.U32();
    if (!version) return Broken(why, "cut off in its version");
    if (*version != kVersion && *version != kVersionNoHints && *version != kVersionUnchecked)
        return Broken(why, Format("unknown version %u", *version));
    auto level = in.U32();
    if (!level) return Broken(why, "cut off in its level");
    auto count = in.U32();
    if (!count) return Broken(why, "cut off in its word count");
    // Bounded before the reserve below, so a corrupt count cannot ask for a huge allocation.
    if (*count > kMaxWords) return Broken(why, Format("word count %u is beyond %u", *count, kMaxWords));
    PlayedData data(int32_t(*level), {});
    data.listGuessed.reserve(*count);
    for (uint32_t i = 0; i < *count; ++i) {
        auto length = in.U32();
        if (!length) return Broken(why, Format("cut off before word %u of %u", i + 1, *count));
        if (*length > kMaxWordBytes)
            return Broken(why, Format("word %u is %u bytes long, beyond %u", i + 1, *length, kMaxWordBytes));
        auto word = in.Bytes(*length);
        if (!word) return Broken(why, Format("cut off in word %u of %u", i + 1, *count));
        data.listGuessed.emplace_back(*word);
    }
    if (*version == kVersion) {
        auto flags = in.Bytes(*count);
        if (!flags) return Broken(why, "cut off in its hint flags");
        for (uint32_t i = 0; i < *count; ++i) {
            const char flag = (*flags)[i];
            if (flag != 0 && flag != 1) return Broken(why, Format("hint flag %u is %d, not 0 or 1", i + 1, int(flag)));
            // Grows the list only as far as the latest hinted word: flags 0 1 0 give two entries,
            // false and true.
            if (flag) data.listHinted.resize(i + 1), data.listHinted[i] = true;
        }
    }
    if (*version == kVersionUnchecked) return data;
    // Computed before the stored sum is read, because Taken would otherwise include those four
    // bytes.
    const uint32_t expected = Crc32(in.Taken());
    auto stored = in.U32();
    if (!stored) return Broken(why, "cut off in its checksum");
    if (*stored != expected)
        return Broken(why, Format("checksum %08x does not match its contents (%08x)", *stored, expected));
    return data;
}

PlayedData PlayedData::Read(const std::string& path) {
    std::string why = "missing";
    if (Files::Exists(path)) {
        if (auto bytes = Files::ReadAll(path)) {
            // Decode replaces the initial "missing" with its own fault when it refuses the bytes.
            if (auto data = Decode(*bytes, why)) return *data;
            KeepAside(path, *bytes, why);
        } else {
            why = "unreadable";
        }
    }
    Log::Error(Format("playeddata: cannot read %s (%s), starting fresh", path.c_str(), why.c_str()));
    return PlayedData();
}

bool PlayedData::Write(const std::string& path, const PlayedData& data) {
    if (!FitsFormat(data)) {
        Log::Error(Format("playeddata: record of level %d with %zu words is too large to save; %s is unchanged",
                          data.level, data.listGuessed.size(), path.c_str()));
        return false;
    }
    if (Files::WriteAtomic(path, Encode(data))) return true;
    Log::Error(Format("playeddata: cannot save %s; the record in memory is kept", path.c_str()));
    return false;
}

}  // namespace rungle
