/*
 * Places images on shared square pages and reports where each landed. Add reserves a padded
 * rectangle through PlaceOnPage, going over the open pages in order and calling OpenPage when none
 * has room, then copies the pixels and their edge ring into the page's texture. The store creates
 * the textures and the atlas keeps plain pointers to them, so both the store and those textures
 * must outlive its use of them.
 */
#include "platform/render/Atlas.h"

#include <stb/stb_rect_pack.h>

#include "platform/Log.h"

namespace rungle {

namespace {
constexpr int PAD_PX = 1;  // the ring of copied edge pixels around each image

// Copies the outermost rows and columns of the image at (x, y) one pixel outward.
void ExtrudeEdges(Bitmap& page, const Bitmap& image, int x, int y) {
    // Running from -1 to the width covers the four corners too; the clamp maps both ends to the
    // nearest real column. The side loop below then needs only the image's own rows.
    for (int i = -1; i <= image.width; ++i) {
        int sx = std::clamp(i, 0, image.width - 1);
        page.Set(x + i, y - 1, image.At(sx, 0));
        page.Set(x + i, y + image.height, image.At(sx, image.height - 1));
    }
    for (int j = 0; j < image.height; ++j) {
        page.Set(x - 1, y + j, image.At(0, j));
        page.Set(x + image.width, y + j, image.At(image.width - 1, j));
    }
}
}  // namespace

// The packer points into `nodes` and into itself, so neither may move after OpenPage has set them
// up. Pages are held by unique_ptr for that reason: growing the list moves just the pointers.
struct Atlas::Page {
    Texture* texture = nullptr;
    stbrp_context packer{};
    std::vector<stbrp_node> nodes;
};

Atlas::Atlas(TextureStore& store, int pageSizePx) : store(store), pageSizePx(pageSizePx) {}

// Defined here because destroying the pages needs the complete Page, which the header only
// declares.
Atlas::~Atlas() = default;

std::optional<AtlasSlot> Atlas::Add(const Bitmap& image) {
    if (image.IsEmpty()) return std::nullopt;
    // The ring counts towards the size, so a page of 1024 px takes images up to 1022 px wide or
    // high.
    int w = image.width + 2 * PAD_PX, h = image.height + 2 * PAD_PX;
    if (w > pageSizePx || h > pageSizePx) {
        Log::Error(Format("render: image %dx%d does not fit an atlas page of %d px", image.width,
                          image.height, pageSizePx));
        return std::nullopt;
    }
    std::optional<RectI> placed;
    Page* page = nullptr;
    // Older pages are tried first, so a small image can still fill a gap after a larger one has
    // opened a new page.
    for (auto& p : pages) {
        if ((placed = PlaceOnPage(*p, w, h))) {
            page = p.get();
            break;
        }
    }
    if (!placed) {
        page = &OpenPage();
        placed = PlaceOnPage(*page, w, h);
        if (!placed) return std::nullopt;
    }
    // The slot leaves out the ring: a 30x20 image reserves 32x22, and placed at (0, 0) it gets the
    // rectangle (1, 1, 30, 20).
    RectI rect{placed->x + PAD_PX, placed->y + PAD_PX, image.width, image.height};
    Bitmap& pixels = page->texture->Edit();
    pixels.Blit(image, rect.x, rect.y);
    ExtrudeEdges(pixels, image, rect.x, rect.y);
    // As a float, it keeps the divisions below from being integer ones, which would give 0 for any
    // position inside the page.
    float size = float(pageSizePx);
    return AtlasSlot{page->texture->Id(), rect,
                     RectF{rect.x / size, rect.y / size, rect.w / size, rect.h / size}};
}

std::optional<RectI> Atlas::PlaceOnPage(Page& page, int w, int h) {
    stbrp_rect r{};
    r.w = w;
    r.h = h;
    // The context remembers earlier rectangles, so packing one at a time continues on the same
    // page.
    if (!stbrp_pack_rects(&page.packer, &r, 1) || !r.was_packed) return std::nullopt;
    return RectI{r.x, r.y, w, h};
}

Atlas::Page& Atlas::OpenPage() {
    auto page = std::make_unique<Page>();
    page->texture = &store.Create(Bitmap(pageSizePx, pageSizePx));
    // One node per pixel of width is what stb_rect_pack needs to place at any column without
    // running out of nodes.
    page->nodes.resize(size_t(pageSizePx));
    stbrp_init_target(&page->packer, pageSizePx, pageSizePx, page->nodes.data(),
                      int(page->nodes.size()));
    pages.push_back(std::move(page));
    return *pages.back();
}

}  // namespace rungle
