/*
 * Add puts the pixels in the atlas first and touches the map only when that worked, so a failed
 * replacement leaves the earlier picture in place.
 */
#include "platform/render/PictureLibrary.h"

#include "platform/Log.h"

namespace rungle {

PictureLibrary::PictureLibrary(TextureStore& store, int pageSizePx) : atlas(store, pageSizePx) {}

const Picture* PictureLibrary::Add(const std::string& name, const Bitmap& image,
                                   NineSlice borderPx) {
    std::optional<AtlasSlot> slot = atlas.Add(image);
    if (!slot) {
        Log::Error(Format("render: picture '%s' not added (%dx%d)", name.c_str(), image.width,
                          image.height));
        return nullptr;
    }
    auto& entry = pictures[name];
    // The Picture object is reused for a repeated name, so pointers handed out earlier show the
    // new image.
    if (!entry) entry = std::make_unique<Picture>();
    *entry = Picture{name, slot->textureId, slot->uv, image.width, image.height, borderPx};
    return entry.get();
}

const Picture* PictureLibrary::Find(const std::string& name) const {
    auto it = pictures.find(name);
    if (it == pictures.end()) {
        // A miss is logged as an error; Has asks the same question quietly.
        Log::Error(Format("render: no picture named '%s'", name.c_str()));
        return nullptr;
    }
    return it->second.get();
}

}  // namespace rungle
