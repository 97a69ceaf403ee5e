#pragma once
// OggPackets: the first packets of an Ogg file, assembled from its pages the way a decoder reads
// them, and the one header check stb_vorbis needs done for it: a Vorbis comment header's lengths.
// stb allocates what those lengths say before it reads the bytes, and frees a list it failed to
// allocate as if it had one, so a damaged length must be caught before stb sees it.
#include <optional>
#include <string>
#include <string_view>

namespace rungle::OggPackets {

/// Packet `index` (0: the first) of the stream the file starts with; nullopt when the pages end
/// or break before it is whole.
std::optional<std::string> Packet(std::string_view bytes, int index);

/// True for a Vorbis comment header (type 3, "vorbis") whose vendor string, comment count and
/// comments all lie inside it.
bool CommentHeaderFits(std::string_view packet);

}  // namespace rungle::OggPackets
