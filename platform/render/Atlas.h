#pragma once
// Atlas: packs many small images into a few large texture pages (stb_rect_pack), so a screen of
// pictures or text draws from one or two textures. Opens a new page when one is full. Knows
// nothing of what the images show.
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/Geometry.h"
#include "platform/render/TextureStore.h"

namespace rungle {

/// Where an image landed: the page texture and its pixel rectangle there.
struct AtlasSlot {
    int textureId = 0;
    RectI rectPx;
    RectF uv;  ///< rectPx in texture coordinates (0..1) of the page
};

class Atlas {
public:
    /// pageSizePx: width and height of each page, typically 1024 or 2048.
    explicit Atlas(TextureStore& store, int pageSizePx = 1024);
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    /// Copies the image into a page. Each image gets a ring of its own edge pixels around it so
    /// bilinear sampling at its border never reads a neighbour. Empty on an empty image or one
    /// larger than a page (logged).
    std::optional<AtlasSlot> Add(const Bitmap& image);
    int PageCount() const { return int(pages.size()); }

private:
    struct Page;
    std::optional<RectI> PlaceOnPage(Page& page, int w, int h);
    Page& OpenPage();

    TextureStore& store;
    int pageSizePx;
    std::vector<std::unique_ptr<Page>> pages;
};

}  // namespace rungle
