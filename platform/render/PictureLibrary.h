#pragma once
// PictureLibrary: the game's pictures by name, packed into one atlas. Interface elements look a
// picture up once when it is set on them. Knows nothing of how pictures are generated.
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/Atlas.h"
#include "platform/render/Picture.h"

namespace rungle {

class PictureLibrary {
public:
    explicit PictureLibrary(TextureStore& store, int pageSizePx = 1024);

    /// Packs the image and registers it; a second Add under the same name replaces the first
    /// (the old pixels stay on the page). nullptr when the image cannot be packed (logged).
    const Picture* Add(const std::string& name, const Bitmap& image, NineSlice borderPx = {});
    /// nullptr and a log line for an unknown name.
    const Picture* Find(const std::string& name) const;
    bool Has(const std::string& name) const { return pictures.count(name) != 0; }
    int Count() const { return int(pictures.size()); }

private:
    Atlas atlas;
    // unique_ptr: the Picture* handed out stay valid while the map grows.
    std::unordered_map<std::string, std::unique_ptr<Picture>> pictures;
};

}  // namespace rungle
