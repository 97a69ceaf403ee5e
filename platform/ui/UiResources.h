#pragma once
// UiResources: the textures, pictures and fonts the interface elements draw with — one texture
// store, the picture library with the standard pictures drawn in code, and the packaged fonts
// loaded on first use. Lives for the whole process, so renderers may keep a reference to its
// store. Knows nothing of scene objects.
#include <map>
#include <memory>
#include <string>

#include "platform/render/Font.h"
#include "platform/render/PictureLibrary.h"
#include "platform/render/TextureStore.h"

namespace rungle {

class UiResources {
public:
    /// The one set of resources, made on first use.
    static UiResources& Get();

    TextureStore& textures() { return textures_; }
    PictureLibrary& pictures() { return *pictures_; }
    /// A picture by name; null and one log line per unknown name.
    const Picture* FindPicture(const std::string& name);
    /// A packaged font by file name without extension ("Quicksand-Bold", "Quicksand-Medium",
    /// "MaterialIcons-Regular"); null and one log line when it cannot be loaded.
    Font* FindFont(const std::string& name);

    static constexpr const char* BOLD = "Quicksand-Bold";
    static constexpr const char* MEDIUM = "Quicksand-Medium";
    static constexpr const char* ICONS = "MaterialIcons-Regular";

private:
    UiResources();
    TextureStore textures_;
    std::unique_ptr<PictureLibrary> pictures_;
    std::map<std::string, std::unique_ptr<Font>> fonts_;  // null entries: failed once, not retried
    std::map<std::string, bool> missingPictures_;
};

}  // namespace rungle
