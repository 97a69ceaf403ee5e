#pragma once
// Texture: an RGBA8 image the backends draw from, with a stable id (what a DrawList names) and a
// version that goes up on every edit, so a GPU backend knows when to upload it again. Knows
// nothing of GPUs; the software renderer samples it directly.
#include "platform/render/Bitmap.h"

namespace rungle {

class Texture {
public:
    Texture(int id, Bitmap image) : id(id), image(std::move(image)) {}

    /// Never 0: id 0 in a draw command means "no texture", plain vertex colour.
    int Id() const { return id; }
    /// Starts at 1 and goes up with every Edit().
    int Version() const { return version; }
    int Width() const { return image.width; }
    int Height() const { return image.height; }
    const Bitmap& Image() const { return image; }

    /// Write access to the pixels; counts as a change, so take it only to write.
    Bitmap& Edit() {
        ++version;
        return image;
    }

private:
    int id;
    int version = 1;
    Bitmap image;
};

}  // namespace rungle
