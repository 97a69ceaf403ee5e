#pragma once
// TextureStore: owns every texture of a run and finds them by id. Atlases and fonts create their
// pages here; renderers look up the ids a DrawList names. Knows nothing of GPUs.
#include <memory>
#include <vector>

#include "platform/render/Texture.h"

namespace rungle {

class TextureStore {
public:
    /// Takes ownership of the image; the texture lives as long as the store. Ids start at 1.
    Texture& Create(Bitmap image);
    /// nullptr for 0 and for ids this store never handed out.
    const Texture* Find(int textureId) const;
    Texture* Find(int textureId);
    int Count() const { return int(textures.size()); }

private:
    std::vector<std::unique_ptr<Texture>> textures;  // index = id - 1
};

}  // namespace rungle
