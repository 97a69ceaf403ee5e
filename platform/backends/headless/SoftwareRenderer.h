#pragma once
// SoftwareRenderer: draws a DrawList into an RGBA8 surface in memory — the headless backend's
// screen, and the reference the other backends are checked against. Triangles are filled with
// the top-left rule at pixel centres, textures sampled bilinear (or nearest) with clamped edges,
// texels multiplied by the vertex colour and blended straight-alpha "over", like SDL's
// SDL_BLENDMODE_BLEND. Knows nothing of windows or scene objects.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/render/Bitmap.h"
#include "platform/render/DrawList.h"
#include "platform/render/TextureStore.h"

namespace rungle {

class SoftwareRenderer {
public:
    enum class Filter { Bilinear, Nearest };
    /// Small: the general PNG writer, for pictures that are kept. Fast: FastPng, about ten times
    /// faster for a file two to three times larger, for the tests' many throwaway shots.
    enum class PngWriter { Small, Fast };

    /// textures: where the ids of the draw commands are looked up; must outlive the renderer.
    explicit SoftwareRenderer(const TextureStore& textures, int widthPx = 540, int heightPx = 960);

    /// Resizes the surface; its contents become undefined until the next Clear.
    void Resize(int widthPx, int heightPx);
    void SetFilter(Filter f) { filter = f; }
    void Clear(Rgba8 color);
    /// Draws every command on top of what the surface holds. Unknown texture ids draw as white
    /// (logged once per id).
    void Render(const DrawList& list);

    int Width() const { return surface.width; }
    int Height() const { return surface.height; }
    const Bitmap& Surface() const { return surface; }
    Rgba8 PixelAt(int x, int y) const { return surface.At(x, y); }
    /// Writes the surface as a PNG file. False and a log line when it cannot be written.
    bool SavePng(const std::string& path, PngWriter writer = PngWriter::Small) const;

private:
    /// Where a texture is opaque white: a summed count of the other texels, (w + 1) × (h + 1).
    /// A triangle whose texels all lie in white draws its vertex colour without sampling, which
    /// is what sampling would give (white times a colour is the colour).
    struct WhiteMap {
        int version = 0;
        std::vector<uint32_t> others;
    };
    void DrawTriangle(const Vertex* v[3], const Texture* texture, RectI clip);
    /// True when every texel a triangle with these vertices can sample is opaque white.
    bool SamplesOnlyWhite(const Vertex* v[3], const Texture& texture);

    std::map<int, WhiteMap> whiteMaps;

    const TextureStore& textures;
    Bitmap surface;
    Filter filter = Filter::Bilinear;
    std::set<int> reportedMissing;
};

}  // namespace rungle
