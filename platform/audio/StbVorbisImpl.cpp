// The one translation unit that compiles stb_vorbis, the Ogg Vorbis decoder behind VorbisReader.
// Debian's libstb-dev ships the whole decoder in <stb/stb_vorbis.h>; every other file includes it
// with STB_VORBIS_HEADER_ONLY, so it is compiled here from source, by g++ and by em++ alike
// (nothing is linked from Debian's libstb). Its own warnings are not ours to fix, so they are
// silenced here and nowhere else. Memory reading only: no stdio, no push-data API.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-variable"
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wtype-limits"
#pragma GCC diagnostic ignored "-Wshadow"

#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb/stb_vorbis.h>

#pragma GCC diagnostic pop
