// The one translation unit that compiles stb_vorbis, the Ogg Vorbis decoder behind VorbisReader.
// Debian's libstb-dev ships the whole decoder in <stb/stb_vorbis.h>; every other file includes it
// with STB_VORBIS_HEADER_ONLY, so it is compiled here from source, by g++ and by em++ alike
// (nothing is linked from Debian's libstb). Its own warnings are not ours to fix, so they are
// silenced here and nowhere else. Memory reading only: no stdio, no push-data API. Its malloc and
// free go through ours, so OpenVorbisMemory can free what a refused stream leaves behind.
#include <stdlib.h>

#include <unordered_set>

#include "platform/audio/StbVorbisOpen.h"

namespace {
/// What stb allocates while OpenVorbisMemory runs on this thread and has not freed yet.
thread_local std::unordered_set<void*>* openAllocations = nullptr;

/// Larger than anything a real stream asks for at once (the game's clips set up in 170 KB in all);
/// a damaged header's sizes, some of them negative ints turned huge, get stb's own out-of-memory
/// refusal instead of an allocator's failure.
constexpr size_t kMaxAllocation = 32 << 20;

void* VorbisMalloc(size_t size) {
    if (size > kMaxAllocation) return nullptr;
    void* p = malloc(size);
    if (p && openAllocations) openAllocations->insert(p);
    return p;
}
void VorbisFree(void* p) {
    if (openAllocations) openAllocations->erase(p);
    free(p);
}
}  // namespace

#include "platform/StbWarningsOff.h"

// stb_vorbis calls malloc and free by name (and alloca while decoding, which needs nothing).
#define malloc(size) VorbisMalloc(size)
#define free(p) VorbisFree(p)
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb/stb_vorbis.h>
#undef malloc
#undef free

#pragma GCC diagnostic pop

stb_vorbis* rungle::OpenVorbisMemory(const unsigned char* data, int length, int* error) {
    std::unordered_set<void*> allocations;
    openAllocations = &allocations;
    stb_vorbis* vorbis = stb_vorbis_open_memory(data, length, error, nullptr);
    openAllocations = nullptr;
    if (!vorbis)
        for (void* p : allocations) free(p);  // only what stb forgot: it has freed the rest
    return vorbis;
}
