#pragma once
// RenderTestFonts: the fonts the build packages, loaded once for the render tests.
#include <memory>
#include <string>

#include "platform/render/Font.h"
#include "platform/render/TextureStore.h"

namespace rungle::test {

inline std::string FontPath(const char* file) {
    return std::string(RUNGLE_BINARY_DIR "/assets/fonts/") + file;
}

/// Quicksand Bold and the icon font over one texture store, as the game sets them up.
struct RenderTestFonts {
    TextureStore store;
    std::unique_ptr<Font> bold = Font::Load(FontPath("Quicksand-Bold.ttf"), store);
    std::unique_ptr<Font> icons = Font::Load(FontPath("MaterialIcons-Regular.ttf"), store);
};

}  // namespace rungle::test
