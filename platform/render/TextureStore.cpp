/*
 * Numbers textures in creation order, so a lookup is a range check and one index instead of a
 * search.
 */
#include "platform/render/TextureStore.h"

namespace rungle {

Texture& TextureStore::Create(Bitmap image) {
    int id = int(textures.size()) + 1;
    // The heap allocation keeps earlier references valid when the vector grows.
    textures.push_back(std::make_unique<Texture>(id, std::move(image)));
    return *textures.back();
}

const Texture* TextureStore::Find(int textureId) const {
    if (textureId <= 0 || textureId > int(textures.size())) return nullptr;
    return textures[size_t(textureId - 1)].get();
}

Texture* TextureStore::Find(int textureId) {
    if (textureId <= 0 || textureId > int(textures.size())) return nullptr;
    return textures[size_t(textureId - 1)].get();
}

}  // namespace rungle
