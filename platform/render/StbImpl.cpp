// The one translation unit that compiles the stb single-header libraries the game uses: rect pack
// and stb_truetype for the font atlas, the PNG writer for screenshots. Reading images is for
// tests and tools only and lives in StbImageRead.cpp, which the game does not link.
// Their own warnings are not ours to fix: StbWarningsOff.h silences them for the stb code only.
#include "platform/StbWarningsOff.h"

// Rect pack first: stb_truetype brings a stand-in of its own unless it sees the real one.
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

// Only PNGs are written. The writer is compiled static, under another name, so that its JPEG,
// BMP, TGA and HDR encoders, which nothing calls, are left out of the binary; stbi_write_png
// itself is handed on below under its own name.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define stbi_write_png StbWritePngStatic
#include <stb/stb_image_write.h>
#undef stbi_write_png

#pragma GCC diagnostic pop

extern "C" int stbi_write_png(char const* filename, int w, int h, int comp, const void* data, int stride_in_bytes) {
    return StbWritePngStatic(filename, w, h, comp, data, stride_in_bytes);
}
