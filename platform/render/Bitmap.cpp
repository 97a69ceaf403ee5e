/*
 * Keeps an image as four bytes per pixel, row after row, so pixel (x, y) starts at byte (y * width
 * + x) * 4. At and Set test both coordinates before forming that index, and Blit clips its
 * rectangle first.
 */
#include "platform/render/Bitmap.h"

#include <algorithm>
#include <cstring>

namespace rungle {

Bitmap::Bitmap(int widthPx, int heightPx, Rgba8 fill)
    : width(std::max(0, widthPx)), height(std::max(0, heightPx)) {
    pixels.resize(size_t(width) * size_t(height) * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = fill.r;
        pixels[i + 1] = fill.g;
        pixels[i + 2] = fill.b;
        pixels[i + 3] = fill.a;
    }
}

Rgba8 Bitmap::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const uint8_t* p = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Bitmap::Set(int x, int y, Rgba8 c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void Bitmap::Blit(const Bitmap& src, int x, int y) {
    // Clips the columns to this bitmap. With width 10, src.width 4 and x = -1, x0 is 0 and x1 is
    // 3, so three pixels per row are copied, starting at source column 1.
    int x0 = std::max(0, x), x1 = std::min(width, x + src.width);
    if (x0 >= x1) return;
    for (int row = std::max(0, y); row < std::min(height, y + src.height); ++row) {
        const uint8_t* from =
            &src.pixels[(size_t(row - y) * size_t(src.width) + size_t(x0 - x)) * 4];
        uint8_t* to = &pixels[(size_t(row) * size_t(width) + size_t(x0)) * 4];
        std::memcpy(to, from, size_t(x1 - x0) * 4);
    }
}

}  // namespace rungle
