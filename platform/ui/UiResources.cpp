/*
 * Builds the shared picture library in code when first asked for and serves fonts and pictures by
 * name. Lookups remember their failures, so elements can ask again every frame without repeating
 * the log line or the font load.
 */
#include "platform/ui/UiResources.h"

#include <cmath>

#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/render/PictureFactory.h"

namespace rungle {
namespace {

// A gold coin with a darker rim, in its own colours: inline pictures in labels keep them.
Bitmap Coin(int diameterPx) {
    Bitmap disc = PictureFactory::Circle(diameterPx);
    Bitmap ring = PictureFactory::Ring(diameterPx, diameterPx * 0.12f);
    Rgba8 face = Rgba8::Hex(0xF5B700FF), rim = Rgba8::Hex(0xC98A00FF);
    for (int y = 0; y < disc.height; ++y)
        for (int x = 0; x < disc.width; ++x) {
            // Ring coverage blends face into rim: alpha 51 gives k = 0.2, so red goes from 245
            // towards 201 and lands on 236. Alpha comes from the disc alone, which keeps its outer
            // edge.
            float k = ring.At(x, y).a / 255.0f;
            Rgba8 c{uint8_t(face.r + (rim.r - face.r) * k), uint8_t(face.g + (rim.g - face.g) * k),
                    uint8_t(face.b + (rim.b - face.b) * k), disc.At(x, y).a};
            disc.Set(x, y, c);
        }
    return disc;
}

}  // namespace

UiResources& UiResources::Get() {
    static UiResources resources;
    return resources;
}

// textures_ is declared before pictures_, so it exists when the library takes it and is destroyed
// after it. fonts_ is also constructed before this body runs, which is what allows the FindFont
// call here.
UiResources::UiResources() : pictures_(std::make_unique<PictureLibrary>(textures_)) {
    pictures_->Add("white", Bitmap(4, 4, {255, 255, 255, 255}));
    pictures_->Add("coin", Coin(96));
    PictureFactory::RegisterStandard(*pictures_, FindFont(ICONS));
}

const Picture* UiResources::FindPicture(const std::string& name) {
    if (name.empty()) return nullptr;
    if (!pictures_->Has(name)) {
        // The first lookup in missingPictures_ creates a false entry, so only that one logs. The
        // library is asked first each time, so a picture added later is still found.
        if (!missingPictures_[name]) Log::Error(Format("ui: no picture named '%s'", name.c_str()));
        missingPictures_[name] = true;
        return nullptr;
    }
    return pictures_->Find(name);
}

Font* UiResources::FindFont(const std::string& name) {
    auto it = fonts_.find(name);
    if (it != fonts_.end()) return it->second.get();
    std::string path = Assets::Resolve("fonts/" + name, ".ttf");
    std::unique_ptr<Font> font;
    if (path.empty())
        Log::Error(Format("ui: font '%s' is not in the asset folders; its labels stay empty", name.c_str()));
    else
        font = Font::Load(path, textures_);
    // A failed load is stored as null as well; the lookup above then returns it without trying
    // again.
    return (fonts_[name] = std::move(font)).get();
}

}  // namespace rungle
