#pragma once
// SdlRenderer: draws a DrawList with an SDL_Renderer (SDL_RenderGeometryRaw, one call per
// command, SDL_RenderSetClipRect for clipping). Keeps one SDL_Texture per texture id and uploads
// it again when the texture's version changes. Gives the same pixels as SoftwareRenderer up to
// rounding. Knows nothing of the window or the event loop: whoever owns them passes the renderer.
#include <unordered_map>

#include "platform/render/DrawList.h"
#include "platform/render/TextureStore.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace rungle {

class SdlRenderer {
public:
    /// Neither is owned; both must outlive this object. Vertex positions are taken as pixels of
    /// the renderer's output (SDL_GetRendererOutputSize), so set no logical size or scale on it.
    SdlRenderer(SDL_Renderer* renderer, const TextureStore& textures);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Clear(Rgba8 color);
    /// Draws every command; leaves the clip rectangle unset afterwards. Presenting is the
    /// caller's.
    void Render(const DrawList& list);

private:
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        int version = 0;
    };
    SDL_Texture* Prepare(int textureId);
    bool Upload(const Texture& source, Uploaded& slot);

    SDL_Renderer* renderer;
    const TextureStore& textures;
    std::unordered_map<int, Uploaded> uploaded;
};

}  // namespace rungle
