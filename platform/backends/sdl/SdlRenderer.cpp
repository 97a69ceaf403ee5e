/*
 * Draws a list command by command in list order, so later commands cover earlier ones. Render
 * narrows each clip to the output and asks Prepare for the SDL texture; Prepare calls Upload when
 * the slot's version differs from the store's. The uploaded map carries textures from frame to
 * frame, and a null texture means the vertex colours are drawn alone.
 */
#include "platform/backends/sdl/SdlRenderer.h"

#include <SDL.h>

#include <cstddef>

#include "platform/Log.h"

namespace rungle {

namespace {
// True when clipping to the rectangle would cut nothing off. On a 540x960 target, a clip at (-10,
// 0) sized 600x960 ends at x = 590 and y = 960, so it covers the target.
bool CoversTarget(const RectI& clip, int w, int h) {
    return clip.x <= 0 && clip.y <= 0 && clip.Right() >= w && clip.Bottom() >= h;
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const TextureStore& textures)
    : renderer(renderer), textures(textures) {}

SdlRenderer::~SdlRenderer() {
    // Must run while the SDL renderer still exists, because destroying a renderer destroys its
    // textures too.
    for (auto& [id, slot] : uploaded)
        if (slot.texture) SDL_DestroyTexture(slot.texture);
}

void SdlRenderer::Clear(Rgba8 color) {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer);
}

void SdlRenderer::Render(const DrawList& list) {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer, &outW, &outH);
    const std::vector<Vertex>& vertices = list.Vertices();
    if (vertices.empty()) return;
    const Vertex* base = vertices.data();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);  // untextured commands use it
    constexpr int STRIDE = int(sizeof(Vertex));
    static_assert(sizeof(Rgba8) == sizeof(SDL_Color), "vertex colours are handed to SDL as is");

    for (const DrawCommand& cmd : list.Commands()) {
        RectI clip = cmd.clipPx.Intersect({0, 0, outW, outH});
        if (clip.IsEmpty()) continue;
        SDL_Rect rect{clip.x, clip.y, clip.w, clip.h};
        SDL_RenderSetClipRect(renderer, CoversTarget(cmd.clipPx, outW, outH) ? nullptr : &rect);
        SDL_Texture* texture = cmd.textureId ? Prepare(cmd.textureId) : nullptr;
        // Indices count from the start of the whole vertex array, so each call passes the same
        // base and full vertex count; only the index range changes.
        const uint32_t* idx = list.Indices().data() + cmd.indexOffset;
        if (SDL_RenderGeometryRaw(renderer, texture, &base->x, STRIDE,
                                  reinterpret_cast<const SDL_Color*>(&base->color), STRIDE,
                                  &base->u, STRIDE, int(vertices.size()), idx, int(cmd.indexCount),
                                  4) != 0) {
            Log::Error(Format("render: SDL_RenderGeometryRaw failed (%s)", SDL_GetError()));
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

SDL_Texture* SdlRenderer::Prepare(int textureId) {
    const Texture* source = textures.Find(textureId);
    Uploaded& slot = uploaded[textureId];
    if (!source) {
        // Version 0 marks a slot with no upload yet, so the message appears once; -1 then keeps it
        // quiet and forces an upload if the id turns up later.
        if (slot.version == 0)
            Log::Error(Format("render: unknown texture %d, drawn white", textureId));
        slot.version = -1;
        return nullptr;
    }
    if (slot.version != source->Version() && !Upload(*source, slot)) return nullptr;
    return slot.texture;
}

bool SdlRenderer::Upload(const Texture& source, Uploaded& slot) {
    if (!slot.texture) {
        slot.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         source.Width(), source.Height());
        if (!slot.texture) {
            Log::Error(Format("render: cannot create a %dx%d texture (%s)", source.Width(),
                              source.Height(), SDL_GetError()));
            return false;
        }
        SDL_SetTextureBlendMode(slot.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(slot.texture, SDL_ScaleModeLinear);
    }
    // The pitch is in bytes, four per pixel with no padding between rows: a 256 pixel wide image
    // gives 1024.
    if (SDL_UpdateTexture(slot.texture, nullptr, source.Image().pixels.data(),
                          source.Width() * 4) != 0) {
        Log::Error(Format("render: cannot upload texture %d (%s)", source.Id(), SDL_GetError()));
        return false;
    }
    // Set only after success, so a failed upload is tried again the next time a command uses the
    // texture.
    slot.version = source.Version();
    return true;
}

}  // namespace rungle
