#pragma once
// Bitmap: an RGBA8 image in CPU memory, rows top to bottom, no padding between rows. The unit
// pictures are generated in and the storage of a Texture. Knows nothing of GPUs or files.
#include <cstdint>
#include <vector>

#include "platform/render/Rgba8.h"

namespace rungle {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  ///< width * height * 4 bytes

    Bitmap() = default;
    /// A bitmap filled with one colour; transparent white by default, so that bilinear sampling
    /// at the edge of a white picture does not darken it.
    Bitmap(int widthPx, int heightPx, Rgba8 fill = {255, 255, 255, 0});

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    Rgba8 At(int x, int y) const;
    void Set(int x, int y, Rgba8 c);
    /// Copies src with its top-left corner at (x, y); parts outside this bitmap are dropped.
    void Blit(const Bitmap& src, int x, int y);
};

}  // namespace rungle
