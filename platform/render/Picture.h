#pragma once
// Picture: a named region of an atlas page — what an image element shows. Optional nine-slice
// borders keep the corners of a box unscaled when it is stretched. Knows nothing of how the
// picture was made.
#include <string>

#include "platform/render/Geometry.h"

namespace rungle {

/// Widths of the unscaled borders, in picture pixels. All zero: the picture stretches whole.
struct NineSlice {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    bool IsSet() const { return left > 0.0f || top > 0.0f || right > 0.0f || bottom > 0.0f; }
};

struct Picture {
    std::string name;   ///< e.g. "tile", "circle", "icon_home"
    int textureId = 0;  ///< the atlas page
    RectF uv;           ///< region on the page, texture coordinates 0..1
    int widthPx = 0;    ///< size as generated
    int heightPx = 0;
    NineSlice borderPx;

    /// width / height; 1 for an empty picture.
    float Aspect() const { return heightPx > 0 ? float(widthPx) / float(heightPx) : 1.0f; }
};

}  // namespace rungle
