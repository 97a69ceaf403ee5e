#pragma once
// OpenVorbisMemory: stb_vorbis_open_memory (reading from memory, stb's own allocation), minus a
// leak: when stb refuses a stream half-way through its setup header it forgets some of what it
// allocated — a sparse codebook's lengths, megabytes when a damaged header claims millions of
// entries — and this frees it. Defined in StbVorbisImpl.cpp, beside the decoder.
struct stb_vorbis;

namespace rungle {

/// The decoder over `data` (which must outlive it), or null with stb's error code in `error`.
stb_vorbis* OpenVorbisMemory(const unsigned char* data, int length, int* error);

}  // namespace rungle
