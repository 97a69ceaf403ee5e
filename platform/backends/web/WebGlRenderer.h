#pragma once
// WebGlRenderer: draws the engine's DrawList with WebGL 2, or WebGL 1 where the browser has no
// 2 (32-bit indices then come from OES_element_index_uint). One shader: vertex colour times
// texel, straight alpha blended over; an untextured command samples a 1×1 white texture.
// Textures are uploaded from the TextureStore when their version changes. Knows nothing of
// scenes; the page owns the canvas and its size.
#include <map>

#include "platform/render/DrawList.h"
#include "platform/render/Rgba8.h"
#include "platform/render/TextureStore.h"

namespace rungle {

class WebGlRenderer {
public:
    /// Makes the context on the page's canvas ("#canvas"); check ok() after.
    explicit WebGlRenderer(const TextureStore& textures);
    ~WebGlRenderer();
    bool ok() const { return context_ > 0; }
    int webglVersion() const { return version_; }
    void Clear(Rgba8 color, int widthPx, int heightPx);
    void Render(const DrawList& list, int widthPx, int heightPx);

private:
    struct Uploaded {
        unsigned texture = 0;
        int version = 0;
    };
    bool MakeProgram();
    unsigned Prepare(int textureId);

    const TextureStore& textures_;
    int context_ = 0;
    int version_ = 0;
    unsigned program_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0, white_ = 0;
    int uViewport_ = -1, uTexture_ = -1;
    std::map<int, Uploaded> uploaded_;
};

}  // namespace rungle
