// A font file: refused by the check, or loaded and used as the game uses a font — metrics,
// glyphs rasterised onto the atlas, an icon picture and kerning between letters.
#include "platform/render/Font.h"
#include "platform/render/TextureStore.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace rungle;
    fuzz::Quiet();
    const std::string path = fuzz::WriteScratch("font.ttf", fuzz::Text(data, size));
    TextureStore store;
    auto font = Font::Load(path, store);
    if (!font) return 0;
    (void)font->LineHeight(48);
    const uint32_t codepoints[] = {'A', 'V', 'a', 'g', 'W', '0', 0xE000, 0x263A};
    for (uint32_t c : codepoints) {
        (void)font->Glyph(c, 40);
        (void)font->Advance(c, 40);
        for (uint32_t next : codepoints) (void)font->Kerning(c, next, 40);
    }
    (void)font->RasterizeCentred('Q', 32);
    return 0;
}
